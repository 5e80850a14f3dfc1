#pragma once

#include "engine/core/Ref.h"
#include "framework/scene/SceneLoader.h"

namespace Quorix::Framework {

// The one scene loader of the process, made from the configured overlay template on first use and
// kept across scene loads. Without a configured template (a logged error) nothing loads.
class SceneLoaderHelper {
public:
    SceneLoaderHelper() = delete;

    static void Load(int sceneIndex);
    static void Reload();
    // The loader once made, else nullptr.
    static SceneLoader* loader() { return _instance.get(); }

private:
    static bool LazyInit();

    static inline Engine::Ref<SceneLoader> _instance;
};

}  // namespace Quorix::Framework
