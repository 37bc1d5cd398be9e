/*
 * Reads and writes save files, with a backup folder behind them and a worker that can parse files
 * ahead of time. A load asks the prefetch store first, then the disk, and hands the document to
 * the caller's parser; if the main file fails, the backup gets its turn and is copied back over
 * the main file. A save drops the prefetched entry of its file before writing, so a later load
 * cannot meet the old document. The prefetch store is the only state shared between calls, and its
 * mutex guards it.
 */
#include "game/records/PersistenceHelper.h"

#include "game/records/JsonHelper.h"
#include "game/records/RecordsReport.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>
#include <future>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

namespace Morvane::Zandrel {

namespace fs = std::filesystem;
using Platform::Json;

namespace {

// Control characters go out raw, which is why reading passes through JsonHelper::Normalise. The
// text a"b is written as "a\"b".
void WriteQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

// Recurses through the tree, handing storeBooleans down unchanged so that nested booleans get the
// same spelling as the outer ones.
void Write(std::string& out, const Json& value, bool storeBooleans) {
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) out += ',';
            first = false;
            WriteQuoted(out, key);
            out += ':';
            Write(out, member, storeBooleans);
        }
        out += '}';
        return;
    }
    case Json::value_t::array: {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ',';
            Write(out, value[i], storeBooleans);
        }
        out += ']';
        return;
    }
    case Json::value_t::string:
        WriteQuoted(out, value.get_ref<const std::string&>());
        return;
    case Json::value_t::boolean:
        if (storeBooleans)
            out += value.get<bool>() ? "True" : "False";
        else
            out += value.get<bool>() ? "true" : "false";
        return;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        // Numbers need no spelling of the game's own, so the library's text is used.
        out += value.dump();
        return;
    default:
        // Reached by null and by the library's binary and discarded kinds. Save catches the throw,
        // so a tree holding such a value leaves the file on disk untouched.
        throw std::invalid_argument("a null value cannot be saved");
    }
}

