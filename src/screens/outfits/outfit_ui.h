#pragma once

#include <memory>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "foundation/presentation/game_component.h"
#include "foundation/records/data_outfit.h"
#include "foundation/state/small_records.h"

namespace ember {

/// The tile of an outfit: either a button to its details, or a tick for salvage.
class OutfitUI : public GameComponent {
public:
    Ref<Image> bg, icon;
    Ref<Button> Btn;
    Ref<Toggle> toggle;
    Ref<Node> toggleMaskObj;
    std::shared_ptr<Data_Outfit> data;

    FIELDS(GameComponent, bg, icon, Btn, toggle, toggleMaskObj)

    /// A new tile under `parent`; empty, and logged, when the template has none.
    static Ref<OutfitUI> Make(Node& parent, bool isBtnActive);

    void SetBtnAndToggle(bool isBtnActive);
    void SetData(std::shared_ptr<Data_Outfit> outfit);
    /// These three first take the bonus of the outfit shown so far off the swords.
    void SetNewData(std::shared_ptr<Data_Outfit> outfit);
    void DestoryData();
    void CreatData();
    void Apply();
    void ResetData();

private:
    void OnCreate() override;
};

}  // namespace ember
