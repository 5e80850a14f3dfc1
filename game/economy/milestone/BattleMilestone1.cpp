/*
 * Turns a level index into a position in a repeating row and paints the marks and bar from it.
 * Start draws once; the wave variant reuses Position and Refresh.
 */
#include "game/economy/milestone/BattleMilestone1.h"

#include "engine/core/Log.h"
#include "game/economy/milestone/IBattleProgress.h"

namespace Game {

int BattleMilestone1::Position(int index, int count) {
    // The extra position is the full row: with 5 marks, index 4 highlights the last, 5 completes
    // all and 6 returns to 0.
    const int period = count + 1;
    const int p = index % period;
    // The C++ remainder keeps the dividend's sign, so -1 with 5 marks is shifted to 5.
    return p < 0 ? p + period : p;
}

void BattleMilestone1::Start() {
    if (const IBattleProgress* source = progress())
        Refresh(Position(source->levelIndex(), count()));
    else
        Engine::Log::Error("BattleMilestone1: '" + name() + "' has no battle progress");
}

void BattleMilestone1::Refresh(int position) {
    const int n = count();
    for (int i = 0; i < n; ++i) {
        Engine::Image* image = _imgMain[std::size_t(i)].get();
        if (!image) continue;
        image->SetSprite(i == position ? _txrCurrent : i < position ? _txrComplete : _txrIncomplete);
    }
    if (Engine::Image* bar = _imgProgress.get()) bar->SetFillAmount(n > 0 ? float(position) / float(n) : 0.f);
}

}  // namespace Game
