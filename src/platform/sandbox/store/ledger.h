#pragma once

#include <list>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/storage/save_store.h"
#include "platform/store/product.h"

namespace ember::sandbox {

/// The store's own record of what was paid for, which outlasts the run. Each order has an entry of its own, so that
/// paying for one or closing one writes that order alone, however many the ledger holds; and each is found by its id,
/// so that closing it visits no other.
class Ledger {
public:
    struct Order {
        std::string id;
        std::string productId;
        std::string receipt;
        /// Paid, but not yet confirmed by the game.
        bool isOpen = true;
    };

    Ledger();
    /// Its places point into its own orders.
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    /// Every open order, and the last closed one of each product that stays owned, in the order of their keeping.
    const std::list<Order>& Orders() const { return orders; }
    struct Closing {
        std::string orderId;
        bool staysOwned = false;
    };

    /// None when the order could not be stored: the payment is then not taken.
    std::optional<Order> Pay(const Product& product, const std::string& accountId, const std::string& profileId);
    /// In one write. When it fails, the orders stay as they were.
    void Close(std::span<const Closing> closings);

private:
    /// What a closing does to the ledger, worked out before anything changes.
    struct Settlement {
        /// The orders that it closes, and those on record as closed for their products, which give way to the last.
        std::unordered_set<std::string> leaving;
        /// The last closed order of each product that stays owned, each with its new entry.
        std::vector<std::pair<std::string, Order>> owned;
    };

    /// Where an order is kept: its entry, and its place among the orders.
    struct Place {
        std::string entry;
        std::list<Order>::iterator order;
    };

    Settlement Settle(std::span<const Closing> closings);
    std::span<const std::string> ClosedOf(const std::string& productId) const;
    std::vector<SaveStore::Change> ChangesOf(const Settlement& settlement) const;
    void Enact(Settlement settlement);
    /// Keeps the order, stored in `entry`, last.
    void Keep(std::string entry, Order order);
    void Forget(const std::string& id);
    /// Stores the changes, and on the way moves a ledger stored in the old way, in one entry, into entries of its own.
    /// False when the write failed.
    bool Store(std::vector<SaveStore::Change> changes);

    std::list<Order> orders;
    /// The place of each order, by its id.
    std::unordered_map<std::string, Place> places;
    /// The ids of each product's closed orders.
    std::unordered_map<std::string, std::vector<std::string>> closedOf;
    int orderCount = 0;
    NumberedKeys keys;
    bool isOldLedgerStored = false;
};

}  // namespace ember::sandbox
