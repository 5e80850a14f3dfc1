#pragma once

#include "engine/core/Math.h"
#include "engine/input/CanvasScaling.h"

namespace Content {

// Where the board lies in the world (units, y up) and how its layers sort. The portrait camera
// frames both grids between the interface's strips; slots are 1.7 units apart, so a touch anywhere on the player's
// grid is within reach of its nearest slot while a touch beside the board is not.
class BoardLayout {
public:
    BoardLayout() = delete;

    static constexpr int s_columns = 5;
    static constexpr int s_playerRows = 3;
    static constexpr int s_enemyRows = 5;
    static constexpr float s_spacing = 1.7f;
    static constexpr float s_cellSize = 1.56f;
    // Centres of the two grids.
    static constexpr Engine::Vector2 s_enemyCenter{0.f, 3.4f};
    static constexpr Engine::Vector2 s_playerCenter{0.f, -5.1f};

    // The view leaves the top strip to the counters and the level, and the bottom to the spawn and
    // battle buttons above the banner ad's strip. Half the view height: 20.8 units tall, 11.7 wide in
    // a 9:16 window.
    static constexpr Engine::Vector3 s_cameraPosition{0.f, -0.9f, -10.f};
    static constexpr float s_orthographicSize = 10.4f;

    // The camera's views (world bounds fitted into the whole screen). At scene start the board is
    // framed with room for the interface's strips (in a 9:16 window exactly the view above); the
    // battle closes in on both grids, leaving room under the player's grid for the free booster
    // above the booster row, and the booster row above the banner; the end view steps back over them.
    static constexpr Engine::Rect s_boundsStart{-5.85f, -11.3f, 11.7f, 20.8f};
    static constexpr Engine::Rect s_boundsBattle{-5.4f, -13.2f, 10.8f, 19.2f};
    static constexpr Engine::Rect s_boundsBattleEnd{-5.6f, -11.6f, 11.2f, 19.9f};
    static constexpr float s_cameraMoveDuration = 0.5f;
    // Where the win celebration bursts: over the enemy half, where the last wave fell.
    static constexpr Engine::Vector3 s_celebration{0.f, 2.f, 0.f};

    // The drag lifts the unit above the finger, so the finger does not hide it.
    static constexpr Engine::Vector3 s_dragOffset{0.f, 0.7f, 0.f};

    // Sorting orders, back to front.
    static constexpr int s_orderBackground = -100;
    static constexpr int s_orderGrid = -90;
    static constexpr int s_orderMarker = -80;
    static constexpr int s_orderUnits = 0;
    static constexpr int s_orderEffects = 50;

    // The middle of the road between the two grids.
    static constexpr float RoadY() {
        return (s_enemyCenter.y - 2.f * s_spacing + s_playerCenter.y + s_spacing) / 2.f;
    }

    // How far above the canvas's centre world height `y` shows in the start view of a 9:16 window.
    static constexpr float StartCanvasOffset(float y) {
        return (y - s_cameraPosition.y) * Engine::CanvasScaling::kReferenceSize.y / (2.f * s_orthographicSize);
    }

    // Centre of player slot `index` (row-major from the top-left).
    static constexpr Engine::Vector3 PlayerSlot(int index) {
        const int row = index / s_columns, column = index % s_columns;
        return {s_playerCenter.x + (float(column) - 2.f) * s_spacing,
                s_playerCenter.y + (1.f - float(row)) * s_spacing, 0.f};
    }
};

}  // namespace Content
