#pragma once

#include <optional>
#include <vector>

#include "framework/data/QDataBlock.h"
#include "framework/data/QValue.h"
#include "game/core/types/CharacterData.h"

namespace Game {

// The player's board: one entry per slot in slot order, empty for an empty slot. The board writes it
// and saves the block after every change.
class DataField final : public Quorix::Framework::QDataBlock<DataField> {
public:
    using Slots = std::vector<std::optional<CharacterData>>;

    static const Slots& data() { return instance()._data; }
    // Copied into the block's list, which keeps its storage from save to save.
    static void SetData(const Slots& slots) { instance()._data = slots; }
    // Occupied slots at the last save; 0 again after every load.
    static Quorix::Framework::QValue<int>& count() { return instance()._count; }

    template <class V>
    void Fields(V& v) {
        v("_data", _data);
        v("_count", _count);
    }

protected:
    // Recounts nothing until the next save; an entry that is no player unit (a boss, a negative
    // level) becomes an empty slot.
    void Init() override;

private:
    Slots _data;
    Quorix::Framework::QValue<int> _count{0};
};

}  // namespace Game
