#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>

namespace Engine {

// Callbacks identified by the id Add returns. A listener may add or remove listeners (itself included)
// while being called: removals take effect at once, additions from the next Invoke. Entries sit in a
// deque so an addition never moves the callable that is running.
template <typename... Args>
class ListenerList {
public:
    using Fn = std::function<void(Args...)>;

    int Add(Fn fn) {
        int id = _nextId++;
        _entries.push_back({id, std::move(fn)});
        return id;
    }

    bool Remove(int id) {
        if (id <= 0) return false;  // 0 marks retired entries
        auto it = std::find_if(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it == _entries.end()) return false;
        // While invoking, the callable may be the one running: retire it and sweep afterwards.
        if (_invoking > 0) {
            it->id = 0;
        } else {
            _entries.erase(it);
        }
        return true;
    }

    void Invoke(Args... args) {
        struct Depth {
            ListenerList& list;
            explicit Depth(ListenerList& l) : list(l) { ++list._invoking; }
            ~Depth() {
                if (--list._invoking == 0)
                    std::erase_if(list._entries, [](const Entry& e) { return e.id == 0; });
            }
        } depth(*this);
        for (std::size_t i = 0, n = _entries.size(); i < n; ++i) {
            if (_entries[i].id != 0) _entries[i].fn(args...);
        }
    }

    void Clear() {
        if (_invoking > 0) {
            for (Entry& e : _entries) e.id = 0;
        } else {
            _entries.clear();
        }
    }

private:
    struct Entry {
        int id;
        Fn fn;
    };
    std::deque<Entry> _entries;
    int _nextId = 1;
    int _invoking = 0;
};

}  // namespace Engine
