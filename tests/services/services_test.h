#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sandbox/native/native_layer.h"
#include "support/engine_test.h"

namespace ember {

class VxSDKManager;

/// An engine with the services package on a scripted sandbox, and the shipped configuration.
class ServicesTest : public EngineTest {
protected:
    ServicesTest();

    /// Ends the run and starts another on the same files, with the shipped sandbox settings.
    void Restart();
    /// Lays JSON over the sandbox's settings.
    static void Configure(std::string_view json);
    static VxSDKManager& Sdk();
    /// Initialises the package, and plays until every service has answered.
    void StartSdk();

    /// Presses the showing button with this path of ids, such as "SandboxStore/buyBtn".
    void Tap(std::string_view path);
    /// The payloads that the native layer has been sent under this code.
    std::vector<std::string> Requests(int code) const;

private:
    void InstallSandbox();

    std::vector<sandbox::NativeLayer::Request> requests;
};

}  // namespace ember
