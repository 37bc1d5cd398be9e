/*
 * Keeps the preferences as one JSON object in memory, shared by the whole process and guarded by a
 * mutex. Accessors go through Locked, which reads the file first when the data folder differs from
 * the one last loaded. Setters and deletions change memory only, and Save writes the object out. A
 * change of folder or a call to Load therefore drops whatever was not saved.
 */
#include "platform/core/Prefs.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"

#include <climits>
#include <mutex>
#include <nlohmann/json.hpp>

namespace Morvane::Platform {

namespace {

struct Store {
    std::mutex mutex;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // Empty until the first load, so it differs from a real data folder and the first access reads
    // the file.
    std::filesystem::path loadedFrom;
};

Store& State() {
    static Store store;
    return store;
}

std::filesystem::path PrefsFile() {
    return DataFolder::PlatformDir() / "prefs.json";
}

// The caller holds s.mutex. The folder is recorded before the file is read, so a missing or
// damaged file counts as loaded and is not read and reported again on each access.
void LoadLocked(Store& s) {
    s.loadedFrom = DataFolder::Root();
    s.values = nlohmann::ordered_json::object();
    const auto text = ReadFile(PrefsFile());
    if (!text) return;
    // With false as the last argument a syntax error gives a discarded value instead of an
    // exception. Valid JSON of another shape, such as [1], is rejected by the object test.
    auto parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("Preferences file {} is damaged; starting with empty preferences", PrefsFile().string());
        return;
    }
    s.values = std::move(parsed);
}

// Preferences follow the data folder: a test or a new --data-dir never sees the previous folder's values.
std::unique_lock<std::mutex> Locked(Store& s) {
    std::unique_lock lock(s.mutex);
    if (s.loadedFrom != DataFolder::Root()) LoadLocked(s);
    // Returning the lock moves it to the caller, which keeps the mutex for the rest of its own
    // scope.
    return lock;
}

// The pointer leads into s.values, so it is good only while the lock is held and the object is
// unchanged.
const nlohmann::ordered_json* Find(const Store& s, std::string_view key) {
    const auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : &*it;
}

} // namespace

Prefs& Prefs::Instance() {
    static Prefs prefs;
    return prefs;
}

bool Prefs::HasKey(std::string_view key) const {
    auto& s = State();
    auto lock = Locked(s);
    return Find(s, key) != nullptr;
}

int Prefs::GetInt(std::string_view key, int fallback) const {
    auto& s = State();
    auto lock = Locked(s);
    const auto* v = Find(s, key);
    // A value stored as 3.0 is not an integer and gives the fallback. One such as 3000000000
    // passes this test but exceeds INT_MAX, so the range test below gives the fallback instead of
    // a truncated number.
    if (v == nullptr || !v->is_number_integer()) return fallback;
    const auto n = v->get<long long>();
    return n < INT_MIN || n > INT_MAX ? fallback : static_cast<int>(n);
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    auto& s = State();
    auto lock = Locked(s);
    const auto* v = Find(s, key);
    // Integers are accepted here too: a stored 3 reads as 3.0f.
    return v != nullptr && v->is_number() ? v->get<float>() : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    auto& s = State();
    auto lock = Locked(s);
    const auto* v = Find(s, key);
    return v != nullptr && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    auto& s = State();
    auto lock = Locked(s);
    s.values[std::string(key)] = value;
}

void Prefs::SetFloat(std::string_view key, float value) {
    auto& s = State();
    auto lock = Locked(s);
    s.values[std::string(key)] = value;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    auto& s = State();
    auto lock = Locked(s);
    s.values[std::string(key)] = std::string(value);
}

void Prefs::DeleteKey(std::string_view key) {
    auto& s = State();
    auto lock = Locked(s);
    if (const auto it = s.values.find(key); it != s.values.end()) s.values.erase(it);
}

void Prefs::DeleteAll() {
    auto& s = State();
    auto lock = Locked(s);
    s.values = nlohmann::ordered_json::object();
}

// Holds the lock until the file is written, so no setter can slip in between. A failure is logged
// and returned as false, and the values stay in memory for another try.
bool Prefs::Save() {
    auto& s = State();
    auto lock = Locked(s);
    // Invalid UTF-8 in a value must not throw out of a save; it is replaced in the file.
    const std::string text = s.values.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    const auto result = WriteFileAtomic(PrefsFile(), text + "\n");
    if (!result) Log::Error("Preferences not saved: {}", result.error);
    return result.Ok();
}

void Prefs::Load() {
    auto& s = State();
    // Locks directly, since Locked might load by itself first and the file would then be read
    // twice.
    std::lock_guard lock(s.mutex);
    LoadLocked(s);
}

} // namespace Morvane::Platform
