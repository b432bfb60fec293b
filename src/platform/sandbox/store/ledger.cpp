#include "platform/sandbox/store/ledger.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "platform/deployment.h"
#include "platform/json.h"
#include "platform/sandbox/device/phone.h"

namespace ember::sandbox {

Ledger::Ledger() {
    try {
        const Json stored = Json::Parse(App<PhoneStorage>().Get("ledger").value_or("{}"));
        orderCount = stored["orderCount"].Int();
        for (const Json& order : stored["orders"].Items()) {
            orders.push_back(
                {order["id"].Text(), order["productId"].Text(), order["receipt"].Text(), order["isOpen"].Bool()});
        }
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
    orders.push_back({id, product.id, receipt.Dump()});
    Save();
    return orders.back();
}

void Ledger::Close(const std::string& orderId, bool staysOwned) {
    const auto found = std::ranges::find(orders, orderId, &Order::id);
    if (found == orders.end()) return;
    Order closed = *found;
    closed.isOpen = false;
    std::erase_if(orders, [&](const Order& order) {
        return order.id == closed.id || (order.productId == closed.productId && !order.isOpen);
    });
    if (staysOwned) orders.push_back(closed);
    Save();
}

void Ledger::Save() const {
    std::vector<Json> stored;
    for (const Order& order : orders) {
        stored.push_back(Json::Object(
            {{"id", order.id}, {"productId", order.productId}, {"receipt", order.receipt}, {"isOpen", order.isOpen}}));
    }
    App<PhoneStorage>().Set("ledger",
                            Json::Object({{"orderCount", orderCount}, {"orders", Json::Array(stored)}}).Dump());
}

}  // namespace ember::sandbox
