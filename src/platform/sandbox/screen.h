#pragma once

#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace ember::sandbox {

/// Takes the phone's own screen `T` away, if it is showing.
template <class T>
void CloseScreen() {
    if (T* showing = App<Scene>().Find<T>()) showing->Destroy();
}

/// Shows one of the phone's own screens over whatever scene is in play, in place of an earlier one of its kind.
template <class T>
T& OpenScreen(std::string_view templateName) {
    CloseScreen<T>();
    T& screen = *Template::Find(templateName).Instantiate<T>(App<Scene>().Root());
    screen.GetNode().KeepAcrossScenes();
    return screen;
}

}  // namespace ember::sandbox
