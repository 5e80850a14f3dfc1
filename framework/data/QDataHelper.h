#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "framework/data/CborReader.h"
#include "framework/data/CborWriter.h"
#include "framework/data/FieldCodec.h"
#include "framework/data/FieldIssues.h"

namespace Quorix::Framework {

// Block files: one per block, "<data dir>/Quorix.Framework/<full type name>", holding the block's
// saved fields as CBOR. QDataCommit writes them; this class names, reads, decodes and deletes them.
// Main thread only.
class QDataHelper {
public:
    static constexpr const char* s_rootFolder = "Quorix.Framework";

    // How a block file was read.
    enum class LoadOutcome {
        Missing,      // no file: a first start, or deleted
        Clean,        // every field decoded
        Repaired,     // some fields did not decode and took their defaults (logged)
        Corrupt,      // not a block at all: the block starts from its defaults (logged)
        Untouchable,  // unreadable for a reason other than its contents (logged): leave the file be
    };

    static const std::filesystem::path& rootFolderPath();
    static std::filesystem::path FilePath(std::string_view fileName);
    // Creates the root folder when missing; false with the reason when there is no folder to write in.
    static bool EnsureRootFolder(std::string& error);

    // The block stored in the file, or nullptr when there is none or it cannot be used; `outcome`
    // says which, and every problem is one logged error naming the block.
    template <SavedRecord T>
    static std::unique_ptr<T> Load(std::string_view fileName, LoadOutcome* outcome = nullptr);

    // Decodes a block file's bytes: nullptr with the reason in `error` when they are not a block;
    // otherwise the block, with the fields that did not fit at their defaults and noted in `issues`.
    template <SavedRecord T>
    static std::unique_ptr<T> Decode(std::string_view bytes, FieldIssues& issues, std::string& error);

    // The block's file bytes, written over `bytes` (no allocation once it has grown to the size);
    // false with the reason when it cannot be encoded.
    template <SavedRecord T>
    static bool Encode(const T& data, std::string& bytes, std::string& error);

    static void Delete(std::string_view fileName);

    // Clears the preference store and deletes every file directly inside the root folder; the folder
    // and any subfolders stay.
    static void DeleteAll();

private:
    static std::optional<std::string> ReadFile(std::string_view fileName, LoadOutcome& outcome);
    static void ReportUnreadable(std::string_view fileName, std::string_view reason);
    static void ReportIssues(std::string_view fileName, const FieldIssues& issues);
};

template <SavedRecord T>
std::unique_ptr<T> QDataHelper::Decode(std::string_view bytes, FieldIssues& issues, std::string& error) {
    if (bytes.empty()) {
        error = "the file is empty";
        return nullptr;
    }
    const nlohmann::json document = CborReader::Parse(bytes, error);
    if (document.is_discarded()) return nullptr;
    auto block = std::make_unique<T>();
    try {
        FieldCodec::Decode(document, *block, &issues);
    } catch (const std::exception& e) {
        // Only a document that is not a record at all gets here.
        error = e.what();
        return nullptr;
    }
    return block;
}

template <SavedRecord T>
std::unique_ptr<T> QDataHelper::Load(std::string_view fileName, LoadOutcome* outcome) {
    LoadOutcome read = LoadOutcome::Missing;
    std::unique_ptr<T> block;
    if (std::optional<std::string> bytes = ReadFile(fileName, read)) {
        FieldIssues issues;
        std::string error;
        block = Decode<T>(*bytes, issues, error);
        if (!block) {
            read = LoadOutcome::Corrupt;
            ReportUnreadable(fileName, error);
        } else if (!issues.empty()) {
            read = LoadOutcome::Repaired;
            ReportIssues(fileName, issues);
        } else {
            read = LoadOutcome::Clean;
        }
    }
    if (outcome) *outcome = read;
    return block;
}

template <SavedRecord T>
bool QDataHelper::Encode(const T& data, std::string& bytes, std::string& error) {
    try {
        CborWriter::Write(data, bytes);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace Quorix::Framework
