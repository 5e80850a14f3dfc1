#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Collider2D;

// How the exits of a collider that leaves the simulation reach the components.
enum class TriggerDelivery {
    Now,     // from the call itself (a collider disabled, an object deactivated or destroyed)
    Queued,  // with the next dispatch (changes found while the world syncs, when no callback may run)
};

// The trigger contacts of one world: which collider pairs touch, and the enter and exit callbacks that
// follow from changes. Callbacks run outside Box2D, in a fixed order: after each step the exits, then
// the enters, each in pair order (lower creation index first, then the partner's). Each callback goes
// to every component of the first collider's object, then of the second's. A callback may disable or
// destroy anything; Refs keep the dispatch off freed memory and a pair that ended meanwhile is skipped.
class TriggerTracker {
public:
    // Room for a busy battle's contacts from the start, so its frames do not grow the lists.
    static constexpr std::size_t kPreparedPairs = 256;
    TriggerTracker();

    struct Pair {
        Collider2D* a;  // lower creation index
        Collider2D* b;
        std::uint64_t ia;
        std::uint64_t ib;
        // Each collider's pairs are linked in list order through these (indices, -1 ends).
        std::int32_t nextOfA = -1;
        std::int32_t nextOfB = -1;
        // Sides whose enter callbacks ran (kA, kB): only they hear the exit.
        std::uint8_t heard = 0;
        // Found again by the step being merged.
        bool stillTouching = false;
        // Dropped since the last step: kept in place (so the links hold) until the next merge.
        bool ended = false;
    };
    static constexpr std::uint8_t kA = 1, kB = 2;

    static Pair MakePair(Collider2D& x, Collider2D& y);

    // The touching pairs found by this step, each once, in any order; queues the exits of pairs that
    // ended and the enters of new ones. Takes the buffer's contents (it is reused). Most pairs go on
    // touching from one step to the next: those are looked up along their colliders' lists and
    // marked, and only the new ones are sorted.
    void Update(std::vector<Pair>& touching);
    // The collider left the simulation: its pairs end now.
    void Drop(const Collider2D& collider, TriggerDelivery delivery);
    void Dispatch();
    // Forgets everything without callbacks (shutdown).
    void Clear();

private:
    struct Event {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        std::uint64_t ia;
        std::uint64_t ib;
        bool enter;
        std::uint8_t sides;  // an exit's audience
    };

    Pair* Find(std::uint64_t ia, std::uint64_t ib);
    void Deliver(const Event& e);
    static Event ExitOf(const Pair& p);
    // Each collider counts its pairs here, so dropping one without any costs no search.
    static void Link(const Pair& p, int delta);
    // Ends the collider's pairs, in list order, queueing the exits of heard ones on `out`.
    void RemovePairsOf(const Collider2D& collider, std::vector<Event>& out);
    // Links every collider's pairs, so a drop walks its own pairs instead of the whole list.
    void LinkColliders();

    // The live pair of `a` and `b` (a the older), found along the shorter of their lists.
    Pair* FindLinked(const Collider2D& a, const Collider2D& b);
    // The live pair an event names: along the lists while both colliders are there, else by index.
    Pair* PairOf(const Event& e);

    std::vector<Pair> _pairs;  // sorted by (ia, ib); ended ones stay until the next merge
    std::vector<Pair> _merged;
    std::vector<Pair> _fresh;  // pairs of this step that were not touching before
    std::vector<Event> _events;
    std::size_t _cursor = 0;  // next event to dispatch
    std::vector<Event> _dropped;  // exits of Drop(Now); nested drops append past the outer range
};

}  // namespace Engine
