/*
 * Builds the list of product definitions that VxPurchaseManager joins with the added products when
 * it starts the store.
 */
#include "services/purchase/vx_purchase_products.h"

namespace ember {

// The list is built at the first call and shared by reference afterwards, so a caller that wants
// to extend it must copy it, as InitStorePurchase does. An entry with only an id takes the default
// type of ProductDefinition, so a product of another type must name it, as NoAds and Subscribe do.
const ProductDefinitions& VxPurchaseProducts::ProductDic() {
    // The packs that can be bought only once are consumable too: the game's offer flags keep that rule.
    static const ProductDefinitions products{{NoAds, ProductType::NonConsumable},
                                             {Subscribe, ProductType::Subscription},
                                             {Start_1},
                                             {Start_2},
                                             {Outfit_1},
                                             {Outfit_2},
                                             {Key_1},
                                             {Key_2},
                                             {Key_3},
                                             {Money_1},
                                             {Money_2},
                                             {Money_3},
                                             {Jade_1},
                                             {Jade_2},
                                             {Jade_3},
                                             {Souls_1},
                                             {Souls_2},
                                             {Souls_3}};
    return products;
}

}  // namespace ember
