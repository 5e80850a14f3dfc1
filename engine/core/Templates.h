#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class GameObject;
class Transform;

// Named builders of object trees. Content registers them; Instantiate builds a fresh tree whose
// components wake only once the whole tree exists, as copies of a prefab do.
class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;

    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    // The builder lays the root out in its own space; with worldPositionStays that placement is kept
    // in world space, otherwise it is taken relative to `parent`. nullptr (and a logged error) for an
    // unknown template.
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    static void Clear();
};

}  // namespace Engine
