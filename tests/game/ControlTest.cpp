/*
 * Drives simulated touches through the input path and checks what the touch surface and Control
 * report, plus the pacing of hit vibrations. A logging component subscribes to both senders:
 * surface events become words in order, Control events become world points. Tests make a gesture
 * with the fixture's helpers and compare the two lists afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlFixture.h"
#include "engine/core/Time.h"
#include "framework/events/StaticBus.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/field/input/VibrationManager.h"
#include "platform/haptics/Haptics.h"

using namespace Game;
using Engine::PointerEventData;
using Engine::Vector3;

namespace {

// Listens to the surface and to Control, noting what each hands on.
class InputLog final : public Engine::Component {
public:
    std::vector<std::string> lines;
    std::vector<Vector3> points;

    void Listen(UITouchDetector& detector, Control& control) {
        detector.eventPointerDown.Subscribe(this, &InputLog::Down);
        detector.eventPointerUp.Subscribe(this, &InputLog::UpEvent);
        detector.eventPointerClick.Subscribe(this, &InputLog::Click);
        detector.eventBeginDrag.Subscribe(this, &InputLog::Begin);
        detector.eventDrag.Subscribe(this, &InputLog::Drag);
        detector.eventEndDrag.Subscribe(this, &InputLog::End);
        // The three Control events feed one list, so a tap adds two points, one for down and one
        // for up, and drag events add theirs in between.
        control.eventPointerDown.Subscribe(this, &InputLog::Point);
        control.eventDrag.Subscribe(this, &InputLog::Point);
        control.eventPointerUp.Subscribe(this, &InputLog::Point);
    }

private:
    void Down(PointerEventData&) { lines.push_back("down"); }
    void UpEvent(PointerEventData&) { lines.push_back("up"); }
    void Click(PointerEventData&) { lines.push_back("click"); }
    void Begin(PointerEventData&) { lines.push_back("begin"); }
    void Drag(PointerEventData&) {
        // A run of drag events collapses into one entry, so the expected list does not depend on
        // how many steps MoveTo takes.
        if (lines.empty() || lines.back() != "drag") lines.push_back("drag");
    }
    void End(PointerEventData&) { lines.push_back("end"); }
    void Point(Vector3 p) { points.push_back(p); }
};

class ControlInputTest : public ControlTest {
protected:
    InputLog* log = nullptr;

    void SetUp() override {
        // The base setup goes first because it creates the detector and control that the log
        // subscribes to.
        ControlTest::SetUp();
        log = Engine::GameObject::Create("InputLog")->AddComponent<InputLog>();
        log->Listen(*detector, *control);
    }
};

TEST_F(ControlInputTest, ATapClicksButADragEndsWithoutAClick) {
    const Vector3 a = PlayerSlotPosition(6), b = PlayerSlotPosition(8);
    Down(a);
    Up(a);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"down", "up", "click"}));
    log->lines.clear();
    Down(a);
    MoveTo(a, b);
    EXPECT_TRUE(detector->isDragging());
    Up(b);
    EXPECT_FALSE(detector->isDragging());
    // Up is reported before end, and no click follows once the finger has dragged.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
}

TEST_F(ControlInputTest, PointsArriveOnTheBoardPlaneWhereTheFingerIs) {
    // Off the slot's centre, so a point snapped to the slot would fail; the 1e-3 tolerance below
    // is a tenth of a pixel at 100 pixels per unit.
    const Vector3 a = PlayerSlotPosition(3) + Vector3{0.25f, -0.4f, 0.f};
    Down(a);
    Up(a);
    ASSERT_EQ(log->points.size(), 2u);
    for (const Vector3& p : log->points) {
        EXPECT_NEAR(p.x, a.x, 1e-3f);
        EXPECT_NEAR(p.y, a.y, 1e-3f);
        EXPECT_EQ(p.z, 0.f) << "the camera's depth is not the board's";
    }
}

TEST_F(ControlInputTest, TheBattleSwitchesTheSurfaceOffForTheRestOfTheScene) {
    // The surface is already working when the event is posted, so the empty lists below show that
    // the event itself silences it.
    Quorix::Framework::StaticBus<EventBattleInit>::Post(EventBattleInit{});
    Down(PlayerSlotPosition(0));
    Up(PlayerSlotPosition(0));
    EXPECT_TRUE(log->lines.empty());
    EXPECT_TRUE(log->points.empty());
}

TEST_F(ControlTest, HitVibrationsComeAtMostOncePerHitRate) {
    // The shipped rate is 0.2 s; the last hit pulse is taken to be at time 0 at start.
    Engine::Engine::Advance(0.5f);
    const int start = Platform::Haptics::impulseCount();
    VibrationManager::PlayHit();
    Engine::Engine::Advance(0.1f);
    VibrationManager::PlayHit();
    EXPECT_EQ(Platform::Haptics::impulseCount(), start + 1) << "two hits within 0.2 s";
    // Now 0.1 + 0.15 = 0.25 s have passed since the pulse that played but only 0.15 s since the
    // refused one, so this hit passes only if a refused hit does not restart the wait.
    Engine::Engine::Advance(0.15f);
    VibrationManager::PlayHit();
    EXPECT_EQ(Platform::Haptics::impulseCount(), start + 2);
    VibrationManager::PlayPickUpCharacter();
    VibrationManager::PlayPutDownCharacter();
    EXPECT_EQ(Platform::Haptics::impulseCount(), start + 4) << "drag pulses are never paced";
}

}  // namespace
