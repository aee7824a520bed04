#pragma once
#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

namespace game {

/// One class-wide instance of a drag-mode manager T (T derives from Singleton<T>). The first one
/// created keeps the place; a second one is reported and left unregistered.
template <class T> class Singleton : public engine::Component {
public:
    static engine::Ref<T> instance;
    static T* Instance() { return instance.get(); }
    static bool IsInitialized() { return bool(instance); }

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (instance && instance.get() != self) {
            engine::Log::Error("[Singleton] Trying to instantiate a second instance of a singleton class");
            return;
        }
        instance = self;
    }
    void OnDestroy() override {
        if (instance.get() == static_cast<T*>(this)) instance = nullptr;
    }
};

template <class T> engine::Ref<T> Singleton<T>::instance;

} // namespace game
