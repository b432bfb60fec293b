/*
 * Puts the engine test on a scripted sandbox and gives tests their means of steering it and
 * looking at it. The constructor and each restart run the same installation, so a new run has its
 * components, sandbox and request recorder again. Tests lay settings over the sandbox, start the
 * package, press buttons in the scene, and then read what was recorded. Reading a service's
 * records takes them away, so each look sees only what came since the last one.
 */
#include "services/services_test.h"

#include "engine/input/input.h"
#include "engine/package/built_in_content.h"
#include "engine/scene/component_types.h"
#include "engine/storage/files.h"
#include "platform/deployment.h"
#include "platform/sandbox/sandbox.h"
#include "platform/sandbox/settings.h"

namespace ember {

ServicesTest::ServicesTest() {
    InstallSandbox(true);
}

void ServicesTest::Restart(bool scripted) {
    EngineTest::Restart();
    InstallSandbox(scripted);
}

void ServicesTest::InstallSandbox(bool scripted) {
    MountBuiltInContent();
    sandbox::AddSandboxComponents(App<ComponentTypes>());
    sandbox::Install({.scripted = scripted});
    // Nothing listens there, so a development server that happens to be running is left alone.
    App<Deployment>().serverUrl = "http://127.0.0.1:1";
    requests.clear();
    // A test that assigns its own handler here replaces this recorder, and Requests() then gains
    // nothing until the next installation.
    App<sandbox::NativeLayer>().onRequest = [this](const auto& request) { requests.push_back(request); };
}

void ServicesTest::Configure(std::string_view json) {
    App<sandbox::Settings>().Apply(json);
}

void ServicesTest::StartSdk() {
    Configure(R"({"remoteConfig": {"VX_ENABLE_LOG": "1", "Adjust_Get": null}, "ads": {"startFails": true}})");
    Sdk().InitializeSdk();
    Play(1);
}

void ServicesTest::ShipOnly(const std::vector<std::pair<std::string, std::string>>& files) {
    // Each call writes to a folder of its own, assets1 and then assets2, so no file of an earlier
    // shipment stays visible.
    const std::string folder = dataFolder.Path() + "/assets" + ToText(++shipments);
    for (const auto& [path, bytes] : files) ASSERT_TRUE(WriteFile(folder + "/" + path, bytes));
    App<Folders>().assets = folder;
}

void ServicesTest::Tap(std::string_view path) {
    // A failed assertion returns here, before the lookup below could dereference null.
    ASSERT_TRUE(Shown(path)) << path;
    Input::Click(*App<Scene>().Root().Find(path));
}

bool ServicesTest::Shown(std::string_view path) {
    const Node* node = App<Scene>().Root().Find(path);
    return node && node->IsActive();
}

ServicesTest::Texts ServicesTest::Requests(int code) const {
    Texts payloads;
    for (const auto& request : requests) {
        if (request.code == code) payloads.push_back(request.data);
    }
    return payloads;
}

std::vector<Json> ServicesTest::TakeEvents(Service service, std::string_view call) {
    std::vector<Json> records = App<sandbox::Records>().Take(service);
    // Take has already removed the records of every kind, so those with another call are lost to
    // later looks as well.
    std::erase_if(records, [&](const Json& record) { return record["call"].Text() != call; });
    return records;
}

ServicesTest::Texts ServicesTest::TakeEventNames(Service service, std::string_view prefix) {
    Texts names;
    for (const Json& event : TakeEvents(service)) {
        if (event["name"].Text().starts_with(prefix)) names.push_back(event["name"].Text());
    }
    return names;
}

}  // namespace ember
