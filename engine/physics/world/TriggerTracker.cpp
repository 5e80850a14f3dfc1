#include "engine/physics/world/TriggerTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Engine {
namespace {

bool Before(std::uint64_t ia, std::uint64_t ib, std::uint64_t ja, std::uint64_t jb) {
    return ia != ja ? ia < ja : ib < jb;
}

bool Before(const TriggerTracker::Pair& x, const TriggerTracker::Pair& y) { return Before(x.ia, x.ib, y.ia, y.ib); }

bool Involves(std::uint64_t ia, std::uint64_t ib, std::uint64_t id) { return ia == id || ib == id; }

// Runs the callback on every component of `self`'s object that listens to it. The listeners are
// gathered as Refs first: a callback may add, remove or destroy components and objects, and may call
// back in here.
void Notify(Collider2D& self, const Ref<Collider2D>& other, bool enter) {
    static std::vector<Ref<Component>> s_targets;  // nested calls use the part past `end`
    const std::size_t begin = s_targets.size();
    for (const auto& c : self.gameObject()->components())
        if (c && !c->destroyed() && !c->ignoresTrigger(enter)) s_targets.emplace_back(c.get());
    const std::size_t end = s_targets.size();
    for (std::size_t i = begin; i < end; ++i) {
        Collider2D* partner = other.get();
        if (!partner) break;
        Component* target = s_targets[i].get();
        if (!target) continue;
        if (enter)
            target->OnTriggerEnter2D(*partner);
        else
            target->OnTriggerExit2D(*partner);
    }
    s_targets.erase(s_targets.begin() + std::ptrdiff_t(begin), s_targets.end());
}

}  // namespace

TriggerTracker::Pair TriggerTracker::MakePair(Collider2D& x, Collider2D& y) {
    if (y.creationIndex() < x.creationIndex()) return {&y, &x, y.creationIndex(), x.creationIndex()};
    return {&x, &y, x.creationIndex(), y.creationIndex()};
}

TriggerTracker::Event TriggerTracker::ExitOf(const Pair& p) { return {p.a, p.b, p.ia, p.ib, false, p.heard}; }

TriggerTracker::Pair* TriggerTracker::Find(std::uint64_t ia, std::uint64_t ib) {
    auto it = std::lower_bound(_pairs.begin(), _pairs.end(), 0, [&](const Pair& p, int) {
        return Before(p.ia, p.ib, ia, ib);
    });
    return it != _pairs.end() && it->ia == ia && it->ib == ib && !it->ended ? &*it : nullptr;
}

TriggerTracker::TriggerTracker() {
    _pairs.reserve(kPreparedPairs);
    _merged.reserve(kPreparedPairs);
    _fresh.reserve(kPreparedPairs);
    _events.reserve(kPreparedPairs);
    _dropped.reserve(kPreparedPairs / 4);
}

void TriggerTracker::Link(const Pair& p, int delta) {
    p.a->_triggerPairs += delta;
    p.b->_triggerPairs += delta;
}

TriggerTracker::Pair* TriggerTracker::FindLinked(const Collider2D& a, const Collider2D& b) {
    // Along the list of the side with fewer pairs: a projectile touches one or two units.
    const Collider2D& side = a._triggerPairs <= b._triggerPairs ? a : b;
    if (side._triggerPairs == 0) return nullptr;  // its list is from an older step
    // A list only ever points further on; one from another world's tracker just finds nothing here.
    for (std::int32_t i = side._firstTriggerPair; i >= 0 && std::size_t(i) < _pairs.size();) {
        Pair& p = _pairs[std::size_t(i)];
        if (p.a == &a && p.b == &b && !p.ended) return &p;
        i = p.a == &side ? p.nextOfA : p.nextOfB;
    }
    return nullptr;
}

TriggerTracker::Pair* TriggerTracker::PairOf(const Event& e) {
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    return a && b ? FindLinked(*a, *b) : Find(e.ia, e.ib);
}

