#pragma once

#include <vector>

#include "screens/store/purchase_delivery.h"

namespace ember {

/// The paid purchases whose goods are not in a lasting save yet, oldest first. They have an entry of their own in the
/// save store, since they can arrive before the player's state is loaded.
class OwedPurchases {
public:
    static std::vector<PurchaseOutcome> Load();
    static void Add(const PurchaseOutcome& outcome);
    static void Remove(const PurchaseOutcome& outcome);

private:
    static void Store(const std::vector<PurchaseOutcome>& outcomes);
};

}  // namespace ember
