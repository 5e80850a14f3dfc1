/*
 * Supplies the colour-specific parts of a graphic step. All four channels travel in one
 * TweenValue, so a single tween changes the colour and its alpha together, while speed-based
 * timing reduces the change to one number.
 */
#include "framework/sequence/step/AnimationSequenceStepGraphicColor.h"

#include <cmath>

#include "engine/tween/Tweens.h"

namespace Quorix::Framework {

Engine::TweenValue AnimationSequenceStepGraphicColor::Read(const Engine::Graphic& graphic) const {
    return Engine::TweenValue::Of(graphic.color());
}

void AnimationSequenceStepGraphicColor::Write(Engine::Graphic& graphic,
                                              const Engine::TweenValue& value) const {
    graphic.SetColor(value.As<Engine::Color>());
}

float AnimationSequenceStepGraphicColor::Distance(const Engine::TweenValue& from,
                                                  const Engine::TweenValue& to) const {
    // Opaque black sums to 1 and opaque white to 4, so going from one to the other measures 3 and
    // takes 2 seconds at a speed of 1.5.
    auto sum = [](const Engine::TweenValue& c) { return c.x + c.y + c.z + c.w; };
    return std::fabs(sum(to) - sum(from));
}

Engine::Tween AnimationSequenceStepGraphicColor::CreateTween(Engine::Graphic& graphic,
                                                             const Engine::TweenValue& from,
                                                             const Engine::TweenValue& to,
                                                             float duration) const {
    Engine::Graphic* g = &graphic;
    // Both ends are fixed here from the values read at build time, so the tween doesn't depend on
    // what later steps do to the graphic while the sequence is being built.
    return Engine::Tweens::To([g] { return g->color(); }, [g](Engine::Color color) { g->SetColor(color); },
                              to.As<Engine::Color>(), duration)
        .From(from.As<Engine::Color>(), false)
        .SetTarget(g)
        .SetLink(*g);
}

}  // namespace Quorix::Framework
