/*
 * Plays the hammer for an evolved sword, then shows the result. ShowUI resets the nodes and
 * slider, starts the tween and fills the second node while it is still hidden, so that it is ready
 * when the reveal swaps the two. It also raises the player's highest weapon level and broadcasts
 * the change. The caller's action runs at the reveal, not when the panel closes.
 */
#include "screens/weapon/evolve_complete_panel.h"

#include "engine/core/clock.h"
#include "engine/language/language.h"
#include "engine/tween/tween.h"
#include "foundation/foundation.h"
#include "screens/weapon/sword_reports.h"

namespace ember {
namespace {

/// Nothing stands between the label and the number, so size and colour set them apart.
std::string StatText(std::string_view term, uint64_t value) {
    constexpr Color numberColor = Color::FromBytes(194, 80, 42);
    const std::string number = _Expand::AddSize(UserDataGet::ConvertValueToString(value), 44);
    // A blank between label and number, as on the sword card.
    return Translate(term) + " " + _Expand::AddColor(number, numberColor);
}

}  // namespace

void EvolveCompletePanel::OnCreate() {
    OnTap(closeBtn, [this] { HideUI(); });
}

void EvolveCompletePanel::ShowUI(int weaponLevel, Action evoleEndCall) {
    OpenUI();
    firstNode->SetActive(true);
    secondNode->SetActive(false);
    EvolveSlider->SetValue(0);
    SwingHammer(std::move(evoleEndCall));
    FillResult(weaponLevel);

    // Taken before the level is raised, or the tip would never show. Reaching level 5 with 4
    // unlocked is new; a second sword at level 5 is not.
    const bool isNew = User().UnlockedWeaponLevel < weaponLevel;
    if (isNew) {
        User().UnlockedWeaponLevel = weaponLevel;
        _EventCenter::Broadcast(EventCode::OnUpdateUnlockMaxWeaponLevel);
    }
    newTipObj->SetActive(isNew);
}

void EvolveCompletePanel::SwingHammer(Action onRevealed) {
    // The lambda owns the caller's action, since ShowUI has returned long before the tween ends.
    const auto reveal = [this, onRevealed = std::move(onRevealed)] {
        firstNode->SetActive(false);
        secondNode->SetActive(true);
        Invoke(onRevealed);
    };
    const Animate animate(this);
    animate.Sequence()
        .Append(animate.Rotate(hammerObj, 25, 0))
        .Append(animate.Rotate(hammerObj, -30, 0.5f).OnComplete([this] { Strike(); }))
        .Append(animate.Rotate(hammerObj, 25, 0.2f))
        .SetLoops(2)
        .OnUpdate([this] { EvolveSlider->SetValue(EvolveSlider->Value() + Time::stepLength / 1.7f); })
        .OnComplete([this, reveal] {
            // Two rounds of 0.5 and 0.2 seconds bring the slider to about 1.4 / 1.7 = 0.82, so the
            // last stretch is set here.
            EvolveSlider->SetValue(1);
            ExtendFun::DelayDoSecond(*this, 0.2f, reveal);
        });
}

void EvolveCompletePanel::Strike() {
    PlaySound(Tables().ExportAudio);
    if (sparks) sparks->Play();
}

void EvolveCompletePanel::FillResult(int weaponLevel) {
    const MatterSwordData* row = MatterSwordData::TryGetMatterSword(weaponLevel);
    if (!_QelLog::IsNotNull(row)) return;
    icon->sprite = row->sprite;
    nameT->SetText(SwordName(weaponLevel));
    indexT->SetText(ToText(weaponLevel));
    attackT->SetText(StatText("Attack", row->baseAttack));
    durabilityT->SetText(StatText("Durability", row->baseDurability));
}

}  // namespace ember
