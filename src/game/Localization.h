#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace Morvane::Zandrel {

// The texts of one interface language by key ("txt_..."), and the language's alphabet. Built by
// Utilities::LoadLocalization; a language change replaces the whole table.
class Localization {
public:
    static constexpr std::string_view AlphabetKey = "alphabet";
    static constexpr std::string_view MissingPrefix = "MISSING TEXT: ";

    Localization() = default;

    // The key "alphabet" sets the alphabet, upper-cased; any other key adds a text.
    void addLocalizationEntry(const std::string& key, const std::string& value);
    // The text of the key (compared exactly), or "MISSING TEXT: " followed by the key.
    std::string getLocalizationEntry(std::string_view key) const;
    bool HasEntry(std::string_view key) const;
    // A number written with a point ("93.47", "4.99") in the language's own way: each point between two
    // digits becomes the language's decimal separator (the point when the table names none).
    std::string LocalDecimals(std::string number) const;
    static constexpr std::string_view DecimalSeparatorKey = "txt_decimal_separator";
    // A percentage ("20", "93.47") as the language writes it: its decimal separator, and the sign placed
    // by the table's pattern (French "20\u00a0%"); "20%" where the table has none.
    std::string LocalPercent(const std::string& number) const;
    static constexpr std::string_view PercentKey = "txt_percent";

    std::unordered_map<std::string, std::string> inGameText;
    std::string alphabet;
};

// The loading captions, which show before any table is loaded.
struct LoadingCaptions {
    std::string_view loading;
    std::string_view almostDone;
};

// The captions of a language code; English for any code without its own.
LoadingCaptions LoadingCaptionsFor(std::string_view code);
// The caption language: the stored preference "language" when set, else the system language.
std::string LoadingCaptionsLanguage();

} // namespace Morvane::Zandrel
