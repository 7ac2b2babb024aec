#pragma once

#include "engine/core/Statics.h"
#include "engine/scene/Scene.h"
#include "framework/core/BaseComponent.h"
#include "framework/utilities/TypeName.h"

namespace Korvel {

/// The base of a component T that exists once and survives scene loads.
template <class T>
class SingletonComponent : public BaseComponent {
public:
    /// Finds the T in the scene, or makes one. Null once it was destroyed, so that shutting down makes no new one.
    static Ref<T> Instance() {
        if (_state->ApplicationIsQuitting)
            return nullptr;
        if (!_state->Instance) {
            auto found = Scene::Root().GetAllInChildren<T>();
            if (found.empty())
                found.push_back(Scene::Root().AddChild("(singleton) " + FullTypeName(typeid(T)))->template Add<T>());
            _state->Instance = found.front();
            if (found.size() == 1)
                Scene::Current().KeepAcrossLoads(found.front()->GetNode());
        }
        return _state->Instance;
    }

protected:
    void OnDestroy() override {
        BaseComponent::OnDestroy();
        _state->ApplicationIsQuitting = true;
    }

private:
    struct State {
        Ref<T> Instance;
        bool ApplicationIsQuitting = false;
    };

    static inline Static<State> _state;
};

} // namespace Korvel
