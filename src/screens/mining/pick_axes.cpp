/*
 * Reads the pick-axe limit, words the held count against it, and offers a video that adds that
 * many.
 */
#include "screens/mining/pick_axes.h"

#include "battle/game_manager.h"
#include "foundation/foundation.h"
#include "services_ads/ads/ad_types.h"
#include "ui/dialogs/get_award_panel.h"

namespace ember {

float MaxPickAxes() {
    return UserDataGet::GetExerciseValue(ExerciseEnum::MaxPickAxe);
}

std::string PickAxeCountText() {
    return ToText(User().PickAxe) + "/" + ToText(MaxPickAxes());
}

void OfferPickAxes() {
    // The limit is read when the callback runs, not when the offer opens.
    OfferVideo(*Manager().getPickAxePanel, VxRVPositionName::RV_MiningEnergy, [] { User().AddPickAxe(MaxPickAxes()); });
}

}  // namespace ember
