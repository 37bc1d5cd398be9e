/*
 * Builds the store from its save file and the shipped assets, and writes the save file back. One
 * list of fields is walked by a Writer or a Reader, which choose the treatment by field type.
 * Loading quotes bare words, parses the JSON and checks each field; a file that fails is replaced
 * by a fresh record. Save errors are reported and swallowed, while errors from the assets pass up
 * to the caller of createStore. The small functions at the end supply fallbacks for what the
 * context leaves unset.
 */
#include "economy/store/Store.h"

#include "economy/store/EconomyCommon.h"
#include "game/Utilities.h"
#include "game/records/JsonHelper.h"
#include "game/records/PersistenceHelper.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

namespace Morvane::Zandrel {

namespace fs = std::filesystem;
using Platform::Json;
using Platform::UtcTime;

namespace {

// The record's fields in the file's order, so the writer and the reader cannot drift apart.
template <typename Record, typename F> void ForEachField(Record& r, F&& f) {
    // The keys are the file format, odd spelling included. The Reader throws at a missing text or
    // date key, so renaming or adding one makes existing saves unreadable, whereas a missing flag
    // just reads as false.
    f("storeActive", r.storeActive);
    f("storeScheduled", r.storeScheduled);
    f("storeStartDate", r.storeStartDate);
    f("storeExpirityDate", r.storeExpirityDate);
    f("storeTimedOfferScheduled", r.storeTimedOfferScheduled);
    f("storeTimedOfferStartDate", r.storeTimedOfferStartDate);
    f("storeTimedOfferExpirityDate", r.storeTimedOfferExpirityDate);
    f("storePowerUpActive", r.storePowerUpActive);
    f("storePowerUpScheduled", r.storePowerUpScheduled);
    f("storePowerUpStartDate", r.storePowerUpStartDate);
    f("storePowerUpExpirityDate", r.storePowerUpExpirityDate);
    f("storePowerUpTimedOfferScheduled", r.storePowerUpTimedOfferScheduled);
    f("storePowerUpTimedOfferStartDate", r.storePowerUpTimedOfferStartDate);
    f("storePowerUpTimedOfferExpirityDate", r.storePowerUpTimedOfferExpirityDate);
    f("singleItemActive", r.singleItemActive);
    f("singleItemTriggerID", r.singleItemTriggerID);
    f("singleItemExpirityDate", r.singleItemExpirityDate);
    f("timedOffer", r.timedOffer);
    f("timedOfferPowerUp", r.timedOfferPowerUp);
}

struct Writer {
    Json& tree;
    void operator()(const char* key, const std::string& text) const {
        // An empty name is stored as "default", because the offer checks compare with that word to
        // see that nothing is set.
        tree[key] = text.empty() ? std::string(Store::Default) : text;
    }
    void operator()(const char* key, const UtcTime& date) const {
        // The text must be one that Economy::RequireDate accepts, or the next start rejects the
        // whole file.
        tree[key] = Utilities::ConvertDateToString(date);
    }
    void operator()(const char* key, const bool& flag) const { tree[key] = flag; }
};

// Flags are lenient: true or false in any case, any other non-empty value true, nothing false.
bool ReadFlag(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_null()) return false;
    // Numbers and other values are judged by their JSON text, so 0 becomes "0", which is neither
    // empty nor "false", and reads as true.
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    const std::string lower = Economy::ToLower(text);
    if (lower == "false" || text.empty()) return false;
    return true;
}

bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The flags are written as the bare words True and False, and a hand-edited file may hold any other bare
// word there (yes, TRUE): each becomes the text it is, so the flag's own rule decides what it means.
std::string QuoteBareWords(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            out += c;
            continue;
        }
        // A letter inside a number (1e5) is no word.
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // In 1e5 the e follows a word character and is copied as it stands. An opening quote also
        // comes through here, since it is no letter, and switches the scan to string mode.
        if (!letter || (i > 0 && IsWordChar(text[i - 1]))) {
            inString = c == '"';
            out += c;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsWordChar(text[end]))
            ++end;
        const std::string_view word = text.substr(i, end - i);
        // The three JSON literals stay bare and parse as such; True becomes "True", which ReadFlag
        // then compares in lower case.
        if (word == "true" || word == "false" || word == "null")
            out += word;
        else
            out += fmt::format("\"{}\"", word);
        // The loop's own increment then lands on the character after the word. Stepping to end
        // itself would skip it, and a skipped quote would upset the string tracking.
        i = end - 1;
    }
    return out;
}

// Fills a record from a parsed document. Texts and dates are required and throw with their key;
// flags tolerate anything.
struct Reader {
    const Json& document;
    const Json* Find(const char* key) const {
        const auto it = document.find(key);
        return it == document.end() ? nullptr : &*it;
    }
    // A missing or non-text key makes the whole file unreadable.
    void operator()(const char* key, std::string& text) const {
        const Json* value = Find(key);
        if (!value || !value->is_string()) throw std::invalid_argument(fmt::format("{}: no text", key));
        text = value->get<std::string>();
    }
    void operator()(const char* key, UtcTime& date) const {
        const Json* value = Find(key);
        if (!value || !value->is_string()) throw std::invalid_argument(fmt::format("{}: no date", key));
        date = Economy::RequireDate(value->get_ref<const std::string&>(), key);
    }
    void operator()(const char* key, bool& flag) const {
        const Json* value = Find(key);
        // A missing key gives false, so a record without a flag still loads.
        flag = value && ReadFlag(*value);
    }
};

} // namespace

