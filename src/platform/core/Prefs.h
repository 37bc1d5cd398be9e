#pragma once

#include <string>
#include <string_view>

namespace Morvane::Platform {

// Key-value preferences, kept as a flat JSON object in platform/prefs.json, written atomically on Save
// (and by the host at pause). A damaged file reads as empty and is reported once.
class Prefs {
public:
    static Prefs& Instance();

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    bool Save();
    // Reads platform/prefs.json of the current data folder.
    void Load();
};

} // namespace Morvane::Platform