// The error_code overload turns a failed query into false instead of an exception; a folder of
// that name is false too.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// A file's size and change time: a prefetched document stands for the file only while both hold.
struct Stamp {
    std::uintmax_t size = 0;
    fs::file_time_type written;
    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> StampOf(const fs::path& path) {
    std::error_code error;
    // On failure file_size returns a huge value, so the error is checked before the size counts
    // for anything.
    Stamp stamp{fs::file_size(path, error), {}};
    if (error) return std::nullopt;
    stamp.written = fs::last_write_time(path, error);
    if (error) return std::nullopt;
    return stamp;
}

// A parsed file with the stamp it had just before it was read.
struct Prefetched {
    fs::path path;
    Stamp stamp;
    Json document;
};

// Only files that read and parse are kept; the others are read again where their failure is reported.
std::vector<Prefetched> ReadAndParse(const std::vector<fs::path>& paths) {
    std::vector<Prefetched> done;
    for (const fs::path& path : paths) {
        // The stamp is taken before the text. A write that falls between the two shows up as
        // another length here, or as another stamp when the entry is taken.
        const auto stamp = StampOf(path);
        auto text = stamp ? Platform::ReadFile(path) : std::nullopt;
        if (!text || text->size() != stamp->size) continue;
        try {
            done.push_back({path, *stamp, JsonHelper::Parse(*text)});
        } catch (const std::exception&) {
        }
    }
    return done;
}

// `job` is the running or uncollected worker, `ready` what earlier collections left over. Both are
// touched only under `mutex`.
struct PrefetchState {
    std::mutex mutex;
    std::future<std::vector<Prefetched>> job;
    std::vector<Prefetched> ready;
};

PrefetchState& Prefetches() {
    // Built on first use. The future comes from std::async, so its destruction at program end
    // waits for a worker that still runs.
    static PrefetchState state;
    return state;
}

// The file's prefetched entry, taken out of the store (waiting for the worker if it still runs).
std::optional<Prefetched> TakeEntry(const fs::path& path) {
    PrefetchState& state = Prefetches();
    std::lock_guard lock(state.mutex);
    // get() leaves the future invalid, so each job is collected once. Waiting with the lock held
    // cannot deadlock, because ReadAndParse never takes this mutex.
    if (state.job.valid()) {
        auto done = state.job.get();
        std::move(done.begin(), done.end(), std::back_inserter(state.ready));
    }
    auto it = std::find_if(state.ready.begin(), state.ready.end(),
                           [&](const Prefetched& entry) { return entry.path == path; });
    if (it == state.ready.end()) return std::nullopt;
    Prefetched entry = std::move(*it);
    state.ready.erase(it);
    return entry;
}

std::optional<Json> TakePrefetched(const fs::path& path) {
    auto entry = TakeEntry(path);
    // A file that has vanished has no stamp, which compares unequal. The entry is used up either
    // way, so a stale document is not offered twice.
    if (!entry || StampOf(path) != entry->stamp) return std::nullopt;
    return std::move(entry->document);
}

// Only Unusable leads to deletion: the text was there but did not parse, or `parse` refused it.
// Unreadable may be a passing condition of the file system and says nothing about the content.
enum class Outcome { Loaded, Unreadable, Unusable };

// Reads and parses one file; failures are logged. A file that cannot be read at all is not judged.
Outcome TryFile(const fs::path& path, const PersistenceHelper::RecordParser& parse) {
    std::optional<Json> document = TakePrefetched(path);
    std::optional<std::string> text;
    if (!document && !(text = Platform::ReadFile(path))) {
        Platform::Log::Error("Cannot read {}", path.string());
        return Outcome::Unreadable;
    }
    try {
        // An exception from the caller's parser counts the same as broken JSON.
        parse(document ? std::move(*document) : JsonHelper::Parse(*text));
        return Outcome::Loaded;
    } catch (const std::exception& e) {
        Platform::Log::Error("Unusable save file {}: {}", path.string(), e.what());
        return Outcome::Unusable;
    }
}

void Discard(const fs::path& path) {
    // The prefetched document goes with its file.
    TakeEntry(path);
    if (auto result = Platform::RemoveFile(path); !result)
        RecordsReport::Exception("PersistenceDelete", result.error);
}

// `parse` can run twice in one load, first on the main file and then on the backup. It should
// therefore fill a fresh record and hand it over only at its end, as Player::ReadFromMemory does;
// otherwise values of a half-read main file would mix with the backup's.
bool Load(const fs::path& saveFolder, std::string_view fileName, const PersistenceHelper::RecordParser& parse,
          bool backupWhenMissing) {
    const fs::path main = saveFolder / fileName;
    const fs::path backup = PersistenceHelper::BackupPath(saveFolder) / fileName;
    if (Exists(main)) {
        const Outcome outcome = TryFile(main, parse);
        if (outcome == Outcome::Loaded) return true;
        if (outcome == Outcome::Unusable) Discard(main);
    } else if (!backupWhenMissing) {
        return false;
    }
    if (!Exists(backup)) return false;
    const Outcome outcome = TryFile(backup, parse);
    if (outcome != Outcome::Loaded) {
        if (outcome == Outcome::Unusable) Discard(backup);
        return false;
    }
    // Without this the next start would find no main file and, for documents, never look at the copy.
    if (auto result = Platform::CopyFileAtomic(backup, main); !result)
        RecordsReport::Exception("PersistenceRestoreBackup", result.error);
    return true;
}

bool Save(const fs::path& saveFolder, std::string_view fileName, const char* place,
          const std::function<std::string()>& text) {
    // A write inside the file system's time step would leave the stamp as it was.
    TakeEntry(saveFolder / fileName);
    try {
        // text() runs before the write begins and inside the try, so a serialising failure is
        // reported under `place` like a failed write, and the caller gets false.
        auto result = Platform::WriteFileAtomic(saveFolder / fileName, text());
        if (result) return true;
        RecordsReport::Exception(place, result.error);
    } catch (const std::exception& e) {
        RecordsReport::Exception(place, e.what());
    }
    return false;
}

} // namespace

void PersistenceHelper::Prefetch(const fs::path& saveFolder, const std::vector<std::string>& fileNames) {
    std::vector<fs::path> paths;
    paths.reserve(fileNames.size());
    for (const std::string& name : fileNames)
        paths.push_back(saveFolder / name);
    PrefetchState& state = Prefetches();
    std::lock_guard lock(state.mutex);
    // The earlier worker must finish before its future is replaced; its results are dropped along
    // with `ready`, since this call names the files now wanted.
    if (state.job.valid()) state.job.wait();
    state.ready.clear();
    try {
        state.job = std::async(std::launch::async, ReadAndParse, std::move(paths));
    } catch (const std::system_error&) {
        // No thread to spare: the files are read when they are needed.
    }
}

fs::path PersistenceHelper::SaveDataPath() {
    return Platform::DataFolder::Root();
}

fs::path PersistenceHelper::BackupPath(const fs::path& saveFolder) {
    return saveFolder / BackupFolderName;
}

