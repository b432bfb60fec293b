#pragma once

#include <string>
#include <vector>

#include "platform/store/product.h"

namespace ember::sandbox {

/// The store's own record of what was paid for, which outlasts the run.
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

    /// Every open order, and the last closed one of each product that stays owned.
    const std::vector<Order>& Orders() const { return orders; }
    Order Pay(const Product& product, const std::string& accountId, const std::string& profileId);
    void Close(const std::string& orderId, bool staysOwned);

private:
    void Save() const;

    std::vector<Order> orders;
    int orderCount = 0;
};

}  // namespace ember::sandbox
