#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/web/WebClient.h"

namespace Engine {

// The requests of one transport (curl on the desktop, the browser's fetch in the browser build):
// those in flight by id, and those finished, delivered from the frame loop in completion order.
// `Transfer` offers ownerGone(), response() and callback(); `stop` (a callable taking the transfer, or
// its owning pointer when the transport takes it over to free it elsewhere) ends a transfer's transport
// before the book drops it.
template <class Transfer>
class WebTransferBook {
public:
    using Map = std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>>;

    // Poll runs in the input phase; engine shutdown cancels everything.
    void HookIntoEngine() {
        if (_hooked) return;
        _hooked = true;
        Engine::AddSystem(FramePhase::Input, WebClient::kSystemOrder, [] { WebClient::Poll(); });
        Engine::AddShutdownHook([] { WebClient::Shutdown(); });
    }

    std::uint64_t NextId() { return _nextId++; }
    void Add(std::uint64_t id, std::unique_ptr<Transfer> transfer) {
        _transfers.emplace(id, std::move(transfer));
    }
    void MarkFinished(std::uint64_t id) { _finished.push_back(id); }
    Transfer* Find(std::uint64_t id) {
        auto it = _transfers.find(id);
        return it == _transfers.end() ? nullptr : it->second.get();
    }
    bool Contains(std::uint64_t id) const { return _transfers.contains(id); }
    bool empty() const { return _transfers.empty(); }
    int size() const { return int(_transfers.size()); }

    template <class Stop>
    void Cancel(std::uint64_t id, Stop&& stop) {
        if (auto it = _transfers.find(id); it != _transfers.end()) Erase(it, stop);
    }

    template <class Stop>
    void DropOrphans(Stop&& stop) {
        for (auto it = _transfers.begin(); it != _transfers.end();) {
            auto next = std::next(it);
            if (it->second->ownerGone()) Erase(it, stop);
            it = next;
        }
    }

    // Callbacks may start or cancel requests: the finished list is swapped out first.
    void Deliver() {
        std::swap(_finished, _delivering);
        for (std::uint64_t id : _delivering) {
            auto it = _transfers.find(id);
            if (it == _transfers.end()) continue;  // cancelled by an earlier callback
            std::unique_ptr<Transfer> t = std::move(it->second);
            _transfers.erase(it);
            if (t->ownerGone()) continue;
            const WebResponse& r = t->response();
            if (!r.ok) Log::Warning("WebRequest: GET " + r.url + " failed: " + r.error);
            if (t->callback()) t->callback()(r);
        }
        _delivering.clear();
    }

    template <class Stop>
    void Clear(Stop&& stop) {
        for (auto it = _transfers.begin(); it != _transfers.end(); it = _transfers.begin()) Erase(it, stop);
        _finished.clear();
    }

private:
    template <class Stop>
    void Erase(typename Map::iterator it, Stop& stop) {
        if constexpr (std::is_invocable_v<Stop&, std::unique_ptr<Transfer>&>)
            stop(it->second);
        else
            stop(*it->second);
        _transfers.erase(it);
    }

    bool _hooked = false;
    std::uint64_t _nextId = 1;
    Map _transfers;
    std::vector<std::uint64_t> _finished;    // in completion order, awaiting delivery
    std::vector<std::uint64_t> _delivering;  // swapped with `_finished` so callbacks may start requests
};

}  // namespace Engine
