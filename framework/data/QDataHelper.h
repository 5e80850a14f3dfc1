#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "framework/data/FieldCodec.h"

namespace Quorix::Framework {

// Block files: one per block, "<data dir>/Quorix.Framework/<full type name>", holding the block's
// saved fields as CBOR. Writes are atomic (temporary file, flush, rename), so a failed or interrupted
// save leaves the previous file as it was. Main thread only.
class QDataHelper {
public:
    static constexpr const char* s_rootFolder = "Quorix.Framework";

    static std::filesystem::path rootFolderPath();
    static std::filesystem::path FilePath(std::string_view fileName);

    // False (with one logged error naming the block and the reason) when the file could not be
    // written; the previous file is then untouched. Never throws.
    template <SavedRecord T>
    static bool Save(const T& data, std::string_view fileName);

    // The block stored in the file, or nullptr when there is none or it cannot be read or decoded
    // (logged); the caller then starts from a fresh block.
    template <SavedRecord T>
    static std::unique_ptr<T> Load(std::string_view fileName);

    static void Delete(std::string_view fileName);

    // Clears the preference store and deletes every file directly inside the root folder; the folder
    // and any subfolders stay.
    static void DeleteAll();

private:
    static bool WriteFile(std::string_view fileName, std::string_view bytes);
    static std::optional<std::string> ReadFile(std::string_view fileName);
    static void ReportSaveFailure(std::string_view fileName, std::string_view reason);
    static void ReportUnreadable(std::string_view fileName, std::string_view reason);
};

template <SavedRecord T>
bool QDataHelper::Save(const T& data, std::string_view fileName) {
    std::string bytes;
    try {
        nlohmann::json::to_cbor(FieldCodec::Encode(data), bytes);
    } catch (const std::exception& e) {
        ReportSaveFailure(fileName, e.what());
        return false;
    }
    return WriteFile(fileName, bytes);
}

template <SavedRecord T>
std::unique_ptr<T> QDataHelper::Load(std::string_view fileName) {
    std::optional<std::string> bytes = ReadFile(fileName);
    if (!bytes) return nullptr;
    if (bytes->empty()) {
        ReportUnreadable(fileName, "the file is empty");
        return nullptr;
    }
    auto block = std::make_unique<T>();
    try {
        FieldCodec::Decode(nlohmann::json::from_cbor(*bytes), *block);
    } catch (const std::exception& e) {
        // A half-decoded block is thrown away: the caller starts from a fresh one.
        ReportUnreadable(fileName, e.what());
        return nullptr;
    }
    return block;
}

}  // namespace Quorix::Framework
