/*
 * Keeps one language's texts in a hash map and answers lookups from it, with number and percent
 * formatting driven by entries of the same map. A lookup that fails still returns visible text, so
 * callers need no error path. The loading captions stand apart: they come from a constant table,
 * because they are needed before any map is filled.
 */
#include "game/Localization.h"

#include "game/records/Settings.h"
#include "platform/core/Prefs.h"
#include "platform/core/Text.h"

#include <array>

namespace Morvane::Zandrel {

void Localization::addLocalizationEntry(const std::string& key, const std::string& value) {
    if (key == AlphabetKey)
        alphabet = Platform::Text::ToUpper(value);
    else
        inGameText.insert_or_assign(key, value);
}

std::string Localization::getLocalizationEntry(std::string_view key) const {
    if (const auto it = inGameText.find(std::string(key)); it != inGameText.end()) return it->second;
    return std::string(MissingPrefix) + std::string(key);
}

bool Localization::HasEntry(std::string_view key) const {
    return inGameText.contains(std::string(key));
}

// A point is replaced only with a digit on both sides, so with "," as separator "4.99" becomes
// "4,99" while "5." and ".5" stay as they are. The neighbours are read from the input, not from
// the output, so a separator of several characters does no harm.
std::string Localization::LocalDecimals(std::string number) const {
    const auto it = inGameText.find(std::string(DecimalSeparatorKey));
    if (it == inGameText.end() || it->second.empty() || it->second == ".") return number;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::string out;
    out.reserve(number.size() + it->second.size());
    for (std::size_t i = 0; i < number.size(); ++i) {
        const bool between = number[i] == '.' && i > 0 && i + 1 < number.size() && digit(number[i - 1]) &&
                             digit(number[i + 1]);
        if (between)
            out += it->second;
        else
            out += number[i];
    }
    return out;
}

std::string Localization::LocalPercent(const std::string& number) const {
    const auto it = inGameText.find(std::string(PercentKey));
    // A copy, because the replace below would otherwise change the stored pattern. With the
    // pattern "%s %" and the separator ",", "93.47" gives "93,47 %"; a pattern without "%s" counts
    // as none.
    std::string pattern = it == inGameText.end() ? std::string() : it->second;
    const auto at = pattern.find("%s");
    if (at == std::string::npos) return LocalDecimals(number) + "%";
    return pattern.replace(at, 2, LocalDecimals(number));
}

LoadingCaptions LoadingCaptionsFor(std::string_view code) {
    struct Row {
        std::string_view code;
        LoadingCaptions captions;
    };
    static constexpr std::array<Row, 8> rows{{
        {"se", {"laddar...", "nästan redo!"}},
        {"pl", {"wczytywanie...", "prawie gotowe!"}},
        {"es", {"cargando...", "¡casi listo!"}},
        {"it", {"caricamento...", "quasi pronto!"}},
        {"fr", {"chargement...", "presque prêt!"}},
        {"de", {"lädt...", "fast bereit!"}},
        {"pt", {"carregando\u2026", "quase pronto!"}},
        {"nl", {"laden...", "bijna klaar!"}},
    }};
    for (const auto& row : rows)
        if (row.code == code) return row.captions;
    return {"loading...", "almost done!"};
}

std::string LoadingCaptionsLanguage() {
    auto& prefs = Platform::Prefs::Instance();
    if (prefs.HasKey("language")) return prefs.GetString("language");
    return Settings::getLocaleFromSystem();
}

} // namespace Morvane::Zandrel