std::string PersistenceHelper::BoardStatesFileNameOf(int number) {
    // Number 3 gives "lev_3.dat". BackupAllFiles recognises these files by the "lev_" in the name.
    return fmt::format("lev_{}.dat", number);
}

bool PersistenceHelper::SaveToMemory(const fs::path& saveFolder, std::string_view fileName,
                                     const Json& record) {
    return Save(saveFolder, fileName, "PersistenceSaveMemory", [&] { return RecordText(record); });
}

std::string PersistenceHelper::RecordText(const Json& record) {
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool PersistenceHelper::SaveToMemoryConvertToJson(const fs::path& saveFolder, std::string_view fileName,
                                                  const Json& tree) {
    return Save(saveFolder, fileName, "PersistenceSaveJSON", [&] { return ConvertToJsonString(tree); });
}

std::string PersistenceHelper::ConvertToJsonString(const Json& tree) {
    std::string out;
    Write(out, tree, false);
    return out;
}

std::string PersistenceHelper::ConvertToJsonStringStore(const Json& tree) {
    std::string out;
    Write(out, tree, true);
    return out;
}

bool PersistenceHelper::LoadFromMemory(const fs::path& saveFolder, std::string_view fileName,
                                       const RecordParser& parse) {
    return Load(saveFolder, fileName, parse, true);
}

bool PersistenceHelper::LoadJSONFromMemory(const fs::path& saveFolder, std::string_view fileName,
                                           const RecordParser& parse) {
    return Load(saveFolder, fileName, parse, false);
}

std::optional<std::string> PersistenceHelper::LoadTextAssetFromResources(std::string_view path,
                                                                         std::string_view fileName) {
    // The two parts are joined without a separator, so the folder must bring its slash:
    // "ConfigFiles/" and "Settings" give "ConfigFiles/Settings".
    return Platform::Resources::LoadText(std::string(path) + std::string(fileName));
}

namespace {
// Makes a missing asset an exception that names it, for the loaders below that have no empty
// result to return.
std::string RequireAsset(std::string_view path, std::string_view fileName) {
    auto text = PersistenceHelper::LoadTextAssetFromResources(path, fileName);
    if (!text) throw std::runtime_error(fmt::format("missing asset {}{}", path, fileName));
    return *text;
}
} // namespace

Json PersistenceHelper::LoadFromResources(std::string_view path, std::string_view fileName) {
    return JsonHelper::Parse(RequireAsset(path, fileName));
}

Json PersistenceHelper::LoadArrayFromResources(std::string_view path, std::string_view fileName) {
    return JsonHelper::FromJson(RequireAsset(path, fileName));
}

Platform::FileResult PersistenceHelper::BackupAllFiles(const fs::path& saveFolder) {
    Platform::FileResult outcome;
    // Gathers messages instead of stopping: two failed copies give "first; second". An empty error
    // text at the end means that nothing failed.
    auto fail = [&](const std::string& message) {
        if (!outcome.error.empty()) outcome.error += "; ";
        outcome.error += message;
    };
    fs::path backupFolder = BackupPath(saveFolder);
    std::error_code error;
    fs::create_directories(backupFolder, error);
    if (error) {
        fail(fmt::format("cannot create {}: {}", backupFolder.string(), error.message()));
        return outcome;
    }
    fs::directory_iterator it(saveFolder, error);
    if (error) {
        fail(fmt::format("cannot list {}: {}", saveFolder.string(), error.message()));
        return outcome;
    }
    for (const auto& entry : it) {
        std::error_code entryError;
        // The listing is not recursive and folders are skipped, so the backup folder inside the
        // save folder is not copied into itself.
        if (!entry.is_regular_file(entryError)) continue;
        std::string name = entry.path().filename().string();
        // A leftover of an interrupted atomic write is no save.
        if (name.ends_with(".tmp")) continue;
        fs::path copy = backupFolder / name;
        if (name.find("lev_") != std::string::npos) {
            std::error_code sizeError;
            // Both error checks are needed: a failed size query returns the same huge value on
            // either side, and two failures would pass for equal lengths. In doubt the file is
            // copied.
            if (Exists(copy) && fs::file_size(copy, sizeError) == entry.file_size(entryError) && !sizeError &&
                !entryError)
                continue;
        } else if (name.find("hour_") != std::string::npos) {
            continue;
        }
        if (auto result = Platform::CopyFileAtomic(entry.path(), copy); !result) fail(result.error);
    }
    return outcome;
}

bool PersistenceHelper::CheckIfExistBackupFile(const fs::path& saveFolder, std::string_view fileName) {
    return Exists(BackupPath(saveFolder) / fileName);
}

} // namespace Morvane::Zandrel
