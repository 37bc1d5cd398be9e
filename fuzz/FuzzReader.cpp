// One libFuzzer target per reader: ZANDREL_FUZZ_READER names it. With ZANDREL_FUZZ_SEEDS set to a folder,
// the game's own files for the reader are written there first, as a starting corpus.
#include "readers/SaveReaders.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace Morvane::Zandrel::Fuzz;

const Reader& Target() {
    static const Reader* reader = FindReader(ZANDREL_FUZZ_READER);
    if (!reader) std::abort();
    return *reader;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Prepare("/dev/shm/zandrel-fuzz-" + std::string(ZANDREL_FUZZ_READER) + "-" + std::to_string(::getpid()));
    if (const char* folder = std::getenv("ZANDREL_FUZZ_SEEDS")) {
        std::filesystem::create_directories(folder);
        int n = 0;
        for (const std::string& seed : Target().seeds())
            std::ofstream(std::filesystem::path(folder) / ("seed" + std::to_string(++n)), std::ios::binary)
                << seed;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        RunOne(Target(), std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Broken& e) {
        std::fprintf(stderr, "\n%s: %s\n", ZANDREL_FUZZ_READER, e.what());
        std::abort();
    }
    return 0;
}
