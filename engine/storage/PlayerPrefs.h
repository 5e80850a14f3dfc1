#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Small typed key-value settings kept in "prefs.json" in the data directory. Read lazily on first use
// (and again after the data directory changes); written only by Save, atomically. A getter returns its
// default when the key is missing or holds another type. Main thread only.
class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.json";

    static void SetInt(const std::string& key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    // Non-finite values are refused with a warning: JSON cannot hold them.
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetString(const std::string& key, std::string value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes every key; false (with an error line) when the file cannot be written, in which case the
    // previous file is left as it was and the values stay in memory for a later attempt.
    static bool Save();

    // Forgets the loaded values, unsaved changes included; the next call reads the file again.
    static void Reload();

    static std::string filePath();
};

}  // namespace Engine
