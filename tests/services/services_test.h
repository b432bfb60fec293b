#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"
#include "platform/sandbox/analytics/records.h"
#include "platform/sandbox/native/native_layer.h"
#include "services/core/vx_sdk_manager.h"
#include "support/engine_test.h"

namespace ember {

/// An engine with the services package on a scripted sandbox, and the shipped configuration.
class ServicesTest : public EngineTest {
protected:
    using Service = sandbox::Service;
    using Texts = std::vector<std::string>;

    ServicesTest();

    /// Ends the run and starts another on the same files, with the shipped sandbox settings.
    void Restart(bool scripted = true);
    /// Lays JSON over the sandbox's settings.
    static void Configure(std::string_view json);
    static VxSDKManager& Sdk() { return VxSDKManager::Instance(); }
    /// Initialises the package with its log on, and plays until every service has answered.
    void StartSdk();

    /// From here on the run's assets are only these files, by their paths.
    void ShipOnly(const std::vector<std::pair<std::string, std::string>>& files);
    /// Presses the showing button with this path of ids, such as "SandboxStore/buyBtn".
    static void Tap(std::string_view path);
    static bool Shown(std::string_view path);
    /// The payloads that the native layer has been sent under this code.
    Texts Requests(int code) const;
    /// The service's records of one kind since the last look at it, each with its "time", "name" and "params".
    static std::vector<Json> TakeEvents(Service service = Service::Product, std::string_view call = "event");
    /// The names of those events that begin with `prefix`.
    static Texts TakeEventNames(Service service = Service::Product, std::string_view prefix = "");

private:
    void InstallSandbox(bool scripted);

    std::vector<sandbox::NativeLayer::Request> requests;
    int shipments = 0;
};

}  // namespace ember
