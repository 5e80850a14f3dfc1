/*
 * Keeps preferences in one in-memory map of typed values and moves it to and from a JSON document
 * with one object per type. Getters, setters and Save go through Loaded(), which first reads the
 * file when nothing has been read yet or the data directory has changed. Setters and deletes touch
 * only the map, so Save is the step that makes them last, while Reload merely marks the map stale.
 * A damaged file or entry is logged and left out rather than stopping the game.
 */
#include "engine/storage/PlayerPrefs.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/File.h"
#include "engine/storage/Storage.h"

namespace Engine {
namespace {

using json = nlohmann::json;
using Value = std::variant<int, float, std::string>;

// One object per type so a float that happens to be whole (5.0) still reads back as a float.
constexpr const char* kIntSection = "int";
constexpr const char* kFloatSection = "float";
constexpr const char* kStringSection = "string";

struct Store {
    // std::less<> lets find and contains take a string_view without building a std::string. A key
    // has one value whatever its type, so SetFloat on a key that held an int replaces the int.
    std::map<std::string, Value, std::less<>> values;
    bool loaded = false;
    std::string loadedDir;  // the data directory the values came from
};

// Fills `values` from the document; returns how many entries had to be skipped.
int ReadSections(const json& doc, std::map<std::string, Value, std::less<>>& values) {
    int skipped = 0;
    // Runs `accept` on the entries of one section. A missing section is fine; a section that is
    // not an object counts as one skipped entry, and so does each entry `accept` turns down.
    auto each = [&](const char* section, auto&& accept) {
        auto it = doc.find(section);
        if (it == doc.end()) return;
        if (!it->is_object()) {
            skipped += 1;
            return;
        }
        for (const auto& [key, v] : it->items()) skipped += accept(key, v) ? 0 : 1;
    };
    each(kIntSection, [&](const std::string& key, const json& v) {
        if (!v.is_number_integer()) return false;
        // Must come before the signed read below: 18446744073709551615 would come out of it as -1
        // and pass the range test.
        if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max()))
            return false;
        auto n = v.get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
        values[key] = int(n);
        return true;
    });
    // Whole numbers are accepted here too, so a 5 typed by hand into this section loads as 5.0f.
    each(kFloatSection, [&](const std::string& key, const json& v) {
        if (!v.is_number() || !std::isfinite(v.get<double>())) return false;
        values[key] = float(v.get<double>());
        return true;
    });
    // The sections fill one map in the order int, float, string, so a key with valid entries in
    // two of them keeps the later one.
    each(kStringSection, [&](const std::string& key, const json& v) {
        if (!v.is_string()) return false;
        values[key] = v.get<std::string>();
        return true;
    });
    return skipped;
}

void LoadFile(Store& store) {
    const std::string path = PlayerPrefs::filePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;  // first run

    // Doubles as the failure flag: it stays empty only when the document is usable, and the one
    // test after the chain decides.
    std::string reason;
    std::optional<std::string> bytes = File::ReadAll(path, &reason);
    json doc;
    if (!bytes) {
        // keep `reason` from the read
    } else if (bytes->empty()) {
        reason = "the file is empty";
    } else if (doc = json::parse(*bytes, nullptr, false); doc.is_discarded()) {
        reason = "not valid JSON (corrupt or truncated)";
    } else if (!doc.is_object()) {
        reason = "the top level is not an object";
    }
    if (!reason.empty()) {
        Log::Error("PlayerPrefs: ignoring " + path + ": " + reason + "; starting with no saved preferences");
        return;
    }
    if (int skipped = ReadSections(doc, store.values); skipped > 0) {
        Log::Error("PlayerPrefs: " + path + ": skipped " + std::to_string(skipped) + " malformed entries");
    }
}

// The store as it is, loaded or not.
Store& RawStore() {
    static Store store;
    return store;
}

Store& Loaded() {
    Store& store = RawStore();
    const std::string& dir = Storage::persistentDataPath();
    // `loaded` is set before the read, so a missing or rejected file is not tried again on each
    // call. A directory change drops unsaved values, because they belong to the old folder.
    if (!store.loaded || store.loadedDir != dir) {
        store.values.clear();
        store.loaded = true;
        store.loadedDir = dir;
        LoadFile(store);
    }
    return store;
}

template <typename T>
T GetAs(std::string_view key, T defaultValue) {
    const auto& values = Loaded().values;
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : defaultValue;
}

}  // namespace

std::string PlayerPrefs::filePath() {
    return (std::filesystem::path(Storage::persistentDataPath()) / kFileName).string();
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Loaded().values[key] = value;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return GetAs(key, defaultValue);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("PlayerPrefs: refusing a non-finite float for key \"" + key + "\"");
        return;
    }
    Loaded().values[key] = value;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return GetAs(key, defaultValue);
}

void PlayerPrefs::SetString(const std::string& key, std::string value) {
    Loaded().values[key] = std::move(value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    // The default arrives as a view and is copied into a std::string only when it is the result.
    const auto& values = Loaded().values;
    auto it = values.find(key);
    const std::string* v = it == values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Loaded().values.contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& values = Loaded().values;
    // Erasing by iterator keeps the lookup free of a std::string copy of the key; an unknown key
    // is ignored.
    if (auto it = values.find(key); it != values.end()) values.erase(it);
}

void PlayerPrefs::DeleteAll() {
    Loaded().values.clear();
}

bool PlayerPrefs::Save() {
    json doc = {
        {kIntSection, json::object()}, {kFloatSection, json::object()}, {kStringSection, json::object()}};
    // Loaded() reads the file if that has not happened yet, so a Save before any other call writes
    // the existing entries back instead of an empty document.
    for (const auto& entry : Loaded().values) {
        const std::string& key = entry.first;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                const char* section = std::is_same_v<T, int>     ? kIntSection
                                      : std::is_same_v<T, float> ? kFloatSection
                                                                 : kStringSection;
                // A float is widened to double here and narrowed again on load, which gives back
                // the same value: 0.1f is written as 0.10000000149011612.
                doc[section][key] = v;
            },
            entry.second);
    }
    // Invalid UTF-8 in a key or value is replaced rather than failing the whole save.
    std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    std::string reason;
    if (AtomicFile::Write(filePath(), text, &reason)) return true;
    Log::Error("PlayerPrefs: cannot save " + filePath() + ": " + reason);
    return false;
}

void PlayerPrefs::Reload() {
    // The old values stay in the map until the next Loaded(), which clears them before reading.
    RawStore().loaded = false;
}

}  // namespace Engine
