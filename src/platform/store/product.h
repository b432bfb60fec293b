#pragma once

#include <string>
#include <vector>

namespace ember {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

/// Product ids with their types, in the order of their registration.
using ProductDefinitions = std::vector<ProductDefinition>;

/// Something that the store sells, as the store describes it.
struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string title;
    std::string description;
    /// A decimal number, kept as text so that it stays exact: "8.99".
    std::string localizedPrice;
    /// As the player is shown it: "$8.99".
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    bool availableToPurchase = false;
    /// Of a purchase that is still open, or of a product that stays owned; otherwise empty.
    std::string receipt;
    std::string transactionID;

    bool HasReceipt() const { return !receipt.empty(); }
};

}  // namespace ember
