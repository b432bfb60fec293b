#include "services/purchase/receipt.h"

#include <algorithm>

#include "engine/core/digest.h"
#include "platform/json.h"

namespace ember {
namespace {

/// The text under `key` in a JSON object; empty when there is none.
std::string TextIn(std::string_view json, std::string_view key) {
    try {
        return Json::Parse(json)[key].Text();
    } catch (const JsonError&) {
        return {};
    }
}

/// An id is stored in the save's list of owed and delivered orders, whose lines and fields it must not break, and
/// which the save's repair keeps short.
bool IsUsableId(std::string_view id) {
    const auto isControl = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
    return !id.empty() && id.size() <= Receipt::longestId && std::ranges::none_of(id, isControl);
}

}  // namespace

Receipt Receipt::Parse(std::string_view text, bool isAndroid) {
    // Each layer is a JSON text inside the one before.
    const std::string purchase = TextIn(TextIn(text, "Payload"), "json");
    Receipt receipt{.store = TextIn(text, "Store"),
                    .purchaseToken = isAndroid ? TextIn(purchase, "purchaseToken") : "",
                    .orderId = isAndroid ? TextIn(purchase, "orderId") : TextIn(text, "TransactionID"),
                    .profileId = TextIn(purchase, "obfuscatedProfileId")};
    receipt.isWhole =
        !receipt.store.empty() && !receipt.orderId.empty() && !(isAndroid && receipt.purchaseToken.empty());
    return receipt;
}

std::string Receipt::OrderOf(const Product& product) const {
    if (IsUsableId(orderId)) return orderId;
    if (IsUsableId(product.transactionID)) return product.transactionID;
    return Md5Hex(product.id + '\n' + product.receipt);
}

}  // namespace ember
