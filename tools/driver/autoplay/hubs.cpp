/*
 * Brings the player to one tab of the weapon or the venture hub, and finds a sword's card there.
 * Each way opens the hub through OpenFeature, and TurnTo then taps the tab's toggle unless it is
 * on already. The hub is answered only if the toggle is on afterwards, and a null hub passes
 * straight through.
 */
#include "driver/autoplay/hubs.h"

#include "driver/autoplay/habits.h"

namespace ember::autoplay {
namespace {

using Tab = Ref<Toggle> TabbedPanel::*;

// The tab is a pointer to a member of TabbedPanel, the base of both hubs, so one function serves
// them both.
template <class Hub>
Hub* TurnTo(Hands& hands, Hub* hub, Tab tab) {
    if (hub && !(hub->*tab)->IsOn()) hands.Tap(hub->*tab);
    return hub && (hub->*tab)->IsOn() ? hub : nullptr;
}

WeaponPanel* OpenWeaponHub(Hands& hands, Tab tab) {
    return TurnTo(hands, OpenFeature<WeaponPanel>(hands, &PanelBtnController::weaponBtn, Manager().weaponPanel), tab);
}

VenturePanel* OpenVentureHub(Hands& hands, Tab tab) {
    return TurnTo(hands, OpenFeature<VenturePanel>(hands, &PanelBtnController::ventureBtn, Manager().venturePanel),
                  tab);
}

}  // namespace

WeaponPanel* OpenSwords(Hands& hands) {
    return OpenWeaponHub(hands, &TabbedPanel::panel_1_Toggle);
}

WeaponPanel* OpenAffinities(Hands& hands) {
    return OpenWeaponHub(hands, &TabbedPanel::panel_2_Toggle);
}

WeaponPanel* OpenOutfits(Hands& hands) {
    return OpenWeaponHub(hands, &TabbedPanel::panel_3_Toggle);
}

VenturePanel* OpenTower(Hands& hands) {
    return OpenVentureHub(hands, &TabbedPanel::panel_1_Toggle);
}

VenturePanel* OpenChallenges(Hands& hands) {
    return OpenVentureHub(hands, &TabbedPanel::panel_2_Toggle);
}

VenturePanel* OpenDailyBoss(Hands& hands) {
    return OpenVentureHub(hands, &TabbedPanel::panel_3_Toggle);
}

SwordUI& CardOf(const SwordData& sword) {
    // Compared by address: the sword must be the player's own object, since a copy would match no
    // card.
    const auto showsIt = [&](const SwordUI& card) { return card.swordDataOfUser.get() == &sword; };
    return *Ref(FindRow<SwordUI>(*WeaponHub().swordContentParent, showsIt));
}

}  // namespace ember::autoplay
