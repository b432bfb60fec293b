#include "services/demo/login_demo.h"

#include "services/core/vx_sdk_manager.h"

namespace ember {

void LoginDemo::OnStart() {
    withLoginScreenBtn->onClick.Add(this, [this] { view->OpenWithLoginScreen(true); });
    withoutLoginScreenBtn->onClick.Add(this, [this] { view->OpenWithLoginScreen(false); });
    VxSDKManager::Instance().InitializeSdk();
    view->OpenWithLoginScreen(true);
}

}  // namespace ember
