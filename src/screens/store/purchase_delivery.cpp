#include "screens/store/purchase_delivery.h"

#include <optional>
#include <span>
#include <string>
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

/// The state's memory of delivered orders, saved with their goods, so that an order which comes again pays nothing. It
/// has an index, so that a start that hears thousands of orders again takes no longer than it takes to read them.
class DeliveredOrders {
public:
    /// False when the order was delivered before. The mark is saved together with the goods.
    bool Mark(const std::string& orderID) {
        std::vector<std::string>& orders = Indexed();
        if (!ids.insert(orderID).second) return false;
        orders.push_back(orderID);
        ++indexedCount;
        return true;
    }

    /// A mark is needed while its order may come again: from the store, from the owed purchases or from the parking
    /// slot. So the memory holds no more orders than those, of which the store's open ones are nearly all. Before the
    /// store has started, what it holds is unknown and every mark stays.
    ///
    /// Asking the store reads every receipt that it holds, and a store that starts after loading hands over each of
    /// its open orders alone, closing each before the next. So after the first time in a run the memory is sifted only
    /// once it has grown by what the last sifting kept and by what the store then held: each mark then pays for a
    /// bounded share of a sifting, which keeps a start that hears thousands of orders linear, and the memory holds at
    /// most twice what is needed beside the store's own list.
    void ForgetClosed(std::span<const PurchaseOutcome> parked) {
        if (nextSifting && Indexed().size() <= *nextSifting) return;
        const std::optional<std::vector<std::string>> onRecord = VxSDKManager::Instance().GetOrderIDsOnRecord();
        if (!onRecord) return;
        std::unordered_set<std::string_view> needed(onRecord->begin(), onRecord->end());
        for (const PurchaseOutcome& outcome : App<OwedPurchases>().All()) needed.insert(outcome.orderID);
        for (const PurchaseOutcome& outcome : parked) needed.insert(outcome.orderID);
        std::vector<std::string>& orders = Indexed();
        std::erase_if(orders, [&](const std::string& id) { return !needed.contains(id); });
        nextSifting = 2 * orders.size() + onRecord->size();
        source = nullptr;
    }

private:
    /// The list, once the index matches it. The state is replaced only while it loads, before any delivery, and only
    /// this class changes the list after that.
    std::vector<std::string>& Indexed() {
        std::vector<std::string>& orders = User().IAPData.DeliveredOrders;
        if (&orders != source || orders.size() != indexedCount) {
            ids = {orders.begin(), orders.end()};
            source = &orders;
            indexedCount = orders.size();
        }
        return orders;
    }

    std::unordered_set<std::string> ids;
    const std::vector<std::string>* source = nullptr;
    size_t indexedCount = 0;
    /// The size beyond which the memory is sifted again, once it has been in this run.
    std::optional<size_t> nextSifting;
};

/// The outcomes that wait in the parking slot, in the order of their arrival: they came before the state that they
/// go into was loaded.
struct ParkedOrders {
    std::vector<PurchaseOutcome> outcomes;
};

/// The paid outcomes whose goods the state holds and no kept save does yet. Once one does, this is where a purchase
/// is let go of, and the only place: the store may close its order, its owed record goes, and then the memory of
/// delivered orders shrinks to what may still come again. Each step relies on what the one before it stored.
struct UnkeptOrders {
    std::vector<PurchaseOutcome> outcomes;
};

/// The next save is asked to become the good copy as well, since a damaged save must not take back what the store is
/// told is stored.
void KeepWithNextSave(const PurchaseOutcome& outcome) {
    App<UnkeptOrders>().outcomes.push_back(outcome);
    GameSet::instance().KeepNextSaveAsGoodCopy();
}

