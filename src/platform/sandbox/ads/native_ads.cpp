/*
 * Answers the native layer's requests for H5 and native ads out of AdSlots. InstallNativeAds ties
 * the request numbers to two shared objects: a query answers with its return text, while a command
 * returns an empty text and its news goes out through Reply. H5Ads has a single slot that it
 * refills after each show. NativeAds has a slot for each unit but one canvas, and its Load must
 * come first, since it sets the unit that the other calls work on.
 */
#include <map>

#include "engine/core/lifetime.h"
#include "engine/graphics/view/view.h"
#include "platform/device/vx_interactive_protocol.h"
#include "platform/sandbox/ads/ad_slot.h"
#include "platform/sandbox/ads/ad_sources.h"
#include "platform/sandbox/ads/sandbox_ad.h"
#include "platform/sandbox/native/native_layer.h"

namespace ember::sandbox {
namespace {

using Protocol = VxInteractiveProtocol;

/// The "code" of a reply about an ad.
enum class News { Loaded, LoadFailed, Shown, ShowFailed, Clicked, Closed, Paid, Rewarded };

// The place of a News entry is its number in the message, so their order must stay. An H5 show
// with a revenue of 0.02 sends {"revenue":0.02,"code":2}.
void Reply(int code, News news, std::vector<Json::Member> members = {}) {
    members.emplace_back("code", static_cast<int>(news));
    App<NativeLayer>().Reply(code, Json::Object(members).Dump());
}

/// The one web-view ad, which serves both full-screen formats and keeps itself loaded.
class H5Ads {
public:
    H5Ads() { slot.LoadUntilFilled({}); }

    const AdSlot& Slot() const { return slot; }

    void Show(bool rewarded) {
        const int code = rewarded ? Protocol::RESP_REWARD_AD_EVENT : Protocol::RESP_INTER_AD_EVENT;
        // The revenue is copied now, because the refill asked for below may change the slot's
        // figure.
        const auto shown = [code, revenue = slot.Revenue()] { Reply(code, News::Shown, {{"revenue", revenue}}); };
        const auto failed = [code] { Reply(code, News::ShowFailed); };
        const auto closed = [code](bool earned) {
            if (earned) Reply(code, News::Rewarded);
            Reply(code, News::Closed);
        };
        slot.Show(rewarded, {shown, failed, closed});
        // The show has emptied the slot, so the next ad is asked for at once. If a load is already
        // under way, this call is ignored.
        slot.LoadUntilFilled({});
    }

private:
    AdSlot slot{"h5"};
};

/// The native ad, drawn over the rectangle that the request names.
class NativeAds {
public:
    void Load(const std::string& unitId) {
        unit = unitId;
        Slot().Load([this](bool filled) { Tell(filled ? News::Loaded : News::LoadFailed); });
    }
    bool IsReady() { return Slot().IsReady(); }

    void Show(const Json& request) {
        // Goes before the check for an ad, so the old ad disappears even when the new show fails.
        Remove();
        if (!Slot().Take()) return Tell(News::ShowFailed);
        canvas = OpenAdCanvas("sandbox-native-ad");
        // The request counts in screen pixels from the top left, where the card is anchored.
        const auto length = [&](const char* key) {
            // The sizes must be JSON texts, as a bare number throws. At a scale of 2, "300"
            // becomes 150; a missing or unreadable text becomes 0.
            return ParseNumber<float>(request[key].Text()).value_or(0) / App<View>().Scale();
        };
        Node& card = *canvas->Find("adCard");
        // The request's y grows downwards and the card's grows upwards, hence the minus.
        card.position = {length("x"), -length("y")};
        card.SetSize({length("width"), length("height")});
        Tell(News::Shown, request["pos"].Text());
        Tell(News::Paid, request["pos"].Text());
        // Refills the unit for its next show. It follows the two reports, which read their revenue
        // from the slot.
        Load(unit);
    }
    void Remove() {
        if (canvas.IsAlive()) canvas->Destroy();
    }

private:
    AdSlot& Slot() { return slots.try_emplace(unit, unit).first->second; }

    void Tell(News news, const std::string& placement = {}) {
        Reply(Protocol::RESP_NATIVE_EVENT, news,
              {{"revenue", Slot().Revenue()},
               {"placement", placement},
               {"networkFirm", "Sandbox"},
               {"networkPlacementId", unit + "/sandbox"},
               {"adUnitIdentifier", unit},
               {"adFormat", "NATIVE"}});
    }

    std::string unit;
    std::map<std::string, AdSlot> slots;
    Ref<Node> canvas;
};

const char* Flag(bool value) {
    return value ? "1" : "0";
}

/// For a request that has no result.
void HandleCommand(int code, void (*command)(const std::string& data)) {
    // Takes a plain function pointer, so a command cannot capture anything and has to reach its
    // object through App.
    App<NativeLayer>().Handle(code, [command](const std::string& data) {
        command(data);
        return std::string();
    });
}

}  // namespace

void InstallNativeAds() {
    using Data = const std::string&;
    NativeLayer& layer = App<NativeLayer>();

    // The result is not used. The call is here for the constructor, which starts loading the first
    // H5 ad before any request asks for it.
    App<H5Ads>();
    layer.Handle(Protocol::REQ_IS_H5_READY, [](Data) { return Flag(App<H5Ads>().Slot().IsReady()); });
    // The number travels as its JSON text, for example "0.02".
    layer.Handle(Protocol::REQ_GET_H5_REVENUE, [](Data) { return Json(App<H5Ads>().Slot().Revenue()).Dump(); });
    HandleCommand(Protocol::REQ_SHOW_H5_INTERAD, [](Data) { App<H5Ads>().Show(false); });
    HandleCommand(Protocol::REQ_SHOW_H5_REWARDAD, [](Data) { App<H5Ads>().Show(true); });

    layer.Handle(Protocol::REQ_NATIVE_READY, [](Data) { return Flag(App<NativeAds>().IsReady()); });
    HandleCommand(Protocol::REQ_LOAD_NATIVE,
                  [](Data data) { App<NativeAds>().Load(Json::Parse(data)[Protocol::NATIVE_AD_UNITID].Text()); });
    HandleCommand(Protocol::REQ_SHOW_NATIVE, [](Data data) { App<NativeAds>().Show(Json::Parse(data)); });
    HandleCommand(Protocol::REQ_HIDE_NATIVE, [](Data) { App<NativeAds>().Remove(); });
}

}  // namespace ember::sandbox
