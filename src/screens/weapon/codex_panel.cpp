/*
 * Builds the codex list and the card of a single design. OnCreate makes one entry for each level
 * from 1 to designCount and listens for a new highest level; ShowUI and that event both lead to
 * UpdateContent, which redraws the count and the entries. An entry can be tapped once
 * UnlockedWeaponLevel reaches its level, and the tap hands a copy of its table row to
 * WeaponMessPanel.
 */
#include "screens/weapon/codex_panel.h"

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "engine/language/language.h"
#include "foundation/foundation.h"
#include "screens/weapon/sword_reports.h"
#include "ui/parts/looks.h"

namespace ember {
namespace {
constexpr size_t designCount = SwordData::maxWeaponLevel;
}

void SwordOfCodexUI::Init(const MatterSwordData& row) {
    matterSwordData = &row;
    ReplaceOnTap(btn, [this] { Manager().weaponMessPanel->ShowUI(std::any(*matterSwordData)); });
}

void SwordOfCodexUI::UpdateUI() {
    const bool isKnown = matterSwordData && User().UnlockedWeaponLevel >= matterSwordData->weaponLevel;
    btn->SetInteractable(isKnown);
    icon->color = matterSwordData ? IconTint(isKnown) : Color::Black();
    if (!matterSwordData) return;
    icon->sprite = matterSwordData->sprite;
    nameText->SetText(SwordName(matterSwordData->weaponLevel));
    indexText->SetText(ToText(matterSwordData->weaponLevel));
}

void CodexPanel::OnCreate() {
    CloseOnTap(closeBtn);
    for (size_t level = 1; level <= designCount; ++level) {
        const Ref<SwordOfCodexUI> entry = swordOfCodexPrefab.Instantiate<SwordOfCodexUI>(*scrollRect->content);
        if (!_QelLog::IsNotNull(entry)) continue;
        swordUIList.push_back(entry);
        // The level is the index into SwordList, so row 0 gets no entry. A level past the table's
        // end leaves its entry without a row, black and not tappable.
        if (level < Tables().SwordList.size()) entry->Init(Tables().SwordList[level]);
    }
    Listen(EventCode::OnUpdateUnlockMaxWeaponLevel, &CodexPanel::UpdateContent);
}

void CodexPanel::ShowUI() {
    UIAni();
    UpdateContent();
}

void CodexPanel::UpdateContent() {
    messText->SetText(fmt::format("{}{}/{}", Translate("Panel_Codex_Mess_1"), User().UnlockedWeaponLevel, designCount));
    for (const Ref<SwordOfCodexUI>& entry : swordUIList) entry->UpdateUI();
}

void WeaponMessPanel::ShowUI(const std::any& data) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing; the card then
    // opens with its former contents.
    if (const auto* row = std::any_cast<MatterSwordData>(&data); _QelLog::IsNotNull(row)) {
        indexText->SetText(Term("Panel_Codex_Index", row->weaponLevel));
        nameText->SetText(SwordName(row->weaponLevel));
        attackText->SetText(Translate("Attack") + ":" + UserDataGet::ConvertValueToString(row->baseAttack));
        durabilityText->SetText(Translate("Durability") + ":" + UserDataGet::ConvertValueToString(row->baseDurability));
        icon->sprite = row->sprite;
    }
    UIAni();
}

}  // namespace ember
