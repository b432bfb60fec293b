/*
 * Gives each currency an icon, a text and a tween of its own, so that pops of different currencies
 * can run side by side while a new pop replaces the last one of the same currency.
 */
#pragma once

#include "engine/graphics/text/text.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/presentation/game_component.h"

namespace ember {

/// The counters of money, jade and souls, and the way to the settings.
class TopBarController : public GameComponent {
public:
    Ref<Image> moneyIcon, jadeIcon, soulIcon;
    Ref<Text> moneyText, jadeText, soulText;
    Ref<Button> setBtn, getJadeBtn, getSoulsBtn;
    Tween moneyEff, jadeEff, soulsEff;

    FIELDS(GameComponent, moneyIcon, jadeIcon, soulIcon, moneyText, jadeText, soulText, setBtn, getJadeBtn, getSoulsBtn)

    void PlayMoneyEff() { Pop(moneyIcon, moneyEff); }
    void PlayJadeEff() { Pop(jadeIcon, jadeEff); }
    void PlaySoulsEff() { Pop(soulIcon, soulsEff); }

private:
    void OnCreate() override;
    // `pop` is a reference because the running tween is killed and the new one stored in its
    // place.
    void Pop(const Ref<Image>& icon, Tween& pop);
    void UpdateMoney();
    void UpdateJade();
    void UpdateSouls();
};

}  // namespace ember
