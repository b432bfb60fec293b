#pragma once

#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "screens/store/purchase_delivery.h"

namespace ember {

/// The paid purchases whose goods are not in a lasting save yet, oldest first. They have an entry of their own in the
/// save store, since they can arrive before the player's state is loaded. `App<OwedPurchases>()` reads it once.
class OwedPurchases {
public:
    OwedPurchases();

    const std::vector<PurchaseOutcome>& All() const { return owed; }
    /// True when the stored list holds the purchase.
    bool Add(const PurchaseOutcome& outcome);
    void Remove(std::span<const PurchaseOutcome> outcomes);

private:
    static std::string KeyOf(const PurchaseOutcome& outcome);
    void Store();

    std::vector<PurchaseOutcome> owed;
    std::unordered_set<std::string> keys;
    bool isStored = true;
};

}  // namespace ember
