/*
 * Runs the needle over the multiplier segments and reports the multiplier under it. Start counts
 * the labels below the root, sets up an endless turn and begins it at a random point. Each tween
 * update turns the needle's z angle into a segment, moves the highlight and raises the multiplier.
 * Stop kills the turn but leaves the needle in place, so GetCurrentMultiple keeps giving the same
 * result. ArrangeSplitMultiple writes the labels through the same index lookup, so label and
 * payout agree.
 */
#include "game/economy/result/BattleResultSpinWheel.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/graphics/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioScript.h"
#include "framework/audio/FactoryAudio.h"

namespace Game {
namespace {

constexpr Engine::Color kTopColor{1.f, 0.92156863f, 0.015686275f, 1.f};
constexpr float kTopRadius = 115.f;
constexpr float kRadius = 100.f;
constexpr int kTopFontSize = 48;
constexpr int kFontSize = 42;

// "x2" for 2, "x1.5" for 1.5: the shortest text that reads back as the same number.
std::string MultipleText(float multiple) {
    // The shortest text of a float is well under 32 characters, so the conversion cannot run out
    // of room and its error code is not read.
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, multiple);
    std::string text = "x";
    text.append(digits, result.ptr);
    return text;
}

}  // namespace

int BattleResultSpinWheel::SplitIndex(float angle, float splitAngle, int count) {
    if (count <= 0 || splitAngle <= 0.f) return 0;
    // Floor of the shifted angle puts a boundary (22.5 on an 8-segment wheel) in the segment after
    // it, so 22.5 already selects segment 1 and 337.5 already wraps.
    const int index = int(std::floor((angle + splitAngle * 0.5f) / splitAngle));
    // On 8 segments, 100 degrees gives 122.5 / 45 = 2.72, segment 2; 350 gives 372.5 / 45 = 8.28,
    // floored to 8, which is past the last and becomes 0.
    return index >= count || index < 0 ? 0 : index;
}

void BattleResultSpinWheel::Start() {
    Engine::Transform* root = _splitMultipleRoot.get();
    Engine::Transform* pointer = _pointer.get();
    _splitCount = root ? root->childCount() : 0;
    if (!pointer || _splitCount == 0) {
        Engine::Log::Error("BattleResultSpinWheel: '" + name() + "' has no needle or no segments");
        return;
    }
    _splitAngle = 360.f / float(_splitCount);
    _tweenSpin.Kill();
    _tweenSpin = Engine::TransformTweens::LocalRotate(*pointer, {0.f, 0.f, -360.f}, _spinDuration,
                                                      Engine::RotateMode::FastBeyond360)
                     .SetEase(Engine::Ease::Linear)
                     .SetLoops(-1, Engine::LoopType::Restart)
                     .SetUpdate(true)
                     .OnUpdate([this] { TweenSpin_OnUpdate(); })
                     .OnKill([self = Engine::Ref<BattleResultSpinWheel>(this)] {
                         if (BattleResultSpinWheel* live = self.get()) live->StopSound();
                     });
    _asSpin = Quorix::Framework::AudioManager::Play(Quorix::Framework::FactoryAudio::battleResultSpin(), true);
    // A random value of 0.25 with a 2-second turn starts 0.5 seconds in, a quarter turn round.
    _tweenSpin.Goto(Engine::Random::value() * _spinDuration, true);
}

void BattleResultSpinWheel::OnDestroy() {
    // The tween loops without end and its update callback holds this object, so it must be killed
    // before the wheel goes.
    Stop();
}

void BattleResultSpinWheel::TweenSpin_OnUpdate() {
    eventMultipleChanged.Invoke(MultipleAt(GetSplitIndex()));
}

int BattleResultSpinWheel::GetSplitIndex() {
    const Engine::Transform* pointer = _pointer.get();
    if (!pointer || _splitCount == 0) return 0;
    const int index = SplitIndex(pointer->localEulerAngles().z, _splitAngle, _splitCount);
    // Reading the index is also what moves the highlight: segment 3 of 8 puts it at 135 degrees.
    if (Engine::Transform* highlight = _highlight.get())
        highlight->SetLocalEulerAngles({0.f, 0.f, _splitAngle * float(index)});
    return index;
}

float BattleResultSpinWheel::GetCurrentMultiple() {
    return MultipleAt(GetSplitIndex());
}

float BattleResultSpinWheel::MultipleAt(int index) const {
    if (_splitMultiple.empty()) return 1.f;
    const int last = int(_splitMultiple.size()) - 1;
    // Out-of-range indices are clamped: with 8 labels but 5 multipliers, labels 5 to 7 repeat the
    // fifth.
    return _splitMultiple[std::size_t(index < 0 ? 0 : index > last ? last : index)];
}

void BattleResultSpinWheel::Stop() {
    _tweenSpin.Kill();
    // Also here: a wheel being destroyed no longer hears its tween's kill.
    StopSound();
}

void BattleResultSpinWheel::StopSound() {
    if (Quorix::Framework::AudioScript* sound = _asSpin.get()) sound->Stop();
    // Stop can get here twice, through the tween's kill and directly; the cleared reference makes
    // the second pass do nothing.
    _asSpin.Reset();
}

void BattleResultSpinWheel::ArrangeSplitMultiple() {
    Engine::Transform* root = _splitMultipleRoot.get();
    if (!root) return;
    const int count = root->childCount();
    for (int i = 0; i < count; ++i) {
        Engine::Transform* child = root->GetChild(i);
        const float multiple = MultipleAt(i);
        const bool isTop = multiple == s_topMultiple;
        // Counter-clockwise from the top, as the needle's angle counts.
        const float angle = Engine::Mathf::Deg2Rad * (360.f / float(count)) * float(i);
        const float radius = isTop ? kTopRadius : kRadius;
        // The negated sine makes the angle run counter-clockwise: label 2 of 8 is at 90 degrees,
        // so an ordinary one lands at (-100, 0), left of the centre.
        child->SetLocalPosition({-std::sin(angle) * radius, std::cos(angle) * radius, 0.f});
        if (auto* text = child->gameObject()->GetComponent<Engine::Text>()) {
            text->SetText(MultipleText(multiple));
            text->SetColor(isTop ? kTopColor : Engine::Color::white());
            text->SetFontSize(isTop ? kTopFontSize : kFontSize);
        }
    }
}

}  // namespace Game
