#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/presentation/game_component.h"
#include "screens/store/goods.h"

namespace ember {

/// A shelf with three sizes of one pack.
class IAP_Node_Packs : public GameComponent {
public:
    Ref<Button> yesBtn_1, yesBtn_2, yesBtn_3;

    FIELDS(GameComponent, yesBtn_1, yesBtn_2, yesBtn_3)

protected:
    explicit IAP_Node_Packs(std::string_view family) : family(family) {}

    /// `size` is 1, 2 or 3.
    const StoreProduct& Pack(int size) const;
    void OnEnable() override;

private:
    void OnCreate() override;

    std::string_view family;
};

class IAP_Node_Jade : public IAP_Node_Packs {
public:
    IAP_Node_Jade() : IAP_Node_Packs("soulstones") {}
};

class IAP_Node_Souls : public IAP_Node_Packs {
public:
    IAP_Node_Souls() : IAP_Node_Packs("soulcrystal") {}
};

class IAP_Node_Key : public IAP_Node_Packs {
public:
    IAP_Node_Key() : IAP_Node_Packs("equipmentkey") {}
};

/// The packs of gold, whose amounts follow the player's best level.
class IAP_Node_Money : public IAP_Node_Packs {
public:
    IAP_Node_Money() : IAP_Node_Packs("gold") {}

    Ref<Text> moneyText_1, moneyText_2, moneyText_3;

    FIELDS(IAP_Node_Packs, moneyText_1, moneyText_2, moneyText_3)

private:
    void OnEnable() override;
};

/// The two starter packs, offered one after the other.
class IAP_Node_Start : public GameComponent {
public:
    Ref<Node> Node_1, Node_2;
    Ref<Button> Node_Btn_1, Node_Btn_2;

    FIELDS(GameComponent, Node_1, Node_2, Node_Btn_1, Node_Btn_2)

    void UpdateContent();

private:
    void OnCreate() override;
    void OnEnable() override { UpdateContent(); }
};

/// Writes the store's own price of a product into its node's text, so that the player sees what a pack costs.
class PriceLabel : public GameComponent {
public:
    std::string product;

    FIELDS(GameComponent, product)

private:
    void OnBound() override { StoreProduct::Named(product); }
    void OnEnable() override;
};

}  // namespace ember
