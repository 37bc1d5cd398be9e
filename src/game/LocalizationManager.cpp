/*
 * Fills a label from the table that an installed source function supplies, looking the text up by
 * the object's name. Start sets the first text, and a shared event runs changeText on each
 * subscribed label after a language change. Exceptions end inside these two methods as analytics
 * reports, so one bad label does not stop the others.
 */
#include "game/LocalizationManager.h"

#include "game/Localization.h"
#include "platform/core/Guard.h"
#include "platform/scene/Object.h"
#include "platform/ui/UIText.h"
#include "services/analytics/AnalyticsManager.h"

#include <exception>

namespace Morvane::Zandrel {

namespace {

LocalizationManager::TableSource& Source() {
    static LocalizationManager::TableSource source;
    return source;
}

std::optional<const Localization*> CurrentTable() {
    // Calling an empty std::function throws, so an unset source is answered here as "no game
    // manager yet".
    if (!Source()) return std::nullopt;
    return Source()();
}

void ReportDesign(const std::string& detail) {
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitGameAnalyticsEventAsString("Error", "LocalizationManager",
                                                                       {detail});
}

void ReportException(std::string_view place, std::string_view message) {
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitExceptionAnalytics("Exception", place, message);
}

} // namespace

void LocalizationManager::SetTableSource(TableSource source) {
    Source() = std::move(source);
}

Platform::Event<>& LocalizationManager::OnLanguageChanged() {
    static Platform::Event<> event;
    return event;
}

// A copy is a new label: it finds its own text and subscribes when it is enabled.
LocalizationManager::LocalizationManager(const LocalizationManager& other)
    : Platform::Cloneable<LocalizationManager>(other), text(other.text) {}

void LocalizationManager::RemapReferences(const Platform::CloneMap& map) {
    // The copy constructor took over the original's label pointer; the map turns it into the one
    // that belongs to the copy.
    text = map.Map(text);
}

void LocalizationManager::OnEnable() {
    // Once per label, however often it is enabled, so each change refreshes it once.
    if (!subscription_.Connected()) subscription_ = OnLanguageChanged().Connect([this] { changeText(); });
}

void LocalizationManager::OnDestroy() {
    // The handler captures this, so it must not outlive the label. Disabling does not disconnect
    // it: a disabled label still follows language changes.
    subscription_.Disconnect();
}

void LocalizationManager::Start() {
    try {
        text = GetObject().GetComponent<Platform::UIText>();
        if (!text) return;
        const auto table = CurrentTable();
        if (!table) return; // no game manager yet: the label keeps its scene text
        if (*table == nullptr) {
            ReportDesign("LocalizationNull");
            // Caught just below, so a null table produces two reports: the design event and the
            // exception.
            throw std::runtime_error("no localisation table");
        }
        text->SetText((*table)->getLocalizationEntry(GetObject().Name()));
    } catch (const std::exception& e) {
        ReportException("LocalizationManager2", e.what());
    }
}

void LocalizationManager::changeText() {
    try {
        // The subscription starts in OnEnable, so a language change can arrive before Start has
        // found the label.
        if (!text) text = GetObject().GetComponent<Platform::UIText>();
        if (!text) return;
        const auto table = CurrentTable();
        const Localization& localization =
            Platform::Deref(table.value_or(nullptr), "no localisation table for the label");
        text->SetText(localization.getLocalizationEntry(GetObject().Name()));
    } catch (const std::exception& e) {
        ReportDesign(GetObject().Name());
        ReportException("LocalizationManager3", e.what());
    }
}

} // namespace Morvane::Zandrel
