#pragma once

#include <string>
#include <string_view>

#include "platform/store/product.h"

namespace ember {

/// What the package needs of a store's receipt.
struct Receipt {
    std::string store;
    std::string purchaseToken;
    std::string orderId;
    std::string profileId;
    /// False when a key was missing or the text was not JSON.
    bool isWhole = true;

    /// Never fails, since the player has paid all the same: what cannot be read stays empty.
    static Receipt Parse(std::string_view text, bool isAndroid);

    /// The longest order id that is taken as it stands; the stores' own are under 40 characters.
    static constexpr size_t longestId = 128;

    /// What tells the order of `product`, whose receipt this is, from every other, each time that the store repeats it:
    /// the order id, else the store's transaction id, else a digest of the product's id and receipt. Never empty, never
    /// longer than `longestId`, and free of control characters.
    std::string OrderOf(const Product& product) const;
};

}  // namespace ember
