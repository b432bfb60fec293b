#include "screens/store/owed_purchases.h"

#include <algorithm>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/storage/save_store.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

/// One purchase a line: the product's id, a tab, and the order's id.
constexpr std::string_view storeKey = "OwedPurchases";

}  // namespace

OwedPurchases::OwedPurchases() {
    const std::string text = App<SaveStore>().Get(storeKey).value_or("");
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> ids = Split(line, '\t');
        if (ids.size() != 2) continue;
        const PurchaseOutcome outcome{std::string(ids[1]), std::string(ids[0]), true};
        if (keys.insert(KeyOf(outcome)).second) owed.push_back(outcome);
    }
}

bool OwedPurchases::Add(const PurchaseOutcome& outcome) {
    if (keys.insert(KeyOf(outcome)).second) {
        owed.push_back(outcome);
        Store();
    }
    return isStored;
}

void OwedPurchases::Remove(std::span<const PurchaseOutcome> outcomes) {
    size_t removed = 0;
    for (const PurchaseOutcome& outcome : outcomes) removed += keys.erase(KeyOf(outcome));
    if (removed == 0) return;
    std::erase_if(owed, [&](const PurchaseOutcome& each) { return !keys.contains(KeyOf(each)); });
    Store();
}

std::string OwedPurchases::KeyOf(const PurchaseOutcome& outcome) {
    return outcome.productID + "\t" + outcome.orderID;
}

void OwedPurchases::Store() {
    std::string text;
    for (const PurchaseOutcome& outcome : owed)
        text.append(outcome.productID).append("\t").append(outcome.orderID) += '\n';
    isStored = App<SaveStore>().Set(storeKey, text);
    if (!isStored) _QelLog::Error("IapLog", App<SaveStore>().LastError());
}

}  // namespace ember