// Each date starts at the minimum date, which means unset. A default time point would be the 1970
// epoch, which the offer checks would take for a real start in the past.
StoreRecord::StoreRecord()
    : storeStartDate(Utilities::MinDate()), storeExpirityDate(Utilities::MinDate()),
      storeTimedOfferStartDate(Utilities::MinDate()), storeTimedOfferExpirityDate(Utilities::MinDate()),
      storePowerUpStartDate(Utilities::MinDate()), storePowerUpExpirityDate(Utilities::MinDate()),
      storePowerUpTimedOfferStartDate(Utilities::MinDate()),
      storePowerUpTimedOfferExpirityDate(Utilities::MinDate()), singleItemExpirityDate(Utilities::MinDate()) {
}

std::string StoreRecord::ToText() const {
    Json tree = Json::object();
    ForEachField(*this, Writer{tree});
    return PersistenceHelper::ConvertToJsonStringStore(tree);
}

StoreRecord StoreRecord::FromJson(const Json& document) {
    if (!document.is_object()) throw std::invalid_argument("the store record is not an object");
    StoreRecord record;
    // The first bad field throws and the half-filled local record is discarded, so a caller never
    // sees a mix of read and default values.
    ForEachField(record, Reader{document});
    return record;
}

Store::Store(StoreContext context) : context_(std::move(context)) {}

std::unique_ptr<Store> Store::createStore(bool enableIAPParam, StoreContext context) {
    // Only data is loaded here. storeReady_ stays false, and the coin offer checks do nothing
    // until setStore has been called.
    auto store = loadFromMemory(std::move(context));
    store->iAPPacks_ = store->LoadStorePacksFromFile();
    store->triggers_ = store->LoadSingleItemOfferTriggersFromFile();
    store->enableIAP_ = enableIAPParam;
    return store;
}

std::unique_ptr<Store> Store::loadFromMemory(StoreContext context) {
    std::unique_ptr<Store> store(new Store(std::move(context)));
    const fs::path file = store->context_.saveFolder / FileName;
    std::error_code error;
    // This overload returns false on an error instead of throwing, so a path that cannot be
    // examined is handled like a first run.
    if (!fs::exists(file, error)) {
        store->saveStoreToMemory();
        return store;
    }
    try {
        const auto text = Platform::ReadFile(file);
        if (!text) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
        // The inner try separates bad content, reported as a design event, from a failed read,
        // reported as an exception. Both continue to the replacement below; only a successful
        // parse returns from here.
        try {
            store->record_ = StoreRecord::FromJson(JsonHelper::Parse(QuoteBareWords(*text)));
            return store;
        } catch (const std::exception& e) {
            Platform::Log::Warning("{} is unreadable: {}", file.string(), e.what());
            Economy::ReportDesign("Error", "StoreOldBinary", {"Error"});
        }
    } catch (const std::exception& e) {
        Economy::ReportException("StoreLoad", e.what());
    }
    // The file is replaced once; a file that cannot even be deleted is simply written over (or, when that
    // fails too, the new record lives in memory until the next write succeeds).
    if (auto removed = Platform::RemoveFile(file); !removed)
        Economy::ReportException("StoreLoad", removed.error);
    store->record_ = StoreRecord{};
    store->saveStoreToMemory();
    return store;
}

// Writes the whole record each time and lets no standard exception out. After a failure the record
// stays in memory, and the next save writes it in full again.
void Store::saveStoreToMemory() const {
    try {
        if (auto result = Platform::WriteFileAtomic(context_.saveFolder / FileName, record_.ToText());
            !result)
            Economy::ReportException("StoreSave", result.error);
    } catch (const std::exception& e) {
        Economy::ReportException("StoreSave", e.what());
    }
}

std::vector<StorePack> Store::LoadStorePacksFromFile() const {
    std::vector<StorePack> packs;
    // The asset's order is kept: it decides which pack a lookup finds first and the order of the
    // grants.
    for (const Json& object : PersistenceHelper::LoadArrayFromResources(
             PersistenceHelper::ConfigFilesBundleDataPath, StorePacksAsset))
        packs.push_back(StorePack::FromJson(object));
    return packs;
}

std::vector<StoreSingleItemOfferTrigger> Store::LoadSingleItemOfferTriggersFromFile() const {
    std::vector<StoreSingleItemOfferTrigger> triggers;
    for (const Json& object : PersistenceHelper::LoadArrayFromResources(
             PersistenceHelper::ConfigFilesBundleDataPath, TriggersAsset))
        triggers.push_back(StoreSingleItemOfferTrigger::FromJson(object));
    return triggers;
}

UtcTime Store::Now() const {
    // The time is read afresh at each call, so a check that compares several dates should take it
    // once and keep it.
    return context_.now ? context_.now() : Platform::Clock::Instance().UtcNow();
}

Platform::Random& Store::Rand() const {
    // The context's random source is borrowed, not owned, and must outlive the store.
    return context_.random ? *context_.random : Platform::Random::General();
}

void Store::Debug(std::string_view line) const {
    if (context_.debug) context_.debug(line);
}

int Store::SettingsPrice(int type) const {
    return context_.settingsPrice ? context_.settingsPrice(type) : 0;
}

} // namespace Morvane::Zandrel
