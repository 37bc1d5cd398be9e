// Every reader of a save file or of remote values, fed the game's own files, the inputs the fuzzers kept
// (fuzz/corpus/<reader>/) and a few thousand damaged variants: none may crash, let an exception out, or
// read differently at the next start.
#include "platform/core/Files.h"
#include "platform/core/Random.h"
#include "readers/SaveReaders.h"

#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace Morvane::Zandrel::Fuzz {
namespace {

namespace fs = std::filesystem;

// Damaged variants per reader: all of them, or as many as fit in the time budget (at least the minimum),
// since the store and remote readers load the whole catalog each time.
constexpr int kMutations = 1500;
constexpr int kMinMutations = 200;
constexpr auto kBudget = std::chrono::seconds{20};

// libFuzzer's kind of damage, small: flip, insert, erase, cut, repeat a piece, splice in a JSON token or a
// backup copy.
std::string Mutate(const std::string& seed, Platform::Random& random) {
    // Besides punctuation the tokens hold numbers just past the limits: one below the smallest and
    // one above the largest 32-bit integer, one above the largest 64-bit one, and 1e999, which no
    // double can hold. The bytes ff and c3 are broken UTF-8: the first never occurs in it, the
    // second needs a byte after it.
    static const std::vector<std::string> tokens{"\"",
                                                 "\\",
                                                 "{",
                                                 "}",
                                                 "[",
                                                 "]",
                                                 ",",
                                                 ":",
                                                 "null",
                                                 "true",
                                                 "false",
                                                 "-",
                                                 "1e999",
                                                 "-2147483649",
                                                 "2147483648",
                                                 "9223372036854775808",
                                                 "0.5",
                                                 "\"\\u0000\"",
                                                 "\xff",
                                                 "\xc3",
                                                 "\x1e",
                                                 "\n",
                                                 "{}",
                                                 "[]",
                                                 "\"20261229120000\"",
                                                 "\"99999999999999\"",
                                                 "\"x\""};
    std::string out = seed;
    // The upper end of Range is exclusive, as the token index below relies on, so each variant
    // gets one to three edits, each applied to the result of the one before.
    for (int n = random.Range(1, 4); n > 0; --n) {
        const int size = static_cast<int>(out.size());
        // Runs from 0 to size inclusive, so an insertion can also land at the very end. An index
        // of size + 1 would make insert throw.
        const auto at = static_cast<std::size_t>(random.Range(0, size + 1));
        switch (random.Range(0, 7)) {
        case 0:
            // Flips one of the eight bits of a byte. The position may equal the size, so it is
            // held to the last byte; an empty text has none and is left alone.
            if (size > 0) out[std::min(at, out.size() - 1)] ^= static_cast<char>(1 << random.Range(0, 8));
            break;
        case 1:
            out.insert(at, 1, static_cast<char>(random.Range(0, 256)));
            break;
        case 2:
            // Takes out one to eight bytes, fewer near the end, and none when the position is the
            // end itself.
            out.erase(at, static_cast<std::size_t>(random.Range(1, 9)));
            break;
        case 3:
            // Cuts the text at the position; at 0 an empty input remains, which a reader must
            // survive too.
            out.resize(at);
            break;
        case 4: {
            const auto from = static_cast<std::size_t>(random.Range(0, size + 1));
            // Copies up to 39 bytes from anywhere in the text. substr makes its own string, so
            // inserting it into its source is fine, and starting at the end yields an empty piece.
            out.insert(at, out.substr(from, static_cast<std::size_t>(random.Range(1, 40))));
            break;
        }
        case 5:
            out.insert(at,
                       tokens[static_cast<std::size_t>(random.Range(0, static_cast<int>(tokens.size())))]);
            break;
        default:
            // Appends a second copy behind the separator, either the undamaged seed or the text as
            // damaged so far. This gives a reader both a broken main part with a good backup and
            // two broken parts.
            out += kBackupSeparator + (random.Range(0, 2) ? seed : out);
            break;
        }
    }
    return out;
}

// A reader without a corpus folder gets an empty list: with the error_code the iterator starts at
// its end instead of throwing. Files that cannot be read are left out.
std::vector<std::string> KeptInputs(const std::string& reader) {
    std::vector<std::string> inputs;
    const fs::path folder = fs::path(ZANDREL_SOURCE_DIR) / "fuzz" / "corpus" / reader;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (auto text = Platform::ReadFile(entry.path())) inputs.push_back(std::move(*text));
    return inputs;
}

// Shows at most the first 600 bytes, with everything outside printable ASCII as \x and two hex
// digits. The loop variable is unsigned so that byte ff prints as \xff and not as a negative
// number.
std::string Printable(const std::string& input) {
    std::string out;
    for (unsigned char c : input.substr(0, 600))
        out += c >= 0x20 && c < 0x7f ? std::string(1, static_cast<char>(c)) : fmt::format("\\x{:02x}", c);
    return out;
}

class FuzzReplayTest : public ::testing::TestWithParam<std::string> {
protected:
    // Uses the memory-backed folder where the system has one, since the readers go through files
    // for thousands of inputs. The process id in the name keeps test processes running side by
    // side out of each other's data.
    static void SetUpTestSuite() {
        const fs::path shm = "/dev/shm";
        const fs::path base = fs::is_directory(shm) ? shm : fs::temp_directory_path();
        Prepare((base / ("zandrel-fuzz-replay-" + std::to_string(::getpid()))).string());
    }
    static void TearDownTestSuite() {
        Platform::FailNthWriteForTesting(0);
        std::error_code error;
        fs::remove_all(Platform::DataFolder::Root(), error);
    }

