/*
 * Holds the table of what the store sells and turns its entries into ids, purchases and rewards.
 * Code that offers a product looks it up by its word, while a delivery looks it up by the full id
 * that the store reports. Both hand out entries of the constant table, which stay valid for the
 * whole run.
 */
#include "screens/store/goods.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "battle/levels/enemies_controller.h"
#include "foundation/foundation.h"
#include "services/core/vx_sdk_manager.h"

namespace ember {
namespace {

constexpr std::string_view idPrefix = "com.emberloftsaga.";

// The shelves of packs build their words from a family and a size, as in gold and 2, so those must
// keep their numbering. The subscription's goods here are those of a renewal; a first purchase is
// given firstSubscriptionGoods instead.
constexpr StoreProduct products[] = {
    {"removeads", "Remove Ads"},
    {"subscription1", "Subscription", subscriberGoods, OfferStep::Subscription},
    {"gold1", "Gold1", {.moneyInEnemies = 3.6f}},
    {"gold2", "Gold2", {.moneyInEnemies = 18}},
    {"gold3", "Gold3", {.moneyInEnemies = 39.6f}},
    {"soulstones1", "Soul Stones1", {.jade = 2000}},
    {"soulstones2", "Soul Stones2", {.jade = 10500}},
    {"soulstones3", "Soul Stones3", {.jade = 22000}},
    {"soulcrystal1", "Soul Crystal1", {.souls = 2000}},
    {"soulcrystal2", "Soul Crystal2", {.souls = 10500}},
    {"soulcrystal3", "Soul Crystal3", {.souls = 22000}},
    {"equipmentkey1", "Equipment Key1", {.keys = 10}},
    {"equipmentkey2", "Equipment Key2", {.keys = 53}},
    {"equipmentkey3", "Equipment Key3", {.keys = 110}},
    {"starterpack1", "Starter Pack1", {.money = 3000, .jade = 1000, .souls = 1000}, OfferStep::Starter1},
    {"starterpack2", "Starter Pack2", {.money = 10000, .jade = 3000, .souls = 3000}, OfferStep::Starter2},
    {"equipment1", "Equipment Gift Pack1", {.jade = 200, .outfits = 1}, OfferStep::Outfit1},
    {"equipment2", "Equipment Gift Pack2", {.jade = 600, .outfits = 3}, OfferStep::Outfit2},
};

const StoreProduct* FindWord(std::string_view word) {
    const StoreProduct* found = std::ranges::find(products, word, &StoreProduct::word);
    return found == std::end(products) ? nullptr : found;
}

}  // namespace

// An amount in enemies goes before the fixed money, which is then ignored.
uint64_t Goods::Money() const {
    return moneyInEnemies > 0 ? EnemiesController::ScaledToBestLevel(moneyInEnemies) : money;
}

// Outfits are not in the group, so whoever grants the goods has to give them separately.
RewardGroup Goods::AsRewards() const {
    RewardGroup group(Money(), jade, souls, keys);
    if (adTickets > 0) group.rewardList.emplace_back(MatterAwardData::RewardEnum::NoAD, adTickets);
    return group;
}

// Null without the prefix as well as for an unknown word; the prefix followed by gold2 finds the
// entry gold2.
const StoreProduct* StoreProduct::Find(std::string_view productId) {
    return productId.starts_with(idPrefix) ? FindWord(productId.substr(idPrefix.size())) : nullptr;
}

// For words that code or a layout fixes, where an unknown one is a mistake: it throws rather than
// returning null.
const StoreProduct& StoreProduct::Named(std::string_view word) {
    const StoreProduct* product = FindWord(word);
    if (!product) throw std::invalid_argument(fmt::format("there is no product '{}'", word));
    return *product;
}

std::string StoreProduct::Id() const {
    return fmt::format("{}{}", idPrefix, word);
}

void StoreProduct::Buy() const {
    VxSDKManager::Instance().BuyProductByID(Id(), std::string(name), "");
}

void StoreProduct::ReportShown() const {
    SDKManager::SendEvent("IAP_Button_Show", "IAP", name);
}

}  // namespace ember
