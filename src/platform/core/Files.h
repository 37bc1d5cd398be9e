#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Morvane::Platform {

// Outcome of a file operation: empty error means success. Never swallowed by callers.
struct FileResult {
    std::string error;
    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
};

// Replaces `path` atomically: writes "<name>.tmp" beside it, syncs, renames over, syncs the folder.
// A leftover ".tmp" is never read as a save. Fault injection hooks let tests fail each write in turn.
FileResult WriteFileAtomic(const std::filesystem::path& path, std::string_view data);
FileResult CopyFileAtomic(const std::filesystem::path& from, const std::filesystem::path& to);
std::optional<std::string> ReadFile(const std::filesystem::path& path);
FileResult RemoveFile(const std::filesystem::path& path);

// Test hook: the n-th write from now fails (0 disables); or every write fails as on a full disk.
void FailNthWriteForTesting(int n);
void FailAllWritesForTesting(bool fail);

// The private data folder; save files lie directly in it, the platform's own in "platform/".
class DataFolder {
public:
    static const std::filesystem::path& Root();
    static std::filesystem::path PlatformDir();
    // Chooses the folder (default: the XDG data folder + "/zandrel"); creates it. Error when unwritable.
    static FileResult Set(const std::optional<std::filesystem::path>& dir);
};

} // namespace Morvane::Platform
