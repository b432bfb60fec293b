#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace ember {

/// A component of which the run has one, made on first use on a node of its own that is kept across scenes.
/// One that is placed in a scene by hand does not become the instance.
template <class T>
class D_MonoSingleton : public Component {
public:
    static T& Instance() {
        Ref<T>& instance = App<Stored>().instance;
        if (!instance) {
            Node& node = App<Scene>().Root().AddChild("MonoSingleton:" + TypeName(typeid(T)));
            node.KeepAcrossScenes();
            // Hidden until it is stored, so that `Initialize` can reach it.
            node.SetActive(false);
            instance = node.Add<T>();
            node.SetActive(true);
        }
        return *instance;
    }

    virtual void Initialize() {}
    virtual void Dispose() {}

private:
    struct Stored {
        Ref<T> instance;
    };

    void OnCreate() final { Initialize(); }
    void OnDestroy() final {
        App<Stored>().instance = nullptr;
        Dispose();
    }
};

}  // namespace ember
