#pragma once

#include "platform/core/Files.h"
#include "platform/core/JsonFwd.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Morvane::Zandrel {

// Save paths, JSON saves and loads with the backup fallback, the backup copy taken at pause.
// Stateless: every operation is handed the save folder it works in.
class PersistenceHelper {
public:
    static constexpr std::string_view ConfigFileName = "conf.dat";
    static constexpr std::string_view CurrentProgressionFileName = "prog_0.dat";
    static constexpr std::string_view BoardStatesFileName = "lev_%s.dat";
    static constexpr std::string_view OnGoingBoardStatesProgressionFileName = "curr_0.dat";
    static constexpr std::string_view HourlyBoardStatesProgressionFileName = "hour_0.dat";
    static constexpr std::string_view CrossPromotionControllerFileName = "crp.dat";
    static constexpr std::string_view BackupFolderName = "Backup";

    static constexpr std::string_view ConfigFilesBundleDataPath = "ConfigFiles/";
    static constexpr std::string_view ConfigBundleFileName = "Settings";
    static constexpr std::string_view PacksBundleFileName = "Packs";
    static constexpr std::string_view CombinationsBundleFileName = "Combinations";
    static constexpr std::string_view LocaleFilesBundleDataPath = "Locale/";
    static constexpr std::string_view LocaleBundleFileName = "Localization_%s1";
    static constexpr std::string_view DictionariesBoardFilesBundleDataPath = "DictionariesBoard/";
    static constexpr std::string_view DictionariesBoardBundleFileName = "Dictionary_Board_%s1_%s2_%s3";
    static constexpr std::string_view DictionariesPotFilesBundleDataPath = "DictionariesPot/";
    static constexpr std::string_view DictionariesPotBundleFileName = "Dictionary_Pot_%s1_%s2";

    // The private data folder, where every save file lies.
    static std::filesystem::path SaveDataPath();
    static std::filesystem::path BackupPath(const std::filesystem::path& saveFolder);
    // "lev_%s.dat" with its number.
    static std::string BoardStatesFileNameOf(int number);

    // Plain records, through the standard serialiser (compact, members in order).
    // Failures are reported as "PersistenceSaveMemory"; the old file stays whole.
    static bool SaveToMemory(const std::filesystem::path& saveFolder, std::string_view fileName,
                             const Platform::Json& record);
    // The standard serialiser's text; a text that is no valid UTF-8 gets replacement characters, so that
    // one bad text from outside cannot stop a record from ever being saved again.
    static std::string RecordText(const Platform::Json& record);
    // Hand-built trees, through the game's own writer. Failures are reported as "PersistenceSaveJSON".
    static bool SaveToMemoryConvertToJson(const std::filesystem::path& saveFolder, std::string_view fileName,
                                          const Platform::Json& tree);

    // The game's own writer: compact, members in tree order; only the double quote and the backslash
    // are escaped, every other byte of a text is written as it is. Throws on a null value.
    static std::string ConvertToJsonString(const Platform::Json& tree);
    // The store's variant: the same, with booleans written True and False.
    static std::string ConvertToJsonStringStore(const Platform::Json& tree);

    // Fills a record from a save file. `parse` throws when the document does not fit the record.
    // The main file is read first; if missing or unusable, the backup copy. An unusable file is deleted,
    // and a main file is restored from a backup copy that was used, so the next start finds it.
    using RecordParser = std::function<void(const Platform::Json& document)>;
    static bool LoadFromMemory(const std::filesystem::path& saveFolder, std::string_view fileName,
                               const RecordParser& parse);
    // The same for a hand-built document, except that a missing main file gives nothing: the backup
    // is read only in place of a main file that does not parse (or that `parse` refuses).
    static bool LoadJSONFromMemory(const std::filesystem::path& saveFolder, std::string_view fileName,
                                   const RecordParser& parse);

    // Reads and parses these save files on a worker thread, so the loads that follow (above) find them
    // done: at start the title's pause is otherwise idle. A file changed since it was read is read again.
    static void Prefetch(const std::filesystem::path& saveFolder, const std::vector<std::string>& fileNames);

    // Text assets shipped with the game, by folder and name without extension.
    static std::optional<std::string> LoadTextAssetFromResources(std::string_view path,
                                                                 std::string_view fileName);
    // The asset's document; throws when the asset is missing or no JSON.
    static Platform::Json LoadFromResources(std::string_view path, std::string_view fileName);
    // The array of an asset written as {"Info":[...]}; throws when it is missing or of another shape.
    static Platform::Json LoadArrayFromResources(std::string_view path, std::string_view fileName);

    // Copies the save folder's files into its backup folder: "lev_" files only when the copy is missing or
    // differs in length, "hour_" files never, every other file always. Each copy replaces its file
    // atomically; a failed copy does not stop the others, and the result names the failures.
    static Platform::FileResult BackupAllFiles(const std::filesystem::path& saveFolder);
    static bool CheckIfExistBackupFile(const std::filesystem::path& saveFolder, std::string_view fileName);
};

} // namespace Morvane::Zandrel
