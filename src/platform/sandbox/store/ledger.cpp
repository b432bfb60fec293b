/*
 * Keeps the store's orders in the phone's storage and in memory. In memory, `orders` holds them,
 * `places` finds them by id and `closedOf` lists the closed ones by product; Keep and Forget
 * change all three together. Pay and Close work out their changes, store them, and touch the
 * orders in memory only when the write succeeded. The constructor reads everything back, including
 * a ledger in the old single entry, which the next successful write splits up.
 */
#include "platform/sandbox/store/ledger.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "platform/deployment.h"
#include "platform/json.h"
#include "platform/sandbox/device/phone.h"

namespace ember::sandbox {
namespace {

/// The whole ledger in one entry, as it was stored before: the order count and the orders, each written as an entry is.
constexpr std::string_view oldLedgerKey = "ledger";
constexpr std::string_view orderCountKey = "ledger.orderCount";
/// Followed by the entry's number.
constexpr std::string_view entryPrefix = "ledger/";

Ledger::Order Read(const Json& order) {
    return {order["id"].Text(), order["productId"].Text(), order["receipt"].Text(), order["isOpen"].Bool()};
}

std::string Write(const Ledger::Order& order) {
    return Json::Object(
               {{"id", order.id}, {"productId", order.productId}, {"receipt", order.receipt}, {"isOpen", order.isOpen}})
        .Dump();
}

// The receipt is JSON within JSON: the purchase is dumped to text inside the payload, and the
// payload to text inside the receipt. Reaching the "productId" takes three parses.
std::string ReceiptOf(const std::string& id, const std::string& productId, const std::string& accountId,
                      const std::string& profileId) {
    const Json purchase = Json::Object({{"orderId", id},
                                        {"packageName", App<Deployment>().bundleId},
                                        {"productId", productId},
                                        {"purchaseTime", App<Clock>().UnixMilliseconds()},
                                        {"purchaseToken", "sandbox-purchase-" + id},
                                        {"obfuscatedAccountId", accountId},
                                        {"obfuscatedProfileId", profileId}});
    const Json payload = Json::Object({{"json", purchase.Dump()}, {"signature", ""}});
    return Json::Object({{"Store", "Sandbox"}, {"TransactionID", id}, {"Payload", payload.Dump()}}).Dump();
}

/// Runs `read`: a damaged part of the ledger takes no other part with it.
template <typename Read>
void Tolerating(std::string_view part, Read read) {
    // Only a JsonError is caught; any other exception goes on to the caller.
    try {
        read();
    } catch (const JsonError& error) {
        Log::Warning(fmt::format("The sandbox store's ledger is damaged in {}: {}", part, error.what()));
    }
}

}  // namespace

Ledger::Ledger() : keys(entryPrefix) {
    PhoneStorage& storage = App<PhoneStorage>();
    const auto keep = [this](const Json& stored, std::string entry) {
        Order order = Read(stored);
        // The first order read under an id stands. The old ledger is read before the single
        // entries, so its version wins.
        if (!places.contains(order.id)) Keep(std::move(entry), std::move(order));
    };
    const std::vector<std::pair<std::string, std::string>> stored = storage.Entries(entryPrefix);
    // The stored entries are made known before the first call to Next, since a key given out twice
    // would make one order overwrite another.
    keys.After(stored);
    if (const std::optional<std::string> oldLedger = storage.Get(oldLedgerKey)) {
        Tolerating(oldLedgerKey, [&] {
            const Json ledger = Json::Parse(*oldLedger);
            // Set only after the text has parsed, so that Store does not delete an old ledger that
            // could not be read.
            isOldLedgerStored = true;
            orderCount = ledger["orderCount"].Int();
            for (const Json& order : ledger["orders"].Items()) keep(order, keys.Next());
        });
    }
    for (const auto& entry : stored) Tolerating(entry.first, [&] { keep(Json::Parse(entry.second), entry.first); });
    // The higher count wins: with 7 from the old ledger and 5 stored by itself, the next order is
    // number 8.
    Tolerating(orderCountKey,
               [&] { orderCount = std::max(orderCount, Json::Parse(storage.Get(orderCountKey).value_or("0")).Int()); });
}

// With a count of 6 at second 5000, the id is "SBX.5000-0007". The count stays raised when the
// write fails, so the next attempt gets number 8.
std::optional<Ledger::Order> Ledger::Pay(const Product& product, const std::string& accountId,
                                         const std::string& profileId) {
    // With the time in it, an id stays unique even when the ledger has been lost.
    const std::string id = fmt::format("SBX.{}-{:04}", App<Clock>().UnixSeconds(), ++orderCount);
    Order order{id, product.id, ReceiptOf(id, product.id, accountId, profileId)};
    std::string entry = keys.Next();
    // The order and the raised count go into the same write.
    if (!Store({{entry, Write(order)}, {std::string(orderCountKey), ToText(orderCount)}})) return std::nullopt;
    Keep(std::move(entry), order);
    return order;
}

void Ledger::Close(std::span<const Closing> closings) {
    // The orders change only once their closing is stored: one that is still open on the disk comes again at the next
    // start, and until then it must be on record as open, so that the game keeps its mark of delivery.
    Settlement settlement = Settle(closings);
    if (Store(ChangesOf(settlement))) Enact(std::move(settlement));
}

// Suppose a product has a closed order A and open orders B and C, and B and C are closed as owned.
// B puts itself and A among the leaving and a closed copy of B among the owned. C then joins the
// leaving, and its copy replaces that of B. A, B and C leave, and only the closed C is kept.
Ledger::Settlement Ledger::Settle(std::span<const Closing> closings) {
    Settlement settlement;
    for (const auto& [orderId, staysOwned] : closings) {
        const auto found = places.find(orderId);
        // Skips an unknown id, and one that is already leaving, such as an id given twice.
        if (found == places.end() || !settlement.leaving.insert(orderId).second) continue;
        const Order& order = *found->second.order;
        // Only an order that stays owned is on record once closed, and the one closed last replaces the others.
        for (const std::string& id : ClosedOf(order.productId)) settlement.leaving.insert(id);
        std::erase_if(settlement.owned, [&](const auto& owned) { return owned.second.productId == order.productId; });
        if (!staysOwned) continue;
        // The closed copy gets a new key, because its old entry is deleted in the same write.
        Order& closed = settlement.owned.emplace_back(keys.Next(), order).second;
        closed.isOpen = false;
    }
    return settlement;
}

// The span points into `closedOf`, so it must not be held across a Keep or a Forget.
std::span<const std::string> Ledger::ClosedOf(const std::string& productId) const {
    const auto found = closedOf.find(productId);
    return found == closedOf.end() ? std::span<const std::string>() : found->second;
}

// An entry without a value is a deletion. This has to run before Enact, which removes the places
// that the keys are read from.
std::vector<SaveStore::Change> Ledger::ChangesOf(const Settlement& settlement) const {
    std::vector<SaveStore::Change> changes;
    for (const std::string& id : settlement.leaving) changes.push_back({places.at(id).entry, std::nullopt});
    for (const auto& [entry, order] : settlement.owned) changes.push_back({entry, Write(order)});
    return changes;
}

// Forgetting comes first, because a closed copy has the same id as the order it replaces. Kept
// earlier, it would take over that id's place and then be forgotten itself.
void Ledger::Enact(Settlement settlement) {
    for (const std::string& id : settlement.leaving) Forget(id);
    for (auto& [entry, order] : settlement.owned) Keep(std::move(entry), std::move(order));
}

void Ledger::Keep(std::string entry, Order order) {
    if (!order.isOpen) closedOf[order.productId].push_back(order.id);
    orders.push_back(std::move(order));
    // The id is read from the list because `order` has been moved from. A list's iterators stay
    // valid while other orders come and go, which `places` relies on.
    places.insert_or_assign(orders.back().id, Place{std::move(entry), std::prev(orders.end())});
}

// The id must be on record. `order` refers into the list, so `closedOf` is updated before the
// order is erased.
void Ledger::Forget(const std::string& id) {
    const auto place = places.find(id);
    const Order& order = *place->second.order;
    if (!order.isOpen) std::erase(closedOf[order.productId], id);
    orders.erase(place->second.order);
    places.erase(place);
}

// While the old single entry exists, each write also carries the orders it does not mention, the
// count, and the deletion of that entry, so the move happens together with the change or not at
// all.
bool Ledger::Store(std::vector<SaveStore::Change> changes) {
    if (isOldLedgerStored) {
        std::unordered_set<std::string> written;
        // This takes in the keys of deletions too, so an order that is leaving is not written
        // back.
        for (const auto& [key, value] : changes) written.insert(key);
        for (const Order& order : orders) {
            const std::string& entry = places.at(order.id).entry;
            if (!written.contains(entry)) changes.push_back({entry, Write(order)});
        }
        changes.push_back({std::string(orderCountKey), ToText(orderCount)});
        changes.push_back({std::string(oldLedgerKey), std::nullopt});
    }
    if (!App<PhoneStorage>().Apply(changes)) return false;
    // Cleared only after a successful write, so a move that failed is tried again with the next
    // one.
    isOldLedgerStored = false;
    return true;
}

}  // namespace ember::sandbox
