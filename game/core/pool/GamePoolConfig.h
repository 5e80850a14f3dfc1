#pragma once

#include <string>
#include <utility>

namespace Game {

// One poolable template of the game pool. Templates are the content's named builders, so `item` is
// the template's name.
class GamePoolConfig {
public:
    GamePoolConfig() = default;
    GamePoolConfig(std::string item, bool keepAcrossScenes, int preWarm = 0)
        : _keepAcrossScenes(keepAcrossScenes), _preWarm(preWarm), _item(std::move(item)) {}

    // Copies survive scene loads, and so does the pool of released copies.
    bool keepAcrossScenes() const { return _keepAcrossScenes; }
    const std::string& item() const { return _item; }
    // Released copies a battle finds ready (GamePool::PreWarmConfigured): for what is wanted in
    // bursts, such as damage numbers.
    int preWarm() const { return _preWarm; }

    template <class V>
    void Fields(V& v) {
        v("_keepAcrossScenes", _keepAcrossScenes);
        v("_item", _item);
        v("_preWarm", _preWarm);
    }

private:
    bool _keepAcrossScenes = false;
    int _preWarm = 0;
    std::string _item;
};

}  // namespace Game
