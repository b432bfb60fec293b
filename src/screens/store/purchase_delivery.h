#pragma once

#include <string>

namespace ember {

/// What the store reports of one purchase.
struct PurchaseOutcome {
    std::string orderID;
    std::string productID;
    bool purchaseResult = false;
    bool orderAlreadyExists = false;

    bool IsPaid() const { return purchaseResult || orderAlreadyExists; }
};

/// Delivers an outcome now, or parks it until the game is ready. Either way a paid one is owed in the save store when
/// this returns, unless the disk refuses it. The store keeps the order open until a kept save holds its goods.
void ReceivePurchase(PurchaseOutcome outcome);
/// Parks again what an earlier run owed and could not deliver for good, and has the game's kept saves let go of what
/// they hold.
void ResumePurchaseDelivery();

/// Grants the goods, unless this order has had them, and closes the purchase mask.
void DeliverPurchase(const PurchaseOutcome& outcome);
void ShowPurchaseMask();

}  // namespace ember
