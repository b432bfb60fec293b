#include "screens/store/owed_purchases.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/storage/save_store.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

/// One purchase a line: the product's id, a tab, and the order's id.
constexpr std::string_view storeKey = "OwedPurchases";

auto Find(std::vector<PurchaseOutcome>& owed, const PurchaseOutcome& outcome) {
    return std::ranges::find_if(owed, [&](const PurchaseOutcome& each) {
        return each.orderID == outcome.orderID && each.productID == outcome.productID;
    });
}

}  // namespace

std::vector<PurchaseOutcome> OwedPurchases::Load() {
    const std::string text = App<SaveStore>().Get(storeKey).value_or("");
    std::vector<PurchaseOutcome> owed;
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> ids = Split(line, '\t');
        if (ids.size() == 2) owed.push_back({std::string(ids[1]), std::string(ids[0]), true});
    }
    return owed;
}

void OwedPurchases::Add(const PurchaseOutcome& outcome) {
    std::vector<PurchaseOutcome> owed = Load();
    if (Find(owed, outcome) != owed.end()) return;
    owed.push_back(outcome);
    Store(owed);
}

void OwedPurchases::Remove(const PurchaseOutcome& outcome) {
    std::vector<PurchaseOutcome> owed = Load();
    const auto found = Find(owed, outcome);
    if (found == owed.end()) return;
    owed.erase(found);
    Store(owed);
}

void OwedPurchases::Store(const std::vector<PurchaseOutcome>& outcomes) {
    std::string text;
    for (const PurchaseOutcome& outcome : outcomes) text += outcome.productID + "\t" + outcome.orderID + "\n";
    if (!App<SaveStore>().Set(storeKey, text)) _QelLog::Error("IapLog", App<SaveStore>().LastError());
}

}  // namespace ember
