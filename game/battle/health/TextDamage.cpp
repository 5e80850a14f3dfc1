/*
 * Fills in a damage label and plays its fade and rise. Each use sets size, text and colour first,
 * then restarts one sequence that is built on first need and kept. The sequence ends by
 * deactivating this object, and its alpha steps change only the colour's alpha, so the side's
 * colour set for this use survives.
 */
#include "game/battle/health/TextDamage.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/format/UtilsNumber.h"
#include "game/core/registry/FactoryConfig.h"

namespace Game {

void TextDamage::Construct(float damage, bool isPlayer) {
    Engine::TextLabel* text = _text.get();
    if (!text) return;
    const Engine::Vector2 size = FactoryConfig::textDamageFontSize();
    const Engine::Vector2 amount = FactoryConfig::textDamageFontAmount();
    // Maps the damage onto the font range: with amounts 10 to 110, a damage of 60 gives t = 0.5,
    // the midway size. Damage outside the range is clamped, and equal amounts would divide by
    // zero, so they give size.x.
    const float t = amount.x == amount.y ? 0.f : Engine::Mathf::Clamp01((damage - amount.x) / (amount.y - amount.x));
    text->SetSize(Engine::Mathf::Lerp(size.x, size.y, t));
    std::string label(1, '-');
    label += UtilsNumber::Format(damage);
    text->SetText(std::move(label));
    Engine::Color color = isPlayer ? FactoryConfig::textDamagePlayerColor() : FactoryConfig::textDamageEnemyColor();
    // The label starts transparent, so it does not flash at full alpha before the fade in.
    color.a = 0.f;
    text->SetColor(color);
    if (!_sequence.IsActive()) BuildSequence();
    _sequence.Restart();
}

void TextDamage::SetAlpha(float alpha) {
    if (Engine::TextLabel* text = _text.get()) {
        Engine::Color color = text->color();
        color.a = alpha;
        text->SetColor(color);
    }
}

// Relies on Construct having returned early for a null label, since the label's transform is
// dereferenced here.
void TextDamage::BuildSequence() {
    Engine::TextLabel* text = _text.get();
    auto alpha = [this] {
        const Engine::TextLabel* label = _text.get();
        return label ? label->color().a : 0.f;
    };
    auto setAlpha = [this](float a) { SetAlpha(a); };
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Append(Engine::Tweens::To(alpha, setAlpha, 1.f, FactoryConfig::textDamageFadeInDuration())
                         .SetEase(FactoryConfig::textDamageFadeInEase()))
        .Join(Engine::TransformTweens::LocalMoveY(*text->transform(), FactoryConfig::textDamageFloatHeight(),
                                                  FactoryConfig::textDamageFloatDuration())
                  .SetEase(FactoryConfig::textDamageFloatEase()))
        .AppendInterval(FactoryConfig::textDamageFadeOutDelay())
        .Append(Engine::Tweens::To(alpha, setAlpha, 0.f, FactoryConfig::textDamageFadeOutDuration()))
        .AppendCallback([this] { cachedGameObject()->SetActive(false); })
        .SetAutoKill(false)
        .SetLink(*this);
}

}  // namespace Game
