#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/AtomicFileSet.h"
#include "framework/data/QDataEntry.h"

namespace Quorix::Framework {

// Saves the data blocks together, so that the files always hold the blocks as they were at the end of
// one frame: coins spent, units placed and the price counter raised are written in the same commit or
// not at all.
//
// - At the end of every frame, each loaded block's fingerprint is compared with that of its file;
//   the blocks that changed (or were asked for with Save) are encoded and written as one
//   AtomicFileSet commit. A frame that changed nothing costs a fingerprint per block and no I/O.
// - Save() inside a frame only asks: the block goes with the end-of-frame commit, so a kill never
//   catches half a frame. Outside a frame (pause, quit, tools, tests) it commits at once.
// - Changes nobody asked to save (coins earned hit by hit in a battle) are committed at most every
//   s_unaskedGap seconds of real time, so a fight does not write a file every frame; a commit
//   always takes every changed block, so the files still hold one frame's state.
// - Pause and quit write every block loaded in this world, changed or not.
// - A commit that fails keeps every block's previous file and is logged once; it is tried again
//   when something changes, and at the next pause or quit.
// Block files keep their names and CBOR contents, so saves of earlier versions load as before.
// Main thread only.
class QDataCommit {
public:
    // A block's first load in this world; finishes an interrupted commit of the folder beforehand.
    static void Register(QDataEntry& entry);
    // Subscribes pause and quit saving to the world's AppCallback, once per world.
    static void ListenToApplication();
    // The block goes with the next commit: at the end of the frame, or now outside one. True when it
    // is committed or scheduled; false (logged) when the commit failed.
    static bool Request(QDataEntry& entry);
    // Commits every changed or requested block now; the frame loop calls it at the end of each frame.
    static bool CommitChanged();
    // Commits every block loaded in this world now.
    static bool CommitAll();
    // Finishes or discards an interrupted commit of the current data folder, once per folder and world.
    static void RecoverFolder();

private:
    static bool Commit(const std::vector<QDataEntry*>& entries);
    static void AppCallback_ApplicationPause(bool paused);
    static void AppCallback_ApplicationQuit();
    static void ForgetWorld();

    static constexpr double s_unaskedGap = 0.5;

    static inline std::vector<QDataEntry*> s_world;  // in the order of first use
    static inline std::vector<QDataEntry*> s_batch;  // reused by every commit
    static inline std::vector<std::string> s_bytes;  // the blocks' encodings, reused likewise
    static inline std::vector<Engine::AtomicFileSet::Entry> s_files;
    static inline std::optional<std::uint64_t> s_failedChange;  // what the last failed commit tried
    static inline std::string s_recoveredFolder;
    static inline std::optional<double> s_lastCommit;  // unscaled time of the last commit
};

}  // namespace Quorix::Framework
