/*
 * Reads, replaces and removes files, and chooses the data folder. A write goes to a temporary
 * beside the target, is synced, and is then renamed over it, so a reader finds either the old or
 * the new content. Failures come back as a FileResult with a message, and an empty one means
 * success. Test hooks can make chosen writes fail. The data folder is settled on first use unless
 * Set picked one earlier.
 */
#include "platform/core/Files.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Morvane::Platform {

namespace fs = std::filesystem;

namespace {

std::atomic<int> failCountdown{0};
std::atomic<bool> failAll{false};

std::string Describe(const fs::path& path, const char* step, int err) {
    return fmt::format("{} {}: {}", step, path.string(), std::strerror(err));
}

// Closes a descriptor once; the close result matters for writes, so callers use Close() explicitly.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Forgets the descriptor before closing it, so neither a failed close nor the destructor
    // closes the same number twice.
    int Close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

// A write may take only part of the data: if 6 of 10 bytes go out, the loop continues with the
// other 4. A signal before any byte is written just means another try.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A rename survives power loss only once the folder itself is synced. EINVAL is accepted because
// some file systems cannot sync a folder.
FileResult SyncFolder(const fs::path& folder) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid()) return {Describe(folder, "cannot open folder", errno)};
    if (::fsync(dir.Get()) != 0 && errno != EINVAL) return {Describe(folder, "cannot sync folder", errno)};
    return {};
}

// An injected fault behaves like power loss in the middle of the write: half the data reaches the
// temporary, which stays behind, and the target keeps its old content.
bool InjectedFault() {
    if (failAll.load()) return true;
    int n = failCountdown.load();
    while (n > 0) {
        // Counts down without a lock; a failed exchange reloads n and tries again. From 3, two
        // writes pass, the third fails and the counter rests at 0.
        if (failCountdown.compare_exchange_weak(n, n - 1)) return n == 1;
    }
    return false;
}

fs::path TemporaryFor(const fs::path& path) {
    fs::path tmp = path;
    // Appends to the file name, so save.json becomes save.json.tmp in the same folder. A rename
    // cannot cross file systems.
    tmp += ".tmp";
    return tmp;
}

} // namespace

namespace {
// One write at a time: two writers of the same file would otherwise share its temporary.
std::mutex writeMutex;
} // namespace

FileResult WriteFileAtomic(const fs::path& path, std::string_view data) {
    std::lock_guard serial(writeMutex);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return {fmt::format("cannot create folder {}: {}", folder.string(), ec.message())};

    const fs::path tmp = TemporaryFor(path);
    // Read separately because the two test modes differ: failing all writes acts like a full disk
    // and removes the temporary, while a counted fault leaves half the data behind.
    const bool allFail = failAll.load();
    const bool fault = InjectedFault();
    Descriptor file(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.Valid()) return {Describe(tmp, "cannot create", errno)};
    if (fault) {
        if (allFail) {
            file.Close();
            ::unlink(tmp.c_str());
            return {Describe(tmp, "cannot write", ENOSPC)};
        }
        WriteAll(file.Get(), data.substr(0, data.size() / 2));
        return {Describe(tmp, "cannot write", EIO)};
    }

    auto fail = [&](const char* step) {
        // Saved first, because the close and unlink below may overwrite errno.
        const int err = errno;
        if (file.Valid()) file.Close();
        ::unlink(tmp.c_str());
        return FileResult{Describe(tmp, step, err)};
    };
    if (!WriteAll(file.Get(), data)) return fail("cannot write");
    if (::fsync(file.Get()) != 0) return fail("cannot sync");
    // A close can report a late write error, so it is checked before the target is replaced.
    if (file.Close() != 0) return fail("cannot close");
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot replace");
    // An error from here on comes after the rename, so the target already holds the new data.
    return SyncFolder(folder);
}

FileResult CopyFileAtomic(const fs::path& from, const fs::path& to) {
    const auto data = ReadFile(from);
    if (!data) return {fmt::format("cannot read {}", from.string())};
    return WriteFileAtomic(to, *data);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ec;
    // Folders, devices and missing paths all give nullopt; the error code keeps this from
    // throwing.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // Tests the input, not out: copying an empty file sets the fail bit on out, yet an empty
    // string is the right result.
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

FileResult RemoveFile(const fs::path& path) {
    std::error_code ec;
    // A file that does not exist is not an error here, so removing twice succeeds.
    fs::remove(path, ec);
    if (ec) return {fmt::format("cannot remove {}: {}", path.string(), ec.message())};
    return {};
}

void FailNthWriteForTesting(int n) {
    // Zero or a negative number switches the counted fault off.
    failCountdown.store(n > 0 ? n : 0);
}
void FailAllWritesForTesting(bool fail) {
    failAll.store(fail);
}

namespace {

std::mutex rootMutex;
fs::path root;

std::optional<fs::path> DefaultFolder() {
    // The XDG rule: a relative XDG_DATA_HOME is invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "zandrel";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return fs::path(home) / ".local" / "share" / "zandrel";
    return std::nullopt;
}

// Creates and deletes an empty file, since a folder that exists may still refuse writes.
FileResult Probe(const fs::path& folder) {
    const fs::path probe = folder / ".write-probe";
    Descriptor file(::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.Valid()) return {Describe(folder, "cannot write in", errno)};
    file.Close();
    ::unlink(probe.c_str());
    return {};
}

} // namespace

const fs::path& DataFolder::Root() {
    {
        std::lock_guard lock(rootMutex);
        if (!root.empty()) return root;
    }
    // The lock is released before this call because Set takes the same mutex.
    if (const auto result = Set(std::nullopt); !result) {
        // Nothing chosen and the default is unusable (the host reports that at start-up): a temporary
        // folder rather than a crash, and never the working folder, which may be a source tree.
        std::lock_guard lock(rootMutex);
        // Checked again, since another thread may have set a folder in between.
        if (root.empty()) root = fs::temp_directory_path() / "zandrel-data";
    }
    std::lock_guard lock(rootMutex);
    return root;
}

fs::path DataFolder::PlatformDir() {
    return Root() / "platform";
}

// The root changes only in the last step, so a failed call keeps the earlier folder.
FileResult DataFolder::Set(const std::optional<fs::path>& dir) {
    const auto chosen = dir ? dir : DefaultFolder();
    if (!chosen || chosen->empty()) return {"no data folder: neither XDG_DATA_HOME nor HOME is set"};
    std::error_code ec;
    // Made absolute so that a later change of working folder does not move the data.
    const fs::path absolute = fs::absolute(*chosen, ec);
    if (ec) return {fmt::format("cannot use data folder {}: {}", chosen->string(), ec.message())};
    fs::create_directories(absolute / "platform", ec);
    if (ec) return {fmt::format("cannot create data folder {}: {}", absolute.string(), ec.message())};
    if (auto probe = Probe(absolute / "platform"); !probe) return probe;
    if (auto probe = Probe(absolute); !probe) return probe;
    std::lock_guard lock(rootMutex);
    // Normalizing is purely textual: /data/x/../y becomes /data/y.
    root = absolute.lexically_normal();
    return {};
}

} // namespace Morvane::Platform