    // Runs one input; false (with the input in the failure) when the reader broke.
    static bool Feed(const Reader& reader, const std::string& input) {
        try {
            RunOne(reader, input);
            return true;
        } catch (const Broken& e) {
            // The whole input, to keep in fuzz/corpus/<reader>/ once the fault is mended.
            const fs::path kept = fs::temp_directory_path() / ("zandrel-replay-" + reader.name + ".input");
            (void)Platform::WriteFileAtomic(kept, input);
            // ADD_FAILURE is used because a fatal assertion can only stand in a function returning
            // void. The false return tells the caller to stop, so the kept file holds the first
            // input that failed.
            ADD_FAILURE() << reader.name << ": " << e.what() << "\ninput (whole in " << kept.string()
                          << "): " << Printable(input);
            return false;
        }
    }
};

TEST_P(FuzzReplayTest, SeedsKeptInputsAndDamagedVariantsReadTheSameTwice) {
    const Reader* reader = FindReader(GetParam());
    ASSERT_NE(reader, nullptr);
    const std::vector<std::string> seeds = reader->seeds();
    ASSERT_FALSE(seeds.empty());
    // An empty seed would pass through the reader without testing much, so it counts as a failure
    // of the setup.
    for (const auto& seed : seeds)
        ASSERT_FALSE(seed.empty()) << "the game wrote no " << reader->file;
    std::vector<std::string> inputs = seeds;
    for (auto& kept : KeptInputs(reader->name))
        inputs.push_back(std::move(kept));
    // The undamaged inputs go first and outside the time budget, so every kept input is replayed
    // in each run that gets this far.
    for (const auto& input : inputs)
        if (!Feed(*reader, input)) return;

    // A fixed seed repeats the same choices from run to run. The variants still depend on the
    // number and order of the inputs, so a new corpus file changes them.
    Platform::Random random(20261229);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kMutations; ++i) {
        // The first 200 variants run whatever the clock says; from then on the time is checked
        // before each one, up to 1500.
        if (i >= kMinMutations && std::chrono::steady_clock::now() - start > kBudget) break;
        const std::string& base =
            inputs[static_cast<std::size_t>(random.Range(0, static_cast<int>(inputs.size())))];
        // Each variant starts from an original input, so damage does not pile up from one variant
        // to the next.
        if (!Feed(*reader, Mutate(base, random))) return;
    }
}

// GoogleTest asks for these names while it registers the tests, before SetUpTestSuite has called
// Prepare, so listing the readers must not depend on that.
std::vector<std::string> ReaderNames() {
    std::vector<std::string> names;
    for (const Reader& reader : Readers())
        names.push_back(reader.name);
    return names;
}

// The reader's name becomes the end of the test's name, so it must be unique and consist of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Readers, FuzzReplayTest, ::testing::ValuesIn(ReaderNames()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace Morvane::Zandrel::Fuzz
