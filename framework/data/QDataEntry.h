#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quorix::Framework {

// One data block class as the commit sees it: what it can ask of the block without knowing its type,
// and where the block stands against its file. Each QDataBlock<T> has one, for the whole process.
class QDataEntry {
public:
    virtual ~QDataEntry() = default;

    virtual const std::string& fileName() const = 0;
    virtual bool loaded() const = 0;
    // Loads the block when it is not (a deleted block comes back at its defaults).
    virtual void Load() = 0;
    // A fingerprint of the saved fields (FieldHash).
    virtual std::uint64_t Hash() const = 0;
    virtual void OnSaved() = 0;
    // The file's bytes; false with the reason when the block cannot be encoded.
    virtual bool Encode(std::string& bytes, std::string& error) const = 0;

    // The fingerprint of what the file holds; none when the file is missing, differs or is unknown.
    std::optional<std::uint64_t> savedHash;
    // The file could not be read for a reason other than its contents (no permission, an I/O error,
    // not a regular file): it is left exactly as it is, so this block is not written for the run.
    bool held = false;
    // Save() asked for it since the last commit.
    bool requested = false;
    // Loaded in the current world, so pause and quit save it.
    bool inWorld = false;
};

}  // namespace Quorix::Framework
