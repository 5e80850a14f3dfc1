#include "framework/data/QDataCommit.h"

#include <functional>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/AtomicFileSet.h"
#include "framework/app/AppCallback.h"
#include "framework/data/QDataHelper.h"

namespace Quorix::Framework {
namespace {

// What a set of blocks holds right now, to tell a retry of the same failed commit from a new change.
std::uint64_t Signature(const std::vector<QDataEntry*>& entries) {
    std::uint64_t h = 0;
    for (const QDataEntry* e : entries)
        h = h * 1099511628211ull ^ (std::hash<std::string>{}(e->fileName()) + e->Hash());
    return h;
}

}  // namespace

void QDataCommit::Register(QDataEntry& entry) {
    static const bool s_hooked = [] {
        // Last of the frame's end: the commit sees everything the frame did.
        Engine::Engine::AddSystem(Engine::FramePhase::EndOfFrame, std::numeric_limits<int>::max(),
                                  [] { CommitChanged(); });
        Engine::Engine::AddShutdownHook(&ForgetWorld);
        return true;
    }();
    (void)s_hooked;
    if (entry.inWorld) return;
    entry.inWorld = true;
    s_world.push_back(&entry);
}

void QDataCommit::ListenToApplication() {
    AppCallback* app = AppCallback::instance();
    if (!app) return;  // quitting: nothing left to hear
    const Listener<bool> pause(&AppCallback_ApplicationPause);
    if (!app->eventApplicationPause.Contains(pause)) app->eventApplicationPause.Subscribe(pause);
    const Listener<> quit(&AppCallback_ApplicationQuit);
    if (!app->eventApplicationQuit.Contains(quit)) app->eventApplicationQuit.Subscribe(quit);
}

void QDataCommit::RecoverFolder() {
    const std::string folder = QDataHelper::rootFolderPath().string();
    if (folder == s_recoveredFolder) return;
    s_recoveredFolder = folder;
    Engine::AtomicFileSet::Recover(folder);
}

bool QDataCommit::Request(QDataEntry& entry) {
    entry.requested = true;
    if (Engine::Engine::inFrame()) return true;
    s_failedChange.reset();  // asked for explicitly: try even if the same commit failed before
    return CommitChanged();
}

bool QDataCommit::CommitChanged() {
    s_batch.clear();
    bool asked = false;
    for (QDataEntry* e : s_world) {
        if (!e->loaded() || e->held) continue;
        if (e->requested || !e->savedHash || *e->savedHash != e->Hash()) {
            s_batch.push_back(e);
            asked = asked || e->requested;
        }
    }
    if (s_batch.empty()) return true;
    if (!asked && s_lastCommit && Engine::Time::unscaledTime() - *s_lastCommit < s_unaskedGap) return true;
    // A commit that failed is not retried every frame until something else changes.
    if (s_failedChange && *s_failedChange == Signature(s_batch)) return false;
    return Commit(s_batch);
}

bool QDataCommit::CommitAll() {
    s_batch.clear();
    // By index: loading a deleted block again registers nothing new, but keep it safe.
    for (std::size_t i = 0; i < s_world.size(); ++i) {
        QDataEntry* e = s_world[i];
        if (e->held) continue;
        e->Load();
        s_batch.push_back(e);
    }
    return Commit(s_batch);
}

bool QDataCommit::Commit(const std::vector<QDataEntry*>& entries) {
    if (entries.empty()) return true;
    for (QDataEntry* e : entries) e->OnSaved();
    // The encodings go into strings kept from commit to commit: once they have grown to the blocks'
    // sizes, a commit in the middle of a battle allocates nothing.
    if (s_bytes.size() < entries.size()) s_bytes.resize(entries.size());
    s_files.clear();
    std::string error;
    bool encoded = QDataHelper::EnsureRootFolder(error);
    for (std::size_t i = 0; encoded && i < entries.size(); ++i) {
        encoded = entries[i]->Encode(s_bytes[i], error);
        s_files.push_back({entries[i]->fileName(), s_bytes[i]});
    }
    if (encoded && Engine::AtomicFileSet::Commit(QDataHelper::rootFolderPath(), s_files, &error)) {
        for (QDataEntry* e : entries) {
            e->savedHash = e->Hash();
            e->requested = false;
        }
        s_failedChange.reset();
        s_lastCommit = Engine::Time::unscaledTime();
        return true;
    }
    std::string names;
    for (const QDataEntry* e : entries) names += (names.empty() ? "" : ", ") + e->fileName();
    Engine::Log::Error(std::string("QDataCommit: cannot save ") + (entries.size() == 1 ? "block " : "blocks ") +
                       names + ": " + error + "; the previous save is kept");
    s_failedChange = Signature(entries);
    return false;
}

void QDataCommit::AppCallback_ApplicationPause(bool paused) {
    if (paused) CommitAll();
}

void QDataCommit::AppCallback_ApplicationQuit() { CommitAll(); }

void QDataCommit::ForgetWorld() {
    for (QDataEntry* e : s_world) {
        e->inWorld = false;
        e->requested = false;
    }
    s_world.clear();
    s_failedChange.reset();
    s_lastCommit.reset();
    s_recoveredFolder.clear();  // the next world is a new start: it finishes what this one left
}

}  // namespace Quorix::Framework
