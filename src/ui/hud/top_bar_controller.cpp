/*
 * Redraws each currency counter from the user's data when that currency's event arrives, and
 * offers videos for jade and souls. OnCreate stores this controller in GameSet before it provides
 * the top bar view, which finds the bar through that pointer.
 */
#include "ui/hud/top_bar_controller.h"

#include "battle/game_manager.h"
#include "foundation/foundation.h"
#include "services_ads/ads/ad_types.h"
#include "ui/dialogs/get_award_panel.h"
#include "ui/hud/views.h"

namespace ember {

void TopBarController::OnCreate() {
    GameSet::instance().TopBarController = this;
    ProvideTopBarView();
    Listen(EventCode::OnUpdateMoney, &TopBarController::UpdateMoney);
    Listen(EventCode::OnUpdateJade, &TopBarController::UpdateJade);
    Listen(EventCode::OnUpdateSouls, &TopBarController::UpdateSouls);
    OnTap(setBtn, [] { Manager().settingUI->ShowUI(); });
    OnTapSilent(getJadeBtn, [] {
        OfferVideo(*Manager().getJadePanel, VxRVPositionName::RV_JadeMore,
                   [] { User().AddJade(UserData::gemsPerVideo); });
    });
    OnTapSilent(getSoulsBtn, [] {
        OfferVideo(*Manager().getSoulsPanel, VxRVPositionName::RV_GemsMore,
                   [] { User().AddSouls(UserData::gemsPerVideo); });
    });
}

void TopBarController::Pop(const Ref<Image>& icon, Tween& pop) {
    // Stops the pop still running, or two sequences would pull at one scale. The new one ends at 1
    // whatever scale it starts from, so quick repeats do not leave the icon enlarged.
    pop.Kill();
    const Animate animate(this);
    pop = animate.Sequence().Append(animate.Scale(icon, 1.5f, 0.3f)).Append(animate.Scale(icon, 1, 0.5f));
}

void TopBarController::UpdateMoney() {
    moneyText->SetText(UserDataGet::ConvertValueToString(User().Money));
}

void TopBarController::UpdateJade() {
    jadeText->SetText(UserDataGet::ConvertValueToString(User().Jade));
}

void TopBarController::UpdateSouls() {
    soulText->SetText(UserDataGet::ConvertValueToString(User().Souls));
}

}  // namespace ember
