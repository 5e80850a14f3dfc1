/*
 * Commits several files as one step by staging them, writing a JSON record of them and then
 * renaming them into place. RecordText and ReadRecord are the two ends of that record and must
 * agree on its keys and types. Recover, called before the folder is read or by the next Commit,
 * replays the renames a surviving record lists, or throws staged files away. The order carries the
 * guarantee: staged bytes are flushed before the record is written, and after a full commit the
 * record goes only once the renames are synced.
 */
#include "engine/storage/AtomicFileSet.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/File.h"
#include "engine/storage/PathBuffer.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

fs::path Staged(const fs::path& folder, std::string_view name) {
    return folder / (std::string(name) + AtomicFileSet::kStagedSuffix);
}

bool Exists(const char* path) {
    // lstat doesn't follow links, so a dangling link still counts as present; any failure of the
    // call reads as absent.
    struct stat st {};
    return ::lstat(path, &st) == 0;
}
bool Exists(const fs::path& path) { return Exists(path.c_str()); }

// Text as JSON writes it (the record is read back with the JSON parser).
void AppendJsonText(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out.append("\\\""); break;
            case '\\': out.append("\\\\"); break;
            case '\b': out.append("\\b"); break;
            case '\f': out.append("\\f"); break;
            case '\n': out.append("\\n"); break;
            case '\r': out.append("\\r"); break;
            case '\t': out.append("\\t"); break;
            default:
                if (u < 0x20) {
                    out.append("\\u00");
                    out.push_back(kHex[u >> 4]);
                    out.push_back(kHex[u & 15]);
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

void AppendNumber(std::string& out, std::uint64_t n) {
    // The largest 64-bit value has 20 digits, so to_chars can't run out of room; it adds no
    // terminator, hence the explicit length.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof(digits), n).ptr;
    out.append(digits, std::size_t(end - digits));
}



// A record names files of its own folder only.
bool IsPlainName(const std::string& name) {
    // Joining a folder with an absolute name drops the folder, and ".." climbs out of it, so both
    // are refused before Recover renames or deletes by that name.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

struct Staging {
    std::string name;
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
};

std::optional<std::vector<Staging>> ReadRecord(const fs::path& record, std::string& reason) {
    std::optional<std::string> text = File::ReadAll(record, &reason);
    if (!text) return std::nullopt;
    // Parsing without exceptions yields a discarded value on bad text, which then fails the
    // is_object test.
    const json doc = json::parse(*text, nullptr, false);
    const auto files = doc.is_object() ? doc.find("files") : doc.end();
    if (!doc.is_object() || files == doc.end() || !files->is_array()) {
        reason = "not a commit record";
        return std::nullopt;
    }
    std::vector<Staging> staged;
    for (const json& file : *files) {
        if (!file.is_object() || !file.contains("name") || !file["name"].is_string() || !file.contains("size") ||
            !file["size"].is_number_unsigned() || !file.contains("checksum") ||
            !file["checksum"].is_number_unsigned() || !IsPlainName(file["name"].get<std::string>())) {
            // One bad entry rejects the whole record, so Recover never works from a partial list.
            reason = "malformed entry " + file.dump();
            return std::nullopt;
        }
        staged.push_back({file["name"].get<std::string>(), file["size"].get<std::uint64_t>(),
                          file["checksum"].get<std::uint64_t>()});
    }
    return staged;
}

// Picks regular files by suffix alone, so nothing else in the folder may use that ending. A folder
// that can't be read ends the loop through `ec` without throwing.
void RemoveStrayStaged(const fs::path& folder) {
    std::error_code ec;
    const std::string suffix = AtomicFileSet::kStagedSuffix;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::error_code kind;
        if (it->is_regular_file(kind)) ::unlink(it->path().c_str());
    }
}

}  // namespace

void AtomicFileSet::RecordText(std::span<const Entry> entries, std::string& text) {
    // The form and key order of JSON's compact dump.
    text.assign("{\"files\":[");
    for (const Entry& entry : entries) {
        // Only the first entry sits at data(), so every later one gets a comma before it.
        if (&entry != entries.data()) text.push_back(',');
        text.append("{\"checksum\":");
        AppendNumber(text, Checksum(entry.bytes));
        text.append(",\"name\":");
        AppendJsonText(text, entry.name);
        text.append(",\"size\":");
        AppendNumber(text, entry.bytes.size());
        text.push_back('}');
    }
    text.append("]}\n");
}

std::uint64_t AtomicFileSet::Checksum(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    // The xor comes before the multiply, whose overflow wraps modulo 2^64 as unsigned arithmetic
    // does; the unsigned char keeps high bytes from being sign-extended into the hash.
    for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

void AtomicFileSet::Recover(const fs::path& folder) {
    const fs::path record = folder / kRecordName;
    if (Exists(record)) {
        std::string reason;
        std::optional<std::vector<Staging>> staged = ReadRecord(record, reason);
        if (!staged) {
            Log::Error("AtomicFileSet: discarding the unreadable commit record " + record.string() + ": " + reason);
        } else {
            for (const Staging& file : *staged) {
                const fs::path from = Staged(folder, file.name);
                if (!Exists(from)) continue;  // renamed before the crash
                std::string why;
                std::optional<std::string> bytes = File::ReadAll(from, &why);
                // The size is compared first, which spares the hash when the lengths differ.
                if (bytes && (bytes->size() != file.size || Checksum(*bytes) != file.checksum))
                    why = "its contents do not match the commit record";
                if (!why.empty()) {
                    Log::Error("AtomicFileSet: not completing " + (folder / file.name).string() + ": " + why);
                    ::unlink(from.c_str());
                    continue;
                }
                if (::rename(from.c_str(), (folder / file.name).c_str()) != 0)
                    Log::Error("AtomicFileSet: cannot complete " + (folder / file.name).string() + ": " +
                               std::strerror(errno));
            }
            AtomicFile::SyncDirectory(folder);
        }
        ::unlink(record.c_str());
    }
    RemoveStrayStaged(folder);
}

// Builds its record in a static string, so commits must run one at a time, whichever folders they
// write to.
bool AtomicFileSet::Commit(const fs::path& folder, std::span<const Entry> entries, std::string* error) {
    const std::string_view dir = folder.native();
    auto tooLong = [&](std::string_view name) {
        if (error) *error = (folder / name).string() + ": " + std::strerror(ENAMETOOLONG);
        return false;
    };
    const PathBuffer record = PathBuffer::InFolder(dir, kRecordName);
    if (!record.ok()) return tooLong(kRecordName);
    // Has to come before staging, which would overwrite files that the old record still lists and
    // make their checksums fail. It also precedes the empty-set return, so even a commit of
    // nothing deals with an interrupted one.
    if (Exists(record.c_str())) Recover(folder);
    if (entries.empty()) return true;
    if (entries.size() == 1) {
        const PathBuffer target = PathBuffer::InFolder(dir, entries[0].name);
        return target.ok() ? AtomicFile::Write(target.c_str(), entries[0].bytes, error) : tooLong(entries[0].name);
    }

    // Only a rename onto something that is not a file could fail after the commit point: refuse it now.
    for (const Entry& entry : entries) {
        const PathBuffer target = PathBuffer::InFolder(dir, entry.name);
        // Both names are checked here, so the later loops can rebuild them without testing ok()
        // again, and a refusal comes before anything is staged.
        const PathBuffer staged = PathBuffer::InFolder(dir, entry.name, kStagedSuffix);
        if (!target.ok() || !staged.ok()) return tooLong(entry.name);
        struct stat st {};
        // A missing target passes; a symbolic link is refused, as lstat reports the link itself.
        if (::lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            if (error) *error = std::string(target.view()) + " is not a regular file";
            return false;
        }
    }
    // Counts the fully staged entries only; WriteFlushed removes its own file when it fails after
    // opening it.
    std::size_t staged = 0;
    auto abandon = [&] {
        for (std::size_t i = 0; i < staged; ++i)
            ::unlink(PathBuffer::InFolder(dir, entries[i].name, kStagedSuffix).c_str());
        return false;
    };
    // Kept between commits: a commit in the middle of a battle builds no strings.
    static std::string s_record;
    for (const Entry& entry : entries) {
        if (!AtomicFile::WriteFlushed(PathBuffer::InFolder(dir, entry.name, kStagedSuffix).c_str(), entry.bytes, error))
            return abandon();
        ++staged;
    }
    RecordText(entries, s_record);
    // The commit point.
    if (!AtomicFile::Write(record.c_str(), s_record, error)) return abandon();

    for (const Entry& entry : entries) {
        const PathBuffer target = PathBuffer::InFolder(dir, entry.name);
        if (::rename(PathBuffer::InFolder(dir, entry.name, kStagedSuffix).c_str(), target.c_str()) == 0) continue;
        // Committed all the same: the record stays, and the next commit or start finishes the job.
        Log::Error("AtomicFileSet: cannot put " + std::string(target.view()) + " in place yet: " +
                   std::strerror(errno));
        return true;
    }
    // The record may go only after this: a crash that kept its removal but lost a rename would
    // leave old and new files mixed.
    AtomicFile::SyncDirectory(folder.c_str());
    ::unlink(record.c_str());
    return true;
}

}  // namespace Engine
