#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/storage/save_store.h"
#include "screens/store/purchase_delivery.h"

namespace ember {

/// The paid purchases whose goods are not in a kept save yet, oldest first. They can arrive before the player's state
/// is loaded, and by the thousand, so each has an entry of its own in the save store. `App<OwedPurchases>()` reads them
/// once.
class OwedPurchases {
public:
    OwedPurchases();

    /// Every purchase that the stored list may hold: one leaves this list only once its removal is stored.
    const std::vector<PurchaseOutcome>& All() const { return owed; }
    void Add(const PurchaseOutcome& outcome);
    /// False when the removal could not be stored; the purchases are then still owed.
    bool Remove(std::span<const PurchaseOutcome> outcomes);

private:
    static std::string KeyOf(const PurchaseOutcome& outcome);
    /// Makes the changes, and on the way moves what the old list holds, but for `leaving`, into its entries.
    bool Store(std::vector<SaveStore::Change> changes, const std::unordered_set<std::string>& leaving = {});

    std::vector<PurchaseOutcome> owed;
    /// The save store's entry of each owed purchase, by its key.
    std::unordered_map<std::string, std::string> entries;
    /// The keys of those that are stored in the old way, in one entry for the whole list, and not yet in their own.
    std::unordered_set<std::string> inOldList;
    bool isOldListStored = false;
    NumberedKeys keys;
};

}  // namespace ember
