#pragma once

#include <string>

#include "engine/widgets/button.h"
#include "foundation/tables/kinds.h"
#include "services_ads/ads/ad_types.h"

namespace ember {

/// Full colour for what the player has, a faint silhouette for what is still to be found.
Color IconTint(bool isKnown);

/// `text`, in the colour of a shortage unless the player can pay.
std::string CostText(const std::string& text, bool canPay);

/// The number of a level in the word of its kind: a level, a tower floor, a challenge's tier or a daily boss round.
std::string PassNumberText(PassType kind, int number);

/// The tip that names the level at which something opens.
void ShowUnlockTip(int level);
inline void ShowUnlockTip(LockType lock) {
    ShowUnlockTip(static_cast<int>(lock));
}

/// Tells analytics that the player is being offered a video.
void ReportVideoOffer(VxRVPositionName position);
/// Shows or hides a video button, and reports the offer each time that it appears.
void ShowVideoButton(Button& button, bool isShown, VxRVPositionName position);

}  // namespace ember