void TriggerTracker::Update(std::vector<Pair>& touching) {
    _fresh.clear();
    for (const Pair& t : touching) {
        if (Pair* known = FindLinked(*t.a, *t.b))
            known->stillTouching = true;
        else
            _fresh.push_back(t);
    }
    std::sort(_fresh.begin(), _fresh.end(), [](const Pair& x, const Pair& y) { return Before(x, y); });
    _merged.clear();
    std::size_t j = 0;
    auto begin = [&] {
        _merged.push_back(_fresh[j++]);
        _merged.back().heard = 0;
        Link(_merged.back(), 1);
    };
    for (Pair& p : _pairs) {
        if (p.ended) continue;  // its exit went out when it was dropped
        while (j < _fresh.size() && Before(_fresh[j], p)) begin();
        if (p.stillTouching) {
            p.stillTouching = false;
            _merged.push_back(p);
        } else {  // ended
            if (p.heard) _events.push_back(ExitOf(p));
            Link(p, -1);
        }
    }
    while (j < _fresh.size()) begin();
    // Exits were queued above; enters follow, so a collider moving from one zone into the next hears
    // the exit first.
    for (const Pair& p : _merged)
        if (!p.heard) _events.push_back({p.a, p.b, p.ia, p.ib, true, kA | kB});
    _pairs.swap(_merged);
    touching.clear();
    LinkColliders();
}

void TriggerTracker::LinkColliders() {
    for (const Pair& p : _pairs) p.a->_firstTriggerPair = p.b->_firstTriggerPair = -1;
    // From the back, so each collider's list runs in pair order.
    for (std::size_t i = _pairs.size(); i-- > 0;) {
        Pair& p = _pairs[i];
        p.nextOfA = p.a->_firstTriggerPair;
        p.nextOfB = p.b->_firstTriggerPair;
        p.a->_firstTriggerPair = p.b->_firstTriggerPair = std::int32_t(i);
    }
}

void TriggerTracker::RemovePairsOf(const Collider2D& collider, std::vector<Event>& out) {
    if (collider._triggerPairs == 0) return;
    for (std::int32_t i = collider._firstTriggerPair; i >= 0;) {
        Pair& p = _pairs[std::size_t(i)];
        i = p.a == &collider ? p.nextOfA : p.nextOfB;
        if (p.ended) continue;  // ended by its partner's drop
        if (p.heard) out.push_back(ExitOf(p));
        Link(p, -1);
        p.ended = true;
    }
}

void TriggerTracker::Drop(const Collider2D& collider, TriggerDelivery delivery) {
    if (delivery == TriggerDelivery::Queued) {
        // An enter still queued for an ended pair finds no pair and is skipped.
        RemovePairsOf(collider, _events);
        return;
    }
    const std::uint64_t id = collider.creationIndex();
    const std::size_t begin = _dropped.size();
    // Exits already queued for it go out now too, while the collider is still there to name.
    for (std::size_t i = _cursor; i < _events.size(); ++i) {
        Event& e = _events[i];
        if (e.enter || !Involves(e.ia, e.ib, id)) continue;
        _dropped.push_back(e);
        e.a.Reset();  // spent: dispatching it later does nothing
        e.b.Reset();
    }
    RemovePairsOf(collider, _dropped);
    const std::size_t end = _dropped.size();
    for (std::size_t i = begin; i < end; ++i) {
        Event e = _dropped[i];  // a copy: nested drops may grow the buffer
        Deliver(e);
    }
    _dropped.erase(_dropped.begin() + std::ptrdiff_t(begin), _dropped.end());
}

void TriggerTracker::Deliver(const Event& e) {
    if (!e.enter) {
        if (Collider2D* a = e.a.get(); a && (e.sides & kA)) Notify(*a, e.b, false);
        if (Collider2D* b = e.b.get(); b && (e.sides & kB)) Notify(*b, e.a, false);
        return;
    }
    // Each side is marked before it hears the enter: if its callbacks end the pair, the exit goes to
    // the sides that heard the enter and the other side hears neither.
    Pair* p = PairOf(e);
    if (!p || p->heard) return;
    p->heard = kA;
    if (Collider2D* a = e.a.get()) Notify(*a, e.b, true);
    p = PairOf(e);
    if (!p) return;
    p->heard |= kB;
    if (Collider2D* b = e.b.get()) Notify(*b, e.a, true);
}

void TriggerTracker::Dispatch() {
    while (_cursor < _events.size()) {
        Event e = _events[_cursor++];
        Deliver(e);
    }
    _events.clear();
    _cursor = 0;
}

void TriggerTracker::Clear() {
    for (const Pair& p : _pairs)
        if (!p.ended) Link(p, -1);
    _pairs.clear();
    _merged.clear();
    _events.clear();
    _dropped.clear();
    _cursor = 0;
}

}  // namespace Engine
