/*
 * Fills the level strip when a battle starts and follows the boss's health until it reaches 0.
 * OnPassStart writes one title into both layouts, shows the normal or the boss layout, and for
 * bosses hands over to ShowBosses, which starts the FollowHealth routine. The retry and quit
 * buttons both forfeit and then start the saved level, so the level number alone decides what is
 * played next.
 */
#include "ui/hud/pass_ui_controller.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "battle/levels/enemies_controller.h"
#include "engine/language/language.h"
#include "foundation/foundation.h"
#include "ui/parts/looks.h"

namespace ember {
namespace {

std::string LevelTitle() {
    const SaveVentureData& venture = User().VentureData;
    const PassType kind = GameSet::instance().passType;
    switch (kind) {
        case PassType::Normal: return PassNumberText(kind, User().NowPassLevel);
        case PassType::Trial:
            return Translate("Panel_Venture_1_Title") + PassNumberText(kind, venture.ventureMaxPassCount_1);
        case PassType::HardBoss:
            return Translate("Panel_Venture_3_Title") + PassNumberText(kind, venture.venture_3_MaxPassCount);
        case PassType::LM:
            if (const auto& challenge = venture.currentLMVenture) {
                return TermOf("Panel_Venture_2_", challenge->lMEnum) + PassNumberText(kind, challenge->passCount);
            }
    }
    // Reached for an LM pass with no current challenge, or for a kind that has no case above.
    return "??";
}

void RetryBoss() {
    Enemies().Forfeit();
    if (!User().IsLoseForBossPass) _QelLog::Error(User().NowPassLevel, "");
    // The daily boss breaks off a retry without losing it, which leaves the player on the boss level already.
    if (!EnemiesController::IsBossLevel(User().NowPassLevel)) ++User().NowPassLevel;
    Enemies().StartSavedLevel();
}

void QuitBoss() {
    Enemies().Forfeit();
    Enemies().StartSavedLevel();
}

}  // namespace

void PassUIController::OnCreate() {
    Listen(EventCode::OnBattleStart, &PassUIController::OnPassStart);
    Listen(EventCode::OnPassFinish, &PassUIController::OnPassFinish);
    OnTap(reloadBossPassBtn, RetryBoss);
    OnTap(quitBossPassBtn, QuitBoss);
}

void PassUIController::OnPassStart() {
    const std::string title = LevelTitle();
    normalPassCountText->SetText(title);
    bossPassCountText->SetText(title);

    const bool hasBoss = Enemies().IsHaveBoss();
    normalUINode->SetActive(!hasBoss);
    bossUINode->SetActive(hasBoss);
    // Ends a FollowHealth left from the battle before, which would go on writing its old bosses'
    // health to the same slider.
    StopRoutines();
    if (hasBoss) {
        ShowBosses(Enemies().bossList);
    } else {
        reloadBossPassBtn->SetActive(User().IsLoseForBossPass);
    }
}

// `bosses` must not be empty, as std::ranges::max needs an element. Armor is not summed as health
// is: bosses with 30 and 50 show 50.
void PassUIController::ShowBosses(const Bosses& bosses) {
    StartRoutine(FollowHealth(bosses));
    const auto strongest = std::ranges::max(bosses, {}, &EnemyData::Armor);
    bossArmorText->SetText(UserDataGet::ConvertValueToString(strongest->Armor));
}

// Takes the list by value, so that the bosses stay alive in the routine while it waits between
// frames. Two bosses at 30 and 20 health, each with a maximum of 50, fill the slider to 0.5.
Routine PassUIController::FollowHealth(Bosses bosses) {
    bossHPValue->SetActive(true);
    // `shown` starts empty, which differs from 0 and from every total, so the first round always
    // draws. A total of 0 is still drawn before the loop ends.
    for (std::optional<uint64_t> shown; shown != 0; co_await EndOfFrame()) {
        uint64_t health = 0;
        uint64_t maxHealth = 0;
        for (const auto& boss : bosses) {
            health = SaturatingAdd(health, boss->health);
            maxHealth = SaturatingAdd(maxHealth, boss->maxHealth);
        }
        if (std::exchange(shown, health) == health) continue;
        bossHPSlider->SetValue(static_cast<float>(health) / static_cast<float>(maxHealth));
        bossHPValue->SetText(OutOf(health, maxHealth));
    }
    bossHPValue->SetActive(false);
}

}  // namespace ember
