#pragma once

#include "platform/core/JsonFwd.h"

#include <cstdint>
#include <filesystem>

namespace Morvane::Platform {

// Appends one compact JSON document per line. When a line would take the file past maxBytes, the file
// is moved to "<name>.1" (replacing the older one) and a new file begins, so at most about twice
// maxBytes stay on disk. Throws std::runtime_error when the line cannot be written.
class JsonlLog {
public:
    static constexpr std::uintmax_t DefaultMaxBytes = std::uintmax_t{256} * 1024;

    explicit JsonlLog(std::filesystem::path file, std::uintmax_t maxBytes = DefaultMaxBytes);

    void Append(const Json& line);
    const std::filesystem::path& File() const { return file_; }
    std::filesystem::path RotatedFile() const;

private:
    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    std::uintmax_t size_ = 0;
};

} // namespace Morvane::Platform
