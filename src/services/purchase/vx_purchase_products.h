/*
 * Names the product ids in one place and offers them as a list of definitions for the store.
 */
#pragma once

#include "platform/store/product.h"

namespace ember {

/// The catalogue of what the game sells.
struct VxPurchaseProducts {
    // An id must match the store's own entry to the letter. A new constant is not on sale until
    // ProductDic lists it too.
    static constexpr auto NoAds = "com.emberloftsaga.removeads";
    static constexpr auto Subscribe = "com.emberloftsaga.subscription1";
    static constexpr auto Start_1 = "com.emberloftsaga.starterpack1";
    static constexpr auto Start_2 = "com.emberloftsaga.starterpack2";
    static constexpr auto Outfit_1 = "com.emberloftsaga.equipment1";
    static constexpr auto Outfit_2 = "com.emberloftsaga.equipment2";
    static constexpr auto Key_1 = "com.emberloftsaga.equipmentkey1";
    static constexpr auto Key_2 = "com.emberloftsaga.equipmentkey2";
    static constexpr auto Key_3 = "com.emberloftsaga.equipmentkey3";
    // From here the names and the ids differ: Money is gold, Jade is soulstones and Souls is
    // soulcrystal. Go by the id when comparing with the store's records.
    static constexpr auto Money_1 = "com.emberloftsaga.gold1";
    static constexpr auto Money_2 = "com.emberloftsaga.gold2";
    static constexpr auto Money_3 = "com.emberloftsaga.gold3";
    static constexpr auto Jade_1 = "com.emberloftsaga.soulstones1";
    static constexpr auto Jade_2 = "com.emberloftsaga.soulstones2";
    static constexpr auto Jade_3 = "com.emberloftsaga.soulstones3";
    static constexpr auto Souls_1 = "com.emberloftsaga.soulcrystal1";
    static constexpr auto Souls_2 = "com.emberloftsaga.soulcrystal2";
    static constexpr auto Souls_3 = "com.emberloftsaga.soulcrystal3";

    static const ProductDefinitions& ProductDic();
};

}  // namespace ember
