#include "screens/store/owed_purchases.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/core/numbers.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

/// The whole list in one entry, as it was stored before: a purchase a line, each written as an entry is.
constexpr std::string_view oldListKey = "OwedPurchases";
/// Followed by a number that grows with each purchase, so that the entries' order is the purchases'. Each holds the
/// product's id, a tab, and the order's id.
constexpr std::string_view entryPrefix = "OwedPurchases/";

std::optional<PurchaseOutcome> Read(std::string_view text) {
    const std::vector<std::string_view> ids = Split(text, '\t');
    if (ids.size() != 2) return std::nullopt;
    return PurchaseOutcome{std::string(ids[1]), std::string(ids[0]), true};
}

std::string Write(const PurchaseOutcome& outcome) {
    return fmt::format("{}\t{}", outcome.productID, outcome.orderID);
}

/// The number that an entry's name ends in; 0 for one that ends in none.
long long NumberOf(std::string_view entry) {
    return ParseNumber<long long>(entry.substr(entryPrefix.size())).value_or(0);
}

}  // namespace

OwedPurchases::OwedPurchases() {
    SaveStore& store = App<SaveStore>();
    const auto keep = [this](std::string_view text, const std::string& entry) {
        const std::optional<PurchaseOutcome> outcome = Read(text);
        if (!outcome || !entries.try_emplace(KeyOf(*outcome), entry).second) return false;
        owed.push_back(*outcome);
        return true;
    };
    const std::vector<std::pair<std::string, std::string>> stored = store.Entries(entryPrefix);
    for (const auto& [entry, text] : stored) nextEntry = std::max(nextEntry, NumberOf(entry) + 1);
    // The old list is older than any entry, and is given the entries that it will move into at the next write.
    if (const std::optional<std::string> oldList = store.Get(oldListKey)) {
        isOldListStored = true;
        for (const std::string_view line : Split(*oldList, '\n')) {
            if (keep(line, fmt::format("{}{:012}", entryPrefix, nextEntry))) inOldList.insert(KeyOf(owed.back()));
            nextEntry += 1;
        }
    }
    for (const auto& [entry, text] : stored) keep(text, entry);
}

void OwedPurchases::Add(const PurchaseOutcome& outcome) {
    const std::string key = KeyOf(outcome);
    if (entries.contains(key)) return;
    const std::string entry = NewEntry();
    entries.emplace(key, entry);
    owed.push_back(outcome);
    Store({{entry, key}});
}

bool OwedPurchases::Remove(std::span<const PurchaseOutcome> outcomes) {
    std::unordered_set<std::string> leaving;
    std::vector<SaveStore::Change> changes;
    for (const PurchaseOutcome& outcome : outcomes) {
        const auto found = entries.find(KeyOf(outcome));
        if (found == entries.end() || !leaving.insert(found->first).second) continue;
        changes.push_back({found->second, std::nullopt});
    }
    if (leaving.empty()) return true;
    if (!Store(std::move(changes), leaving)) return false;
    for (const std::string& key : leaving) {
        entries.erase(key);
        inOldList.erase(key);
    }
    std::erase_if(owed, [&](const PurchaseOutcome& each) { return leaving.contains(KeyOf(each)); });
    return true;
}

std::string OwedPurchases::KeyOf(const PurchaseOutcome& outcome) {
    return Write(outcome);
}

std::string OwedPurchases::NewEntry() {
    return fmt::format("{}{:012}", entryPrefix, nextEntry++);
}

bool OwedPurchases::Store(std::vector<SaveStore::Change> changes, const std::unordered_set<std::string>& leaving) {
    if (isOldListStored) {
        for (const std::string& key : inOldList) {
            if (!leaving.contains(key)) changes.push_back({entries.at(key), key});
        }
        changes.push_back({std::string(oldListKey), std::nullopt});
    }
    if (!App<SaveStore>().Apply(changes)) {
        _QelLog::Error("IapLog", App<SaveStore>().LastError());
        return false;
    }
    isOldListStored = false;
    inOldList.clear();
    return true;
}

}  // namespace ember
