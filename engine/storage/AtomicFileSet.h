#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// Replaces several files of one folder together, so that after a crash at any instant the folder
// holds every file of one generation: all old or all new, never some of each.
//
// How: each new file is written in full beside its target as "<name>.next" and flushed; then the
// commit record ".commit" (the names with the size and checksum of each staged file) is written
// atomically: that rename is the moment the new generation exists. Only then are the staged files
// renamed over their targets, and the record is removed. A crash before the record leaves staged
// files that Recover throws away; a crash after it leaves a record that Recover finishes, renaming
// whatever staged files are still waiting. A set of one file needs no record: it is one AtomicFile
// write. The targets keep their names and contents exactly, so readers never see the difference.
class AtomicFileSet {
public:
    struct Entry {
        std::string_view name;  // a file name inside the folder, no separators
        std::string_view bytes;
    };

    static constexpr const char* kRecordName = ".commit";
    static constexpr const char* kStagedSuffix = ".next";

    // True once the new generation is committed. False with the reason in `error` when it could not
    // be, in which case every target is untouched. Finishes an interrupted commit first.
    static bool Commit(const std::filesystem::path& folder, std::span<const Entry> entries, std::string* error);

    // The checksum the record keeps of each staged file (64-bit FNV-1a, fixed so that one build can
    // check what another wrote).
    static std::uint64_t Checksum(std::string_view bytes);

    // Writes over `text` the commit record for `entries`, as Recover reads it (JSON: the name, size and
    // checksum of each file). Into a kept string, a commit builds no strings.
    static void RecordText(std::span<const Entry> entries, std::string& text);

    // Completes a commit whose record survived a crash, or discards staged files without one. Call
    // before reading files of the folder; cheap when there is nothing to do. Problems are logged.
    static void Recover(const std::filesystem::path& folder);
};

}  // namespace Engine
