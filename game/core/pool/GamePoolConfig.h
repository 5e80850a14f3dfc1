#pragma once

#include <string>
#include <utility>

namespace Game {

// One poolable template of the game pool. Templates are the content's named builders, so `item` is
// the template's name.
class GamePoolConfig {
public:
    GamePoolConfig() = default;
    GamePoolConfig(std::string item, bool keepAcrossScenes)
        : _keepAcrossScenes(keepAcrossScenes), _item(std::move(item)) {}

    // Copies survive scene loads, and so does the pool of released copies.
    bool keepAcrossScenes() const { return _keepAcrossScenes; }
    const std::string& item() const { return _item; }

    template <class V>
    void Fields(V& v) {
        v("_keepAcrossScenes", _keepAcrossScenes);
        v("_item", _item);
    }

private:
    bool _keepAcrossScenes = false;
    std::string _item;
};

}  // namespace Game
