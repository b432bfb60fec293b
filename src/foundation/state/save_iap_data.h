#pragma once

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "foundation/tables/record_fields.h"

namespace ember {

/// Where the store's offers and the subscription stand.
class SaveIAPData : public Object {
public:
    static constexpr int outfitOfferSeconds = 48 * 3600;

    bool IsHasStartBonus_1 = false, IsHasStartBonus_2 = false;
    bool IsCanShowStartBonus_1 = false, IsCanShowStartBonus_2 = false;
    /// The store is to open by itself the next time that the player is short.
    bool IsStartBonus_1_Tiped = false, IsStartBonus_2_Tiped = false;
    bool IsOutfitBonus_1_Showing = false, IsOutfitBonus_2_Showing = false;
    bool IsOutfitBonus_1_Trigged = false, IsOutfitBonus_2_Trigged = false;
    bool IsCanGetSubscribeBonusToday = false;
    bool IsFirstBuySubscribe = true;
    int OutfitBonusTimer = outfitOfferSeconds;
    /// The date on which `RemainingDay` was last counted.
    LocalTime LastDay;
    int RemainingDay = 0;
    /// Guide tasks finished so far, and whether the current one has yet to report its finish.
    int TaskCounter = 0;
    bool IsTaskFinishCanTrig = true;
    /// Orders whose goods this state holds and that the store may still report again, so that each pays once.
    std::vector<std::string> DeliveredOrders;

    RECORD_FIELDS(IsHasStartBonus_1, IsHasStartBonus_2, IsCanShowStartBonus_1, IsCanShowStartBonus_2,
                  IsStartBonus_1_Tiped, IsStartBonus_2_Tiped, IsOutfitBonus_1_Showing, IsOutfitBonus_2_Showing,
                  IsOutfitBonus_1_Trigged, IsOutfitBonus_2_Trigged, IsCanGetSubscribeBonusToday, IsFirstBuySubscribe,
                  OutfitBonusTimer, LastDay, RemainingDay, TaskCounter, IsTaskFinishCanTrig, DeliveredOrders)

    void OnBuySubscribe();
    /// Counts the time since the last run off the subscription and the outfit offer.
    void InitTime();

    // The outfit offer's countdown.
    void SetOutfitBonusTimer();
    void ResetOutfitBonusTimer();
    void RemoveOutfitBonusTimer();
    void UpdateOutfitBonusTimer();
    void EndOutfitOffers();

private:
    void CountSubscriptionDays();
    void RestartCountdown(std::string_view stoppedLine, std::string_view idleLine);
    void StopCountdown(std::string_view stoppedLine, std::string_view idleLine);
};

}  // namespace ember
