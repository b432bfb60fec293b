/*
 * Imitates the few Java classes that the game reaches through the bridge, each as a table from
 * member names to functions. `FindClass` gives a class whose "getInstance" leads to the object
 * with the real members, and `CurrentActivity` gives the activity directly. The functions keep no
 * state: they pass requests to `NativeLayer` or read the settings and the deployment. Unknown
 * classes and members throw a `JavaError` named after the Java error.
 */
#include <functional>
#include <map>

#include "engine/core/lifetime.h"
#include "platform/deployment.h"
#include "platform/device/java_bridge.h"
#include "platform/sandbox/device/phone.h"
#include "platform/sandbox/native/native_layer.h"
#include "platform/sandbox/settings.h"

namespace ember::sandbox {
namespace {

using namespace platform;
using Arguments = const JavaArguments&;

/// A Java object given as a table of its members. A field is a member without arguments.
class TableObject final : public JavaObject {
public:
    using Members = std::map<std::string_view, std::function<JavaValue(Arguments)>>;

    // The class name is copied, but the member names are only views, so they must point to text
    // that outlives the object, as the literals in this file do.
    TableObject(std::string_view className, Members members) : className(className), members(std::move(members)) {}

    std::string_view ClassName() const override { return className; }
    JavaValue Call(std::string_view method, Arguments arguments) override {
        const auto found = members.find(method);
        if (found == members.end()) throw JavaError("NoSuchMethodError: " + std::string(method));
        return found->second(arguments);
    }
    // A field's function gets an empty argument list, so it must not read any.
    JavaValue Field(std::string_view name) override { return Call(name, {}); }

private:
    std::string className;
    Members members;
};

JavaRef MakeObject(std::string_view className, TableObject::Members members) {
    return std::make_shared<TableObject>(className, std::move(members));
}

/// A class whose static "getInstance" gives an object with these members.
JavaRef MakeSingleton(std::string_view className, TableObject::Members members) {
    // The instance is made here, once, and shared by each "getInstance" call on this class object.
    // Another `FindClass` makes another instance, which does no harm as long as the members keep
    // no state.
    const auto getInstance = [instance = MakeObject(className, std::move(members))](Arguments) { return instance; };
    return MakeObject(className, {{"getInstance", getInstance}});
}

JavaValue InitProxy(Arguments arguments) {
    // The argument is the object whose "callback" method later receives the replies.
    App<NativeLayer>().Init(JavaCast<JavaRef>(arguments.at(0)));
    return {};
}

JavaValue CallProxy(Arguments arguments) {
    // Takes the request code and its payload. What it returns is only the immediate result;
    // replies come separately, through the object given to "init".
    return App<NativeLayer>().Call(JavaCast<int>(arguments.at(0)), JavaCast<std::string>(arguments.at(1)));
}

JavaValue CheckPlayServices(Arguments) {
    return App<Settings>()["device"]["playServices"].Int();
}
JavaValue GetPackageName(Arguments) {
    return App<Deployment>().bundleId;
}

JavaValue GetPackageInfo(Arguments) {
    return MakeObject("android.content.pm.PackageInfo",
                      {{"versionCode", [](Arguments) { return App<Deployment>().versionCode; }}});
}

JavaValue GetPackageManager(Arguments) {
    // The arguments of "getPackageInfo" are ignored, so whichever package is asked about, the
    // answer is this app's version.
    return MakeObject("android.content.pm.PackageManager", {{"getPackageInfo", GetPackageInfo}});
}

class DesktopJavaBridge final : public JavaBridge {
public:
    JavaRef FindClass(std::string_view name) override {
        // With "present" off, the name matches nothing here and ends in the exception below, just
        // as if the library were not in the build.
        if (name == "com.vx.sdk.VxUnityProxy" && App<Settings>()["native"]["present"].Bool()) {
            return MakeSingleton(name, {{"init", InitProxy}, {"unityCallAndroid", CallProxy}});
        }
        if (name == "com.google.android.gms.common.GoogleApiAvailability") {
            return MakeSingleton(name, {{"isGooglePlayServicesAvailable", CheckPlayServices}});
        }
        throw JavaError("ClassNotFoundException: " + std::string(name));
    }

    JavaRef CurrentActivity() override {
        return MakeObject("android.app.Activity",
                          {{"getPackageName", GetPackageName}, {"getPackageManager", GetPackageManager}});
    }
};

}  // namespace

void InstallJavaBridge() {
    Provide<JavaBridge>(std::make_unique<DesktopJavaBridge>());
}

}  // namespace ember::sandbox
