/*
 * Turns the shipped assets into packs, levels, combinations, localization and vocabulary, and
 * passes board requests on to the generator. The array assets share one path: LoadArrayAsset
 * fetches the array and ForEachElement feeds its entries to a record reader, so a failure in
 * either surfaces as a ContentError that names the asset. loadPackAndLevelDataFromFile builds on
 * LoadPacks and LoadLevels and joins their results through the pack id contained in each level id.
 * The vocabulary goes another way, through its own loader and a text callback.
 */
#include "game/Localization.h"
#include "game/Utilities.h"
#include "game/records/PersistenceHelper.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "puzzle/model/Combinations.h"
#include "puzzle/model/Level.h"
#include "puzzle/model/Pack.h"
#include "puzzle/model/Vocabulary.h"
#include "puzzle/model/WordBoard.h"
#include "puzzle/model/WordBoardCreator.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace Morvane::Zandrel {

namespace {

using Platform::Json;

// The levels of this pack are sorted like the others but get no global position, so they leave no
// gap in the numbering.
constexpr int HourlyPackId = 999;

// The array of a shipped {"Info":[...]} asset; a missing or malformed one stops the start.
Json LoadArrayAsset(std::string_view folder, const std::string& name) {
    try {
        return PersistenceHelper::LoadArrayFromResources(folder, name);
    } catch (const std::exception& e) {
        // Whatever the loader throws is rewrapped, so callers have one exception type to handle
        // and the original reason stays in the text.
        throw ContentError(fmt::format("the asset {}{} cannot be loaded: {}", folder, name, e.what()));
    }
}

constexpr std::string_view ConfigFiles = PersistenceHelper::ConfigFilesBundleDataPath;

// Each element through the record's reader; the first bad element names the asset and its index.
template <class Read> void ForEachElement(const std::string& path, const Json& array, Read&& read) {
    for (std::size_t i = 0; i < array.size(); ++i) {
        try {
            read(array[i]);
        } catch (const ContentError&) {
            // Must stay ahead of the std::exception handler: ContentError derives from it, and a
            // message that already names its asset would be wrapped a second time.
            throw;
        } catch (const std::exception& e) {
            // The index counts from 0, so "entry 2" is the third element.
            throw ContentError(fmt::format("the asset {} is malformed at entry {}: {}", path, i, e.what()));
        }
    }
}

// Both content-set preferences end up "_v1"; another stored set is replaced.
void SettleContentSet(const char* key, bool isNewPlayer) {
    auto& prefs = Platform::Prefs::Instance();
    // A returning player whose stored value already matches causes no write.
    if (isNewPlayer || !prefs.HasKey(key) || prefs.GetString(key) != Utilities::ContentSetSuffix)
        prefs.SetString(key, Utilities::ContentSetSuffix);
}

} // namespace

std::vector<Pack> Utilities::LoadPacks(std::string_view fileSuffix) {
    const std::string name = fmt::format("{}{}", PersistenceHelper::PacksBundleFileName, fileSuffix);
    const std::string path = std::string(ConfigFiles) + name;
    std::vector<Pack> packs;
    ForEachElement(path, LoadArrayAsset(ConfigFiles, name),
                   [&](const Json& e) { packs.push_back(Pack::FromJson(e)); });
    return packs;
}

std::vector<Level> Utilities::LoadLevels(std::string_view fileSuffix) {
    std::vector<Level> levels;
    // Parts are numbered from 0 without gaps: for "_v1" the names run Levels_v1_0, Levels_v1_1 and
    // so on. If Levels_v1_1 is absent, Levels_v1_2 is not looked for. A part that exists but is
    // malformed throws instead of ending the list.
    for (int part = 0;; ++part) {
        const std::string name = fmt::format("Levels{}_{}", fileSuffix, part);
        const std::string path = std::string(ConfigFiles) + name;
        // The first missing part ends the list.
        if (!Platform::Resources::TextExists(path)) break;
        ForEachElement(path, LoadArrayAsset(ConfigFiles, name),
                       [&](const Json& e) { levels.push_back(Level::FromJson(e)); });
    }
    return levels;
}