void LetGoOfKeptOrders() {
    std::vector<PurchaseOutcome>& unkept = App<UnkeptOrders>().outcomes;
    if (unkept.empty()) return;
    std::vector<std::string> orders;
    for (const PurchaseOutcome& outcome : unkept) orders.push_back(outcome.orderID);
    SDKManager::ConfirmPurchases(orders);
    // An owed record that is still stored brings its order back at the next start, so it stays owed, and keeps its
    // delivered mark, until its removal is stored; a later kept save tries again.
    if (App<OwedPurchases>().Remove(unkept)) unkept.clear();
    App<DeliveredOrders>().ForgetClosed(App<ParkedOrders>().outcomes);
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

void GiveGoods(const StoreProduct& product, bool isOnScreen) {
    const Goods goods = TakeGoods(product);
    AdvanceOffers(product.step, isOnScreen);
    if (isOnScreen) return GrantThroughPanels(goods);
    GrantDirectly(goods);
    Note(product.name);
}

void Grant(const PurchaseOutcome& outcome, bool isOnScreen) {
    const StoreProduct* product = StoreProduct::Find(outcome.productID);
    if (!product) {
        if (isOnScreen) Note("ID is Null");
        return _QelLog::Error("IapLog", outcome.productID);
    }
    // Also an order that was delivered before, since the save that holds its goods may not have been kept. Asked for
    // first, because on screen the reward list saves once it holds the goods, and that save may then keep them. Nothing
    // else that gives the goods saves.
    KeepWithNextSave(outcome);
    if (App<DeliveredOrders>().Mark(outcome.orderID)) GiveGoods(*product, isOnScreen);
}

void ClosePurchaseMask() {
    if (!GameSet::instance().gameManager) return Note("iapPurchaseMaskPanel is Null");
    Manager().iapPurchaseMaskPanel->CloseMe();
}

/// After a paid outcome, saves at once while an order delivered so far, this one or an earlier, is in no kept save:
/// that save lets go of them when it is kept, and otherwise a later one does, as the clock saves every second. `saves`
/// is false for one of many deliveries that are saved together.
void Deliver(const PurchaseOutcome& outcome, bool saves) {
    Note("CallBack Enter");
    const bool isOnScreen = outcome.purchaseResult && GameSet::instance().IAP_IsGameReady;
    Note(isOnScreen ? "Use the panel to issue rewards" : "Try Direct release reward");
    if (outcome.IsPaid()) {
        if (!isOnScreen) Note("Direct release reward");
        Grant(outcome, isOnScreen);
        if (saves && !App<UnkeptOrders>().outcomes.empty()) GameSet::instance().SaveUserData();
    } else {
        Note("购买失败");
    }
    ClosePurchaseMask();
    Note("CallBack End");
}

/// All that waits, and then one save for all of it, since a start may bring thousands of orders.
void DeliverParked() {
    const std::vector<PurchaseOutcome> parked = std::exchange(App<ParkedOrders>().outcomes, {});
    for (const PurchaseOutcome& outcome : parked) Deliver(outcome, false);
    GameSet::instance().SaveUserData();
}

void Park(const PurchaseOutcome& outcome) {
    GameSet& game = GameSet::instance();
    App<ParkedOrders>().outcomes.push_back(outcome);
    game.PurchaseCall = DeliverParked;
    game.IAP_IsPurchaseCallNeedsInvoke = true;
}

}  // namespace

void ShowPurchaseMask() {
    if (GameSet::instance().gameManager) Manager().iapPurchaseMaskPanel->ShowUI();
}

void ResumePurchaseDelivery() {
    GameSet::instance().ListenForKeptStates(LetGoOfKeptOrders);
    for (const PurchaseOutcome& outcome : App<OwedPurchases>().All()) Park(outcome);
}

void ReceivePurchase(PurchaseOutcome outcome) {
    if (outcome.IsPaid()) {
        // Only its id tells a purchase that is still owed from one that has been delivered. The package names every
        // order of the store, so one without a name cannot be told from another, and counts as a purchase of its own.
        if (outcome.orderID.empty()) outcome.orderID = GameSet::GetID();
        // The store keeps the order open until a kept save holds its goods, and the owed record keeps what a store does
        // not hand over again: an outcome that arrives during loading, before the state that it goes into is read.
        App<OwedPurchases>().Add(outcome);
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
    Deliver(outcome, true);
}

}  // namespace ember
