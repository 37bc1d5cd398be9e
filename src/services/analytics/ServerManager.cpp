/*
 * Runs the suite's availability check and opens the gate that AnalyticsManager reads before its
 * suite sends. StartTheService requests the check, Update polls the suite, and OnCheckDone records
 * the result and submits the user properties. The game should be linked before the start, since
 * the platform, player id and properties come from that link.
 */
#include "services/analytics/ServerManager.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticsManager.h"

#include <exception>

namespace Morvane::Zandrel {

using Platform::SuiteStatus;

void ServerManager::StartTheService() {
    // Closes the gate on a repeated start until the new check reports.
    initializated = false;
    // Without the analytics manager there is nobody to report to; the suite stays shut.
    AnalyticsManager* manager = AnalyticsManager::Instance();
    if (!manager) {
        Platform::Log::Error("remote services not started: no analytics manager");
        return;
    }
    AnalyticsManager& analytics = *manager;
    if (analytics.Link().platform == "amazon") {
        // No suite on that platform: the engine analytics alone gets the properties.
        analytics.submitAllAnalyticsProperties();
        return;
    }
    try {
        auto& suite = Platform::Deref(analytics.Services().suite.get(), "analytics suite");
        // The callback may outlive this component; the handle then yields null and the result is
        // dropped.
        Platform::Handle<ServerManager> self(this);
        suite.CheckDependencies([self](std::optional<SuiteStatus> status) {
            if (ServerManager* manager = self.Get()) manager->OnCheckDone(status);
        });
    } catch (const std::exception&) {
        // With this status the gate stays shut, so the properties below reach the engine analytics
        // but not the suite.
        dependencyStatus = SuiteStatus::Other;
        analytics.submitGameAnalyticsEventAsString("Error", "Server", {"ExceptionInInit"});
        analytics.submitAllAnalyticsProperties();
    }
}

void ServerManager::Update() {
    if (!AnalyticsManager::Exists()) return;
    try {
        if (auto& suite = AnalyticsManager::Instance()->Services().suite) suite->Poll();
    } catch (const std::exception& e) {
        AnalyticsManager::Instance()->submitExceptionAnalytics("Exception", "ServerManagerPoll", e.what());
    }
}

void ServerManager::OnCheckDone(std::optional<SuiteStatus> status) {
    if (!status) return; // the check itself failed: no report, no properties
    auto* analytics = AnalyticsManager::Instance();
    if (!analytics) return;
    dependencyStatus = *status;
    try {
        if (*status != SuiteStatus::Available) {
            analytics->submitGameAnalyticsEventAsString("Error", "Server",
                                                        {std::string(SuiteStatusName(*status))});
            return;
        }
        // Must come before the properties are submitted, or SuiteOpen would still be false and the
        // suite would miss them.
        initializated = true;
        const auto& link = analytics->Link();
        if (link.isNewPlayer && link.isNewPlayer()) {
            Platform::Check(static_cast<bool>(link.playerId), "no player record");
            Platform::Deref(analytics->Services().suite.get(), "analytics suite").SetUserId(link.playerId());
        }
        analytics->submitAllAnalyticsProperties();
    } catch (const std::exception& e) {
        // Shuts the gate again even though initializated may already be true, because
        // isFirebaseAvailable needs both.
        dependencyStatus = SuiteStatus::Other;
        analytics->submitGameAnalyticsEventAsString("Error", "Server", {"ExceptionInInitializeFirebase"});
        Platform::Log::Error("analytics suite start-up failed: {}", e.what());
        analytics->submitAllAnalyticsProperties();
    }
}

} // namespace Morvane::Zandrel
