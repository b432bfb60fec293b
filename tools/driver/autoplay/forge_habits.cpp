/*
 * Habits that forge and evolve swords, buy new ones and dig for ore. Each decides from the game's
 * state before it opens anything, so a false answer leaves the screen untouched; after that it
 * answers true, whatever came of the taps. Forge and Mine decide anew after each step, since a
 * step can change what is affordable or wanted.
 */
#include "driver/autoplay/habits.h"
#include "driver/autoplay/hubs.h"
#include "driver/autoplay/judgement.h"
#include "screens/mining/ore_of_map_ui.h"
#include "screens/mining/ore_panel.h"
#include "screens/weapon/evolve_complete_panel.h"
#include "screens/weapon/sword_add_ui.h"
#include "ui/guide/bottom_ui_controller.h"

namespace ember::autoplay {
namespace {

// Shares of the yardstick.
constexpr float followerForgeShare = 0.05f;
constexpr float newSwordShare = 0.25f;

// Ends a visit even while money lasts, so that more pressing habits get their turn.
constexpr int mostForgesInAVisit = 15;
constexpr float hammerSeconds = 3;

bool DeservesWork(const SwordData& sword) {
    // A sword that can evolve is judged by its ore alone; its forging price is not looked at.
    if (sword.CanEvolve()) return HasOreToEvolve(sword);
    const uint64_t price = sword.GetForgeNeedsMoney();
    // The lead sword is recognised by its address, so a caller must pass the player's own object,
    // not a copy. It may use all the money, while another sword's price is held to a share.
    return &sword == &Lead() ? User().Money >= price : IsWorthPaying(price, followerForgeShare);
}

const SwordData* NextToWorkOn() {
    if (DeservesWork(Lead())) return &Lead();
    for (const auto& sword : User().PlayerSwordList) {
        if (DeservesWork(*sword)) return sword.get();
    }
    return nullptr;
}

bool WorkOn(Hands& hands, const SwordData& sword) {
    if (!hands.Tap(CardOf(sword).forgeBtn)) return false;
    const auto result = Manager().evolveCompletePanel.As<EvolveCompletePanel>();
    // No result panel after the tap means there is nothing to close, and the work counts as done.
    // Otherwise a false answer from the lines below ends the loop in Forge.
    if (!result->IsActive()) return true;
    return hands.WaitUntil([&] { return result->secondNode->IsActive(); }, hammerSeconds) &&
           hands.Tap(result->closeBtn);
}

bool WantsAnotherSword() {
    const auto& swords = User().PlayerSwordList;
    // Holds off while the newest sword is still at weaponLevel 0. The list must hold at least one
    // sword for back() and for the index below.
    if (swords.size() >= SwordAddUI::needsMoney.size() || swords.back()->weaponLevel == 0) return false;
    // With two swords the price is needsMoney[1]; the size test above keeps the index inside the
    // table.
    const uint64_t price = SwordAddUI::needsMoney[swords.size() - 1];
    return TaskAsksFor(TaskEnum::HasSword) ? User().Money >= price : IsWorthPaying(price, newSwordShare);
}

std::optional<OreEnum> OreToMine() {
    auto ore = WantedOre();
    // Copper is the fallback, used only when no ore is wanted but a task asks for ore.
    if (!ore && TaskAsksFor(TaskEnum::AddOre)) ore = OreEnum::CopperOre;
    // An ore with a needPower of 3 is given up when only 2 pick axes are left.
    return ore && User().PickAxe >= UserDataGet::GetMatter(*ore)->needPower ? ore : std::nullopt;
}

/// Their timer runs only from a run's first visit to the mine on, which also fills in the deposits.
bool ArePickAxesComingBack() {
    return Manager().orePanel->GetNode().GetInChildren<OreOfMapUI>()->oreData != nullptr;
}

bool Dig(Hands& hands, const OrePanel& mine, OreEnum ore) {
    // Reads oreData without a null test, so the mine must have been opened before, which fills in
    // the deposits.
    const auto yieldsIt = [ore](const OreOfMapUI& deposit) { return deposit.oreData->enum_ == ore; };
    const Ref<Button> deposit = Ref(FindRow<OreOfMapUI>(*mine.oreOfMapUIParent, yieldsIt))->button;
    // Waits for the button to become tappable again, so that the next dig finds it ready.
    return hands.Tap(deposit) && hands.WaitUntil([&] { return deposit->IsInteractable(); }, 2);
}

}  // namespace

bool Forge(Hands& hands) {
    if (!NextToWorkOn()) return false;
    if (!OpenSwords(hands)) return true;
    for (int forges = 0; forges < mostForgesInAVisit; ++forges) {
        // A finished task is claimed first, since the next one may ask for the very next step.
        const SwordData* sword = Hud<BottomUIController>().isTaskFinish ? nullptr : NextToWorkOn();
        if (!sword || !WorkOn(hands, *sword)) break;
    }
    return true;
}

bool BuySword(Hands& hands) {
    if (!WantsAnotherSword()) return false;
    if (const WeaponPanel* hub = OpenSwords(hands)) {
        hands.Tap(hub->swordContentParent->GetInChildren<SwordAddUI>()->addSwordBtn);
    }
    return true;
}

bool Mine(Hands& hands) {
    // Before the first visit the mine is opened even with nothing to dig, because that visit
    // starts the pick axes' timer.
    if (ArePickAxesComingBack() && !OreToMine()) return false;
    const OrePanel* mine = OpenFeature<OrePanel>(hands, &PanelBtnController::oreBtn, Manager().orePanel);
    for (auto ore = OreToMine(); mine && ore && Dig(hands, *mine, *ore);) ore = OreToMine();
    return true;
}

}  // namespace ember::autoplay
