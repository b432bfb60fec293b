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

/// Delivers an outcome now, or parks it until the game is ready. Either way a paid one is stored when this returns,
/// unless the disk refuses it; the store then keeps the order open until a later save holds it.
void ReceivePurchase(PurchaseOutcome outcome);
/// Parks again what an earlier run had parked and could not deliver for good.
void ResumeParkedPurchases();

/// Grants the goods, unless this order has had them, and closes the purchase mask.
void DeliverPurchase(const PurchaseOutcome& outcome);
void ShowPurchaseMask();

}  // namespace ember
