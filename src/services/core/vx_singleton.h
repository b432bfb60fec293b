#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace ember {

/// A component of which there is one. It is made on first access and outlives every scene.
template <class T>
class VxSingleton : public Component {
public:
    static T& Instance() {
        Ref<T>& instance = App<Slot>()._instance;
        if (!instance.IsAlive()) instance = App<Scene>().Find<T>();
        if (!instance.IsAlive()) instance = Create();
        return *instance;
    }

protected:
    /// `Instance` already finds the component from here.
    virtual void OnInstanceCreate() {}

private:
    struct Slot {
        Ref<T> _instance;
    };

    static T& Create() {
        Node& node = App<Scene>().Root().AddChild(TypeName(typeid(T)));
        node.KeepAcrossScenes();
        return node.Add<T>();
    }

    void OnCreate() final { OnInstanceCreate(); }
};

}  // namespace ember
