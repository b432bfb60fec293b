/*
 * Draws the tile of an outfit, or of an empty place, and opens the details panel on a tap. SetData
 * changes only what is shown, while SetNewData, and the two methods built on it, first call Reset
 * on the outfit shown so far.
 */
#include "screens/outfits/outfit_ui.h"

#include <any>

#include "battle/game_manager.h"
#include "engine/assets/sprite.h"
#include "foundation/foundation.h"

namespace ember {
namespace {
/// Tells an empty place from an outfit of the white grade, whose ground it shares.
constexpr float emptyAlpha = 0.35f;
}  // namespace

Ref<OutfitUI> OutfitUI::Make(Node& parent, bool isBtnActive) {
    const Ref<OutfitUI> tile = Tables().outfitUIPrefab.Instantiate<OutfitUI>(parent);
    if (_QelLog::IsNotNull(tile)) tile->SetBtnAndToggle(isBtnActive);
    return tile;
}

void OutfitUI::OnCreate() {
    // Wraps the shared pointer in the exact type that the panel casts back to. It is read at the
    // tap, so a later SetData counts.
    OnTap(Btn, [this] { Manager().outfitMessPanel->ShowUI(std::any(data)); });
    OnToggle(toggle, [this](bool isOn) { toggleMaskObj->SetActive(isOn); });
}

void OutfitUI::SetBtnAndToggle(bool isBtnActive) {
    Btn->SetActive(isBtnActive);
    toggle->SetActive(!isBtnActive);
}

void OutfitUI::SetData(std::shared_ptr<Data_Outfit> outfit) {
    data = std::move(outfit);
    icon->sprite = data ? data->icon : Sprite{};
    icon->SetActive(data != nullptr);
    // An empty tile cannot be tapped, so the details panel is not opened without an outfit.
    Btn->SetInteractable(data != nullptr);
    bg->sprite = UserDataGet::GetMatter(data ? data->level : OutfitLevel::White)->Bg;
    bg->color.a = data ? 1 : emptyAlpha;
}

void OutfitUI::SetNewData(std::shared_ptr<Data_Outfit> outfit) {
    // Has to come before SetData, which replaces the pointer to the old outfit.
    ResetData();
    SetData(std::move(outfit));
}

void OutfitUI::DestoryData() {
    SetNewData(nullptr);
}

void OutfitUI::CreatData() {
    SetNewData(Data_Outfit::CreatRandOutFit(OutfitLevel::White));
}

void OutfitUI::Apply() {
    if (_QelLog::IsNotNull(data)) data->Apply();
}

// An empty tile is normal here, as when SetNewData fills one for the first time, so it is passed
// over quietly.
void OutfitUI::ResetData() {
    if (data) data->Reset();
}

}  // namespace ember
