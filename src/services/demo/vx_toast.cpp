#include "services/demo/vx_toast.h"

#include "engine/core/lifetime.h"

namespace ember {
namespace {

struct Statics {
    Ref<VxToast> instance;
};

}  // namespace

void VxToast::OnCreate() {
    Ref<VxToast>& instance = App<Statics>().instance;
    if (instance.IsAlive()) {
        Destroy();
    } else {
        instance = this;
    }
}

void VxToast::ShowToast(const std::string& message) {
    const Ref<VxToast> instance = App<Statics>().instance;
    if (!instance.IsAlive()) return;
    instance->SetActive(true);
    instance->StartRoutine(instance->Show(message));
}

Routine VxToast::Show(std::string message) {
    toastText->SetText(std::move(message));
    co_await Seconds(ToastDuration);
    SetActive(false);
}

}  // namespace ember
