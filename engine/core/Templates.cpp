/*
 * Keeps named builder functions in one map and runs the chosen one on a newly created GameObject
 * for each Instantiate call. An unknown name creates nothing.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
// A function-local static is built on first use, so registrations made during static
// initialisation find it ready; std::less<> lets find() take a string_view without building a
// string.
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> registry;
    return registry;
}
}  // namespace

void Templates::Register(std::string name, Builder builder) { Registry()[std::move(name)] = std::move(builder); }

bool Templates::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

GameObject* Templates::Instantiate(std::string_view name, Transform* parent, bool worldPositionStays) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("Templates: no template named '" + std::string(name) + "'");
        return nullptr;
    }
    GameObject* root = GameObject::Create(std::string(name));
    // The hold spans both the builder and SetParent, so Release comes when the tree is already in
    // its place.
    root->Hold();
    it->second(*root);
    if (parent) root->transform()->SetParent(parent, worldPositionStays);
    root->Release();
    return root;
}

void Templates::Clear() { Registry().clear(); }

}  // namespace Engine