std::map<int, Pack> Utilities::loadPackAndLevelDataFromFile(bool isNewPlayer) {
    SettleContentSet("LevelSetToLoad", isNewPlayer);
    SettleContentSet("PackSetToLoad", isNewPlayer);

    std::vector<Pack> packs = LoadPacks(ContentSetSuffix);
    // The sort is stable so that packs sharing a position keep their asset order, which keeps the
    // global numbering the same from run to run.
    std::stable_sort(packs.begin(), packs.end(),
                     [](const Pack& a, const Pack& b) { return a.PackPosition() < b.PackPosition(); });
    std::map<int, Pack> byId;
    std::vector<int> order; // ids in packPosition order, for numbering
    // For a repeated pack id the first pack in position order wins, and the id enters `order`
    // once; a second entry would number the same levels twice.
    for (const Pack& pack : packs)
        if (byId.try_emplace(pack.PackID(), pack).second) order.push_back(pack.PackID());

    // Level 12034 goes to pack 12. A level whose pack is not in the map is left out without an
    // error. Levels are added to the map's copies, since those are what the caller receives.
    for (const Level& level : LoadLevels(ContentSetSuffix))
        if (const auto it = byId.find(LevelIDToPackID(level.LevelID())); it != byId.end())
            it->second.AddLevel(level);

    int globalPosition = 1;
    // The map iterates by id, so the numbering walks `order` instead. With pack 7 first holding
    // two levels and pack 3 second holding three, pack 7 gets 1 and 2 and pack 3 gets 3 to 5. Each
    // pack has to be sorted before its levels are numbered.
    for (int id : order) {
        Pack& pack = byId.at(id);
        pack.SortLevelList();
        if (id == HourlyPackId) continue;
        for (Level& level : pack.GetLevels())
            level.SetLevelGlobalPosition(globalPosition++);
    }
    return byId;
}

Combinations Utilities::LoadCombinations() {
    const std::string name(PersistenceHelper::CombinationsBundleFileName);
    const std::string path = std::string(ConfigFiles) + name;
    Combinations combinations;
    ForEachElement(path, LoadArrayAsset(ConfigFiles, name), [&](const Json& e) {
        combinations.AddCombination(Combinations::Combination::FromJson(e));
    });
    return combinations;
}

Localization Utilities::LoadLocalization(std::string_view language) {
    const std::string name = fmt::format("Localization_{}", language);
    const std::string path = std::string(PersistenceHelper::LocaleFilesBundleDataPath) + name;
    Localization localization;
    std::unordered_set<std::string> seen;
    ForEachElement(path, LoadArrayAsset(PersistenceHelper::LocaleFilesBundleDataPath, name),
                   [&](const Json& e) {
                       // find() on a JSON value that is not an object just returns end(), so
                       // without this test a stray number or string would pass as an entry with
                       // empty texts.
                       if (!e.is_object()) throw std::runtime_error("an entry is not an object");
                       std::string key, value;
                       // An entry lacking a member has the empty text there.
                       if (const auto k = e.find("key"); k != e.end() && !k->is_null())
                           key = k->get<std::string>();
                       if (const auto v = e.find("value"); v != e.end() && !v->is_null())
                           value = v->get<std::string>();
                       // The alphabet key alone may occur several times, and each occurrence is
                       // handed on. For other keys a repeat throws, which ForEachElement turns
                       // into a ContentError with the entry's index.
                       if (key != Localization::AlphabetKey && !seen.insert(key).second)
                           throw std::runtime_error(fmt::format("the key \"{}\" is repeated", key));
                       localization.addLocalizationEntry(key, value);
                   });
    return localization;
}

Vocabulary Utilities::LoadVocabulary(std::string_view language) {
    Vocabulary vocabulary;
    vocabulary.loadVocabularies(std::string(language),
                                [](const std::string& path) { return Platform::Resources::LoadText(path); });
    return vocabulary;
}

std::optional<WordBoard> Utilities::GenerateWordBoard(const Level& level,
                                                      const std::vector<std::u16string>& words, int seed,
                                                      Platform::Random& rand,
                                                      const DifficultyBalance& balance,
                                                      const DesignEvent& onEvent) {
    constexpr long long restartTime = 999;
    // The draw uses the general source and not `rand`, so picking a seed does not advance the
    // caller's sequence. Any seed other than -1 is passed on unchanged.
    if (seed == -1) seed = Platform::Random::General().Range(0, 1000);
    return WordBoardCreator::Generate(level, words, seed, restartTime, rand, balance, onEvent);
}

} // namespace Morvane::Zandrel
