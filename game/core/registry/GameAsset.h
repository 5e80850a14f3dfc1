#pragma once

#include "engine/core/Engine.h"
#include "framework/singleton/AssetSingleton.h"

namespace Game {

// Base of the game's settings assets. The getters read asset(): the loaded file, or, when the file is
// missing or malformed, the class defaults, so a broken build plays on default tuning instead of
// crashing. The loader logs that error once per world, naming the file; start-up validation stops a
// release build long before.
template <class T>
class GameAsset : public Quorix::Framework::AssetSingleton<T> {
public:
    static const T& asset() {
        if (!s_asset) s_asset = Resolve();
        return *s_asset;
    }

protected:
    GameAsset() = default;

private:
    static const T* Resolve() {
        // A torn-down world looks again, as the next process would.
        static const bool s_hooked = [] {
            Engine::Engine::AddShutdownHook([] { s_asset = nullptr; });
            return true;
        }();
        (void)s_hooked;
        if (const T* loaded = Quorix::Framework::AssetSingleton<T>::instance()) return loaded;
        static const T s_defaults;
        return &s_defaults;
    }

    static inline const T* s_asset = nullptr;
};

}  // namespace Game
