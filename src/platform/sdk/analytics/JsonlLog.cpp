/*
 * Appends JSON lines to a size-limited file, counting bytes in memory: the constructor reads the
 * starting size from disk, and Append rotates, writes and adds to that count.
 */
#include "platform/sdk/analytics/JsonlLog.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

namespace Morvane::Platform {

namespace fs = std::filesystem;

JsonlLog::JsonlLog(fs::path file, std::uintmax_t maxBytes) : file_(std::move(file)), maxBytes_(maxBytes) {
    std::error_code ec;
    const auto existing = fs::file_size(file_, ec);
    // A file that does not exist yet sets ec and counts as empty.
    size_ = ec ? 0 : existing;
}

fs::path JsonlLog::RotatedFile() const {
    fs::path rotated = file_;
    rotated += ".1";
    return rotated;
}

void JsonlLog::Append(const Json& line) {
    const std::string text = line.dump() + "\n";
    std::error_code ec;
    // An empty file is never rotated, so a single line longer than maxBytes_ is still written
    // whole.
    if (size_ > 0 && size_ + text.size() > maxBytes_) {
        fs::rename(file_, RotatedFile(), ec);
        // If the file itself has vanished there is nothing to move, and the count simply restarts
        // at 0.
        if (ec && fs::exists(file_))
            throw std::runtime_error(fmt::format("cannot rotate {}: {}", file_.string(), ec.message()));
        size_ = 0;
    }
    fs::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << text;
    out.flush();
    if (!out) throw std::runtime_error(fmt::format("cannot write {}", file_.string()));
    size_ += text.size();
}

} // namespace Morvane::Platform
