#include "services/native/vx_native_interface.h"

#include "services/native/vx_native_interface_android.h"

namespace ember {

IVxNative& VxNativeInterface::Instance() {
    if (IVxNative* held = FindApp<IVxNative>()) return *held;
    return Provide<IVxNative>(std::make_unique<VxNativeInterfaceAndroid>());
}

}  // namespace ember
