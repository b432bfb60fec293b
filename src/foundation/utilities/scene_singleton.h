#pragma once

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"

namespace ember {

/// A component that a scene places once. A second one destroys itself.
template <class T, bool outlivesScene>
class SceneSingleton : public Component {
public:
    /// Empty until one has been created, and again once it has gone.
    static Ref<T> Instance() { return App<Slot>().instance; }

protected:
    virtual void Initialize() {}

private:
    struct Slot {
        Ref<T> instance;
    };

    void OnCreate() final {
        if (Instance().IsAlive()) return Destroy();
        App<Slot>().instance = static_cast<T*>(this);
        if (outlivesScene) GetNode().KeepAcrossScenes();
        Initialize();
    }
};

template <class T>
using O_MonoSingleton = SceneSingleton<T, true>;
template <class T>
using S_MonoSingleton = SceneSingleton<T, false>;

}  // namespace ember
