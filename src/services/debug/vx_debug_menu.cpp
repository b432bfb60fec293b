#include "services/debug/vx_debug_menu.h"

#include "engine/input/input.h"
#include "services/account/vx_account_manager.h"
#include "services/core/vx_debugger.h"
#include "services/core/vx_easy_save_manager.h"
#include "services/core/vx_tools.h"
#include "services/debug/vx_debug_view.h"
#include "services/native/vx_native_interface.h"
#include "services_ads/analytics/vx_inner_static_sting.h"

namespace ember {
namespace {

/// In screen pixels.
constexpr Rect corner{{0, 0}, {200, 200}};
constexpr int tapsToOpen = 5;

}  // namespace

EventParams VxDebugMenu::GetBasicInfoDic() {
    using Names = VxInnerStaticSting;
    VxEasySaveManager& saved = VxEasySaveManager::Instance();
    return {{"Package Name ", VxNativeInterface::Instance().GetBundleId()},
            {"User Source ", saved.LoadSimpleData(Names::VX_ADJUST_NETWORK)},
            {"Campaign Name ", saved.LoadSimpleData(Names::VX_ADJUST_CAMPAIGN)},
            {"AdGroup ", saved.LoadSimpleData(Names::VX_ADJUST_ADGROUP)},
            {"Creative ", saved.LoadSimpleData(Names::VX_ADJUST_CREATIVE)},
            {"UserId ", VxTools::GetPlayerPrefsString(VxAccountManager::staticSaveKey_UserID)},
            {"UserType ", VxTools::GetPlayerPrefsInt(VxAccountManager::staticSaveKey_UserType)},
            {"AppVersion ", ""},
            {"SDKVersion ", VxNativeInterface::SDKVersion}};
}

void VxDebugMenu::OnFrame() {
    if (App<Input>().WentDown()) OnPointerDown(App<Input>().PointerPosition());
}

void VxDebugMenu::OnPointerDown(Vec2 screenPoint) {
    if (!corner.Contains({std::trunc(screenPoint.x), std::trunc(screenPoint.y)})) {
        clickCount = 0;
        VxDebugger::LogDebug("Out Area");
        return;
    }
    VxDebugger::LogDebug("In Area:" + ToText(++clickCount));
    if (clickCount < tapsToOpen) return;
    clickCount = 0;
    if (!VxOtherConfigs::IsDebugLog()) return;
    VxDebugView::Instance().Show({{"Base Info", GetBasicInfoDic()},
                                  {"Online Info", OnlineDic},
                                  {"SDK Info", SdkDic},
                                  {"SDKConfig Info", SdkConfigDic}});
}

}  // namespace ember
