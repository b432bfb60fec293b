#pragma once

#include <string>
#include <string_view>

#include "foundation/records/reward_group.h"

namespace ember {

/// What a product gives.
struct Goods {
    uint64_t money = 0;
    uint64_t jade = 0;
    uint64_t souls = 0;
    uint64_t keys = 0;
    int adTickets = 0;
    int outfits = 0;
    /// Money in enemies of the best level, so that a pack of gold keeps its worth.
    float moneyInEnemies = 0;

    uint64_t Money() const;
    RewardGroup AsRewards() const;
};

/// How buying a product moves the offers on.
enum class OfferStep { None, Subscription, Starter1, Starter2, Outfit1, Outfit2 };

struct StoreProduct {
    /// What follows the game's prefix in the product's id.
    std::string_view word;
    /// As the store and analytics know it.
    std::string_view name;
    Goods goods;
    OfferStep step = OfferStep::None;

    /// Null for an id that the game does not sell.
    static const StoreProduct* Find(std::string_view productId);
    static const StoreProduct& Named(std::string_view word);

    std::string Id() const;
    void Buy() const;
    void ReportShown() const;
};

/// What a subscriber gets each day, and with each renewal.
inline constexpr Goods subscriberGoods{.jade = 500, .souls = 500, .adTickets = 10};
inline constexpr Goods firstSubscriptionGoods{.jade = 500, .souls = 500, .adTickets = 30, .outfits = 1};

}  // namespace ember
