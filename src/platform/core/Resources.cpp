/*
 * Turns asset names into paths of existing files. A name must first pass SafeRelative; then the
 * extensions are tried in order under the root, and the first regular file wins. The root is
 * either given through SetRoot or searched for near the executable when first needed. Fonts go
 * through their own list of folders instead.
 */
#include "platform/core/Resources.h"

#include "platform/core/Files.h"

#include <array>
#include <mutex>
#include <unistd.h>

namespace Morvane::Platform {

namespace fs = std::filesystem;

namespace {

std::mutex rootMutex;
fs::path root;

// The link names the running binary wherever it was started from; if it can't be read, the current
// directory stands in.
fs::path ExecutableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : exe.parent_path();
}

// The build puts "assets" beside the game; test binaries sit a folder or two below it.
fs::path FindBesideExecutable(std::string_view name) {
    fs::path folder = ExecutableFolder();
    // Looks in the executable's folder and at most two parents: from /g/build/tests it tries that,
    // /g/build and /g. The root folder is its own parent, hence the break below.
    for (int up = 0; up < 3 && !folder.empty(); ++up, folder = folder.parent_path()) {
        std::error_code ec;
        if (fs::is_directory(folder / name, ec)) return folder / name;
        if (folder == folder.root_path()) break;
    }
    return {};
}

// Asset names come from data files; one that climbs out of the assets folder is refused.
bool SafeRelative(std::string_view path) {
    if (path.empty()) return false;
    const fs::path p(path);
    if (p.is_absolute()) return false;
    // Compares whole path components, so "a/../b" is refused while "a..b" is allowed.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::optional<fs::path> Existing(const fs::path& file) {
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) return file;
    return std::nullopt;
}

std::optional<fs::path> WithExtensions(std::string_view path, std::initializer_list<const char*> extensions) {
    if (!SafeRelative(path)) return std::nullopt;
    // Order decides between files of the same name: with .json listed first, it hides a .txt
    // beside it.
    for (const char* ext : extensions) {
        fs::path file = Resources::Root() / path;
        // Appends to the file name without a separator, so "Sprites/btn_play" ends in
        // "btn_play.svg"; a dot already in the name is kept.
        file += ext;
        if (auto found = Existing(file)) return found;
    }
    return std::nullopt;
}

} // namespace

void Resources::SetRoot(fs::path newRoot) {
    std::lock_guard lock(rootMutex);
    root = std::move(newRoot);
}

const fs::path& Resources::Root() {
    std::lock_guard lock(rootMutex);
    // A failed search leaves root empty, so the next call searches again.
    if (root.empty()) root = FindBesideExecutable("assets");
    return root;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = WithExtensions(path, {".json", ".txt"});
    return file ? ReadFile(*file) : std::nullopt;
}

bool Resources::TextExists(std::string_view path) {
    return WithExtensions(path, {".json", ".txt"}).has_value();
}

std::optional<fs::path> Resources::SpriteFile(std::string_view path) {
    return WithExtensions(path, {".svg", ".png"});
}

std::optional<fs::path> Resources::FindFile(std::string_view pathWithExtension) {
    return WithExtensions(pathWithExtension, {""});
}

std::optional<fs::path> Resources::FontFile(std::string_view fileName) {
    if (!SafeRelative(fileName)) return std::nullopt;
    const std::array<fs::path, 3> folders{FindBesideExecutable("fonts"), Root().parent_path() / "fonts",
                                          fs::path("/usr/share/fonts/truetype/quicksand")};
    for (const auto& folder : folders) {
        // An empty folder means the search found none; joining the name to it would look in the
        // current directory.
        if (folder.empty()) continue;
        if (auto found = Existing(folder / fileName)) return found;
    }
    return std::nullopt;
}

} // namespace Morvane::Platform
