#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Zandrel::Fuzz {

// A broken promise of a reader: what it read once reads differently at the next start, or it let an
// exception out. The fuzz targets let it end the process; the replay test reports it.
struct Broken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One file the game reads at a start, or a set of values it takes from outside.
struct Reader {
    std::string name;
    // The file, relative to the data folder.
    std::string file;
    // Well-formed inputs written by the game itself.
    std::vector<std::string> (*seeds)();
    // Reads the input as a start would, then once more as the next start; throws Broken when the two differ.
    void (*run)(std::string_view input);
};

const std::vector<Reader>& Readers();
const Reader* FindReader(std::string_view name);

// A data folder of its own under `scratch`, the shipped assets, a fixed virtual clock. Once per process.
void Prepare(const std::string& scratch);

// An input is the main file's bytes; bytes after a record separator (0x1e) are its backup copy.
inline constexpr char kBackupSeparator = '\x1e';
void RunOne(const Reader& reader, std::string_view input);

} // namespace Morvane::Zandrel::Fuzz
