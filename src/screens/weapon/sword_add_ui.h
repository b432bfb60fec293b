/*
 * Declares the buy card with its price table. Init turns the number of swords bought into a price,
 * and the tap handler charges that price before it adds the sword.
 */
#pragma once

#include <array>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/presentation/game_component.h"

namespace ember {

/// The card that buys one more sword.
class SwordAddUI : public GameComponent {
public:
    /// By the number of swords bought so far.
    static constexpr std::array<uint64_t, 20> needsMoney{0,
                                                         200,
                                                         500,
                                                         6'000,
                                                         120'000,
                                                         300'000,
                                                         750'000,
                                                         1'875'000,
                                                         50'000'000,
                                                         150'000'000,
                                                         210'000'000,
                                                         620'000'000,
                                                         1'250'000'000,
                                                         2'500'000'000,
                                                         5'000'000'000,
                                                         10'000'000'000,
                                                         20'000'000'000,
                                                         40'000'000'000,
                                                         80'000'000'000,
                                                         160'000'000'000};

    Ref<Button> addSwordBtn;
    Ref<Text> moneyNumText;
    // The price that a tap charges, set by Init from needsMoney: addLevel 0 costs nothing,
    // addLevel 2 costs 500 and the last valid one is 19.
    uint64_t moneyNum = 0;
    // Runs only after a payment, when the new sword is already in the player's list. The hub
    // rebuilds its cards in it, so the handler must not touch this card afterwards.
    Action addBtnCallBack;

    FIELDS(GameComponent, addSwordBtn, moneyNumText)

    void Init(int addLevel);
    // Does nothing when TryUseMoney refuses.
    void OnAddSwordBtnClick();

private:
    void OnCreate() override;
};

}  // namespace ember
