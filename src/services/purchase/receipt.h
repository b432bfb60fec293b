#pragma once

#include <string>
#include <string_view>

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
};

}  // namespace ember
