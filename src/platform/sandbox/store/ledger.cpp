#include "platform/sandbox/store/ledger.h"

#include <fmt/core.h>

#include <algorithm>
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
/// Followed by a number that grows with each entry, so that the entries' order is the ledger's.
constexpr std::string_view entryPrefix = "ledger/";

Ledger::Order Read(const Json& order) {
    return {order["id"].Text(), order["productId"].Text(), order["receipt"].Text(), order["isOpen"].Bool()};
}

std::string Write(const Ledger::Order& order) {
    return Json::Object(
               {{"id", order.id}, {"productId", order.productId}, {"receipt", order.receipt}, {"isOpen", order.isOpen}})
        .Dump();
}

/// The number that an entry's name ends in; 0 for one that ends in none.
long long NumberOf(std::string_view entry) {
    return ParseNumber<long long>(entry.substr(entryPrefix.size())).value_or(0);
}

}  // namespace

Ledger::Ledger() {
    PhoneStorage& storage = App<PhoneStorage>();
    const auto keep = [this](const Json& stored, std::string entry) {
        Order order = Read(stored);
        if (!entries.try_emplace(order.id, std::move(entry)).second) return;
        orders.push_back(std::move(order));
    };
    try {
        const std::vector<std::pair<std::string, std::string>> stored = storage.Entries(entryPrefix);
        for (const auto& [entry, text] : stored) nextEntry = std::max(nextEntry, NumberOf(entry) + 1);
        if (const std::optional<std::string> oldLedger = storage.Get(oldLedgerKey)) {
            const Json ledger = Json::Parse(*oldLedger);
            isOldLedgerStored = true;
            orderCount = ledger["orderCount"].Int();
            for (const Json& order : ledger["orders"].Items())
                keep(order, fmt::format("{}{:012}", entryPrefix, nextEntry++));
        }
        for (const auto& [entry, text] : stored) keep(Json::Parse(text), entry);
        orderCount = std::max(orderCount, Json::Parse(storage.Get(orderCountKey).value_or("0")).Int());
    } catch (const JsonError& error) {
        Log::Warning(std::string("The sandbox store's ledger is damaged: ") + error.what());
    }
}

Ledger::Order Ledger::Pay(const Product& product, const std::string& accountId, const std::string& profileId) {
    // With the time in it, an id stays unique even when the ledger has been lost.
    const std::string id = fmt::format("SBX.{}-{:04}", App<Clock>().UnixSeconds(), ++orderCount);
    const Json purchase = Json::Object({{"orderId", id},
                                        {"packageName", App<Deployment>().bundleId},
                                        {"productId", product.id},
                                        {"purchaseTime", App<Clock>().UnixMilliseconds()},
                                        {"purchaseToken", "sandbox-purchase-" + id},
                                        {"obfuscatedAccountId", accountId},
                                        {"obfuscatedProfileId", profileId}});
    const Json payload = Json::Object({{"json", purchase.Dump()}, {"signature", ""}});
    const Json receipt = Json::Object({{"Store", "Sandbox"}, {"TransactionID", id}, {"Payload", payload.Dump()}});
    Store({Append({id, product.id, receipt.Dump()}), {std::string(orderCountKey), ToText(orderCount)}});
    return orders.back();
}

void Ledger::Close(std::span<const Closing> closings) {
    std::vector<SaveStore::Change> changes;
    for (const auto& [orderId, staysOwned] : closings) {
        const auto found = std::ranges::find(orders, orderId, &Order::id);
        if (found == orders.end()) continue;
        Order closed = *found;
        closed.isOpen = false;
        // Besides this one, only an order that stays owned can be closed, and it goes too.
        std::erase_if(orders, [&](const Order& order) {
            const bool leaves = &order == &*found || (!order.isOpen && order.productId == closed.productId);
            if (leaves) {
                changes.push_back({entries.at(order.id), std::nullopt});
                entries.erase(order.id);
            }
            return leaves;
        });
        if (staysOwned) changes.push_back(Append(std::move(closed)));
    }
    Store(std::move(changes));
}

SaveStore::Change Ledger::Append(Order order) {
    const std::string entry = fmt::format("{}{:012}", entryPrefix, nextEntry++);
    entries.insert_or_assign(order.id, entry);
    orders.push_back(std::move(order));
    return {entry, Write(orders.back())};
}

void Ledger::Store(std::vector<SaveStore::Change> changes) {
    if (isOldLedgerStored) {
        std::unordered_set<std::string> written;
        for (const auto& [key, value] : changes) written.insert(key);
        for (const Order& order : orders) {
            if (!written.contains(entries.at(order.id))) changes.push_back({entries.at(order.id), Write(order)});
        }
        changes.push_back({std::string(orderCountKey), ToText(orderCount)});
        changes.push_back({std::string(oldLedgerKey), std::nullopt});
    }
    if (App<PhoneStorage>().Apply(changes)) isOldLedgerStored = false;
}

}  // namespace ember::sandbox
