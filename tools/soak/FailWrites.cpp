// Preloaded into the robot to fail the game's atomic writes from outside: a write ends in renaming its
// ".tmp" over the file, so failing that rename fails the write and leaves the old file, as a full disk
// or an I/O error would.
//   ZANDREL_FAIL_WRITE=N    the N-th write of the run fails
//   ZANDREL_FULL_DISK=N     every write from the N-th on fails
//   ZANDREL_COUNT_WRITES=F  the number of writes tried is written to F at exit
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {

std::atomic<long> writes{0};

long Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::atol(value) : 0;
}

bool IsSaveWrite(const char* from) {
    const std::size_t n = std::strlen(from);
    return n > 4 && std::strcmp(from + n - 4, ".tmp") == 0;
}

struct Report {
    ~Report() {
        if (const char* file = std::getenv("ZANDREL_COUNT_WRITES"))
            if (FILE* out = std::fopen(file, "w")) {
                std::fprintf(out, "%ld\n", writes.load());
                std::fclose(out);
            }
    }
} report;

} // namespace

extern "C" int rename(const char* from, const char* to) {
    using Rename = int (*)(const char*, const char*);
    static const Rename next = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    if (IsSaveWrite(from)) {
        const long n = ++writes;
        const long fail = Setting("ZANDREL_FAIL_WRITE");
        const long full = Setting("ZANDREL_FULL_DISK");
        if ((fail > 0 && n == fail) || (full > 0 && n >= full)) {
            errno = full > 0 ? ENOSPC : EIO;
            return -1;
        }
    }
    return next(from, to);
}
