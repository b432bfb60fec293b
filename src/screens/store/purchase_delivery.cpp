#include "screens/store/purchase_delivery.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "battle/game_manager.h"
#include "engine/core/lifetime.h"
#include "foundation/foundation.h"
#include "screens/store/goods.h"
#include "screens/store/iap_panel.h"
#include "screens/store/owed_purchases.h"
#include "services/core/vx_sdk_manager.h"
#include "ui/dialogs/reward_group_panel.h"

namespace ember {
namespace {

void Note(std::string_view line) {
    _QelLog::Print("IapLog", line);
}

/// False when the order was delivered before. The mark is saved together with the goods.
bool MarkDelivered(const std::string& orderID) {
    std::vector<std::string>& orders = User().IAPData.DeliveredOrders;
    if (std::ranges::find(orders, orderID) != orders.end()) return false;
    orders.push_back(orderID);
    return true;
}

/// The orders that wait in the parking slot, once for each report of them.
struct ParkedOrders {
    std::unordered_multiset<std::string> ids;
};

/// A mark is needed while its order may come again: from the store, from the owed purchases or from the parking slot.
/// So the memory holds no more orders than those, of which the store's open ones are nearly all. Before the store has
/// started, what it holds is unknown and every mark stays.
void ForgetClosedOrders() {
    const std::optional<std::vector<std::string>> onRecord = VxSDKManager::Instance().GetOrderIDsOnRecord();
    if (!onRecord) return;
    const std::vector<PurchaseOutcome> owed = OwedPurchases::Load();
    std::unordered_set<std::string_view> needed(onRecord->begin(), onRecord->end());
    for (const PurchaseOutcome& outcome : owed) needed.insert(outcome.orderID);
    needed.insert(App<ParkedOrders>().ids.begin(), App<ParkedOrders>().ids.end());
    std::erase_if(User().IAPData.DeliveredOrders, [&](const std::string& id) { return !needed.contains(id); });
}

Goods TakeGoods(const StoreProduct& product) {
    const bool isFirstSubscription =
        product.step == OfferStep::Subscription && std::exchange(User().IAPData.IsFirstBuySubscribe, false);
    return isFirstSubscription ? firstSubscriptionGoods : product.goods;
}

void AdvanceOffers(OfferStep step, bool isOnScreen) {
    SaveIAPData& offers = User().IAPData;
    if (step == OfferStep::Subscription) offers.OnBuySubscribe();
    if (step == OfferStep::Starter1 || step == OfferStep::Starter2) {
        offers.IsCanShowStartBonus_1 = offers.IsStartBonus_1_Tiped = false;
        offers.IsCanShowStartBonus_2 = offers.IsStartBonus_2_Tiped = step == OfferStep::Starter1;
        const Ref<IAP_Panel> store = GameSet::instance().Iap_Panel;
        if (isOnScreen && store) store->startNode->UpdateContent();
    }
    if (step == OfferStep::Outfit1 || step == OfferStep::Outfit2) {
        offers.IsOutfitBonus_1_Showing = false;
        offers.IsOutfitBonus_2_Showing = step == OfferStep::Outfit1;
        offers.RemoveOutfitBonusTimer();
        if (isOnScreen) _EventCenter::Broadcast(EventCode::Set_IAPOutfitNode_Close);
    }
}

/// The reward list saves as it opens, so it comes last: the stored state has all of a purchase or none of it.
void GrantThroughPanels(const Goods& goods) {
    if (goods.outfits > 0) Manager().rewardOutfitPanel->ShowUI(goods.outfits, true);
    const RewardGroup rewards = goods.AsRewards();
    if (!rewards.rewardList.empty()) ShowRewards(rewards);
}

void GrantDirectly(const Goods& goods) {
    UserData& user = User();
    if (const uint64_t money = goods.Money()) user.AddMoney(money);
    if (goods.jade > 0) user.AddJade(goods.jade);
    if (goods.souls > 0) user.AddSouls(goods.souls);
    if (goods.keys > 0) user.AddRaffleTicket(goods.keys);
    if (goods.adTickets > 0) user.AddRemoveAD(goods.adTickets);
    for (int i = 0; i < goods.outfits; ++i) {
        user.PlayerOutfitList.push_back(Data_Outfit::CreatRandOutFit(OutfitLevel::Purple));
    }
}

void Grant(const PurchaseOutcome& outcome, bool isOnScreen) {
    const StoreProduct* product = StoreProduct::Find(outcome.productID);
    if (!product) {
        if (isOnScreen) Note("ID is Null");
        return _QelLog::Error("IapLog", outcome.productID);
    }
    if (!MarkDelivered(outcome.orderID)) return;
    const Goods goods = TakeGoods(*product);
    AdvanceOffers(product->step, isOnScreen);
    if (isOnScreen) return GrantThroughPanels(goods);
    GrantDirectly(goods);
    Note(product->name);
}

void ClosePurchaseMask() {
    if (!GameSet::instance().gameManager) return Note("iapPurchaseMaskPanel is Null");
    Manager().iapPurchaseMaskPanel->CloseMe();
}

void Park(const PurchaseOutcome& outcome) {
    GameSet& game = GameSet::instance();
    App<ParkedOrders>().ids.insert(outcome.orderID);
    game.PurchaseCall = [earlier = std::move(game.PurchaseCall), outcome] {
        Invoke(earlier);
        std::unordered_multiset<std::string>& parked = App<ParkedOrders>().ids;
        if (const auto found = parked.find(outcome.orderID); found != parked.end()) parked.erase(found);
        DeliverPurchase(outcome);
    };
    game.IAP_IsPurchaseCallNeedsInvoke = true;
}

}  // namespace

void ShowPurchaseMask() {
    if (GameSet::instance().gameManager) Manager().iapPurchaseMaskPanel->ShowUI();
}

void ResumeParkedPurchases() {
    for (const PurchaseOutcome& outcome : OwedPurchases::Load()) Park(outcome);
}

void ReceivePurchase(PurchaseOutcome outcome) {
    if (outcome.IsPaid()) {
        // Only its id tells a purchase that is still owed from one that has been delivered. The package names every
        // order of the store, so one without a name cannot be told from another, and counts as a purchase of its own.
        if (outcome.orderID.empty()) outcome.orderID = GameSet::GetID();
        OwedPurchases::Add(outcome);
    }
    if (!GameSet::instance().IAP_IsGameReady) {
        Note("Game not Ready => Delay unil Game is Ready");
        return Park(outcome);
    }
    Note("Game is Ready => Invoke Call");
    DeliverPurchase(outcome);
    GameSet::instance().IAP_IsPurchaseCallNeedsInvoke = false;
}

void DeliverPurchase(const PurchaseOutcome& outcome) {
    Note("CallBack Enter");
    const bool isOnScreen = outcome.purchaseResult && GameSet::instance().IAP_IsGameReady;
    Note(isOnScreen ? "Use the panel to issue rewards" : "Try Direct release reward");
    if (outcome.IsPaid()) {
        if (!isOnScreen) Note("Direct release reward");
        Grant(outcome, isOnScreen);
        // A state whose tutorial is unfinished is dropped at the next start, and the purchase is then owed again.
        if (GameSet::instance().SaveUserData() && User().isTeachCom) OwedPurchases::Remove(outcome);
        ForgetClosedOrders();
    } else {
        Note("购买失败");
    }
    ClosePurchaseMask();
    Note("CallBack End");
}

}  // namespace ember
