#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"
#include "framework/core/CachedComponent.h"

namespace Game {

class Character;
class CharacterTemplate;
class GamePoolItem;

// One cell of the board. It holds at most one unit as its child, standing on the cell's centre.
class FieldSlot final : public Quorix::Framework::CachedComponent {
public:
    FieldSlot(bool isPlayer, std::string vfxMergeHint)
        : _isPlayer(isPlayer), _vfxMergeHint(std::move(vfxMergeHint)) {}

    bool isPlayer() const { return _isPlayer; }
    Character* character() const { return _character.get(); }

    // Takes the unit onto the cell: parented at the centre, drawn at the depth of the cell's height
    // (lower cells in front), on this grid's side. Nothing for a null unit.
    void SetCharacter(Character* unit);
    // Forgets the unit, which also leaves the battle roster's player list; the unit object itself is
    // left as it is.
    void UnsetCharacter();
    // A copy of the pool item, placed on the cell; nullptr when the item yields no unit.
    Character* SpawnCharacter(std::string_view item);
    Character* SpawnCharacter(const CharacterTemplate& unit);

    // Room for `units` more units as children, so taking them on builds no list: an enemy cell keeps
    // the units that walked off it, and the young born where they fell, until the pool hands them out
    // elsewhere.
    void ReserveUnits(int units);

    // Shows or hides the merge-hint effect on the cell.
    void SetMergeHintEnabled(bool enabled);

protected:
    void Awake() override;
    void OnDestroy() override { SetMergeHintEnabled(false); }

private:
    bool _isPlayer;
    std::string _vfxMergeHint;
    Engine::Ref<Character> _character;
    Engine::Ref<GamePoolItem> _objMergeHint;
};

}  // namespace Game
