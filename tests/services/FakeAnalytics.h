/*
 * Turns analytics calls into text lines, so a test can compare strings. FakeServices hands one
 * shared AnalyticsRecord to the four fakes; a test keeps the same pointer, sets its flags to
 * choose what fails, and reads the lines back in the order the calls came, whichever service they
 * went to. The dependency check is the deferred step: CheckDependencies parks its callback in the
 * record and Poll answers it. A call that throws does so before it writes, so it leaves no line.
 */
#pragma once

#include "platform/sdk/analytics/AnalyticsServices.h"

#include <fmt/format.h>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Morvane::Zandrel::Testing {

// Four services that write what they receive as one line each, and fail on request.
struct AnalyticsRecord {
    std::vector<std::string> lines;
    bool failGame = false;
    bool failEngine = false;
    bool failSuite = false;
    bool socialReady = false;
    bool failSocialInit = false;
    // What the social layer handed over for the network covering the game.
    std::function<void(bool)> socialGameShown;
    // Read when Poll answers, not when the check is asked for, so a test may still change it in
    // between. An empty optional is passed on as it is.
    std::optional<Platform::SuiteStatus> checkResult = Platform::SuiteStatus::Available;
    // Holds one callback at most: a second CheckDependencies before the next Poll replaces the
    // first, which is then not called.
    std::function<void(std::optional<Platform::SuiteStatus>)> pendingCheck;

    // Strings are quoted and integers bare, so the text 1 and the number 1 read differently, as in
    // {a="1",b=1}. An empty list gives {}.
    static std::string Text(const Platform::AnalyticsParams& params) {
        std::string text = "{";
        for (const auto& [key, value] : params) {
            // Longer than the opening brace means an entry is already there, so commas only go
            // between entries.
            if (text.size() > 1) text += ",";
            if (const auto* s = std::get_if<std::string>(&value))
                text += fmt::format("{}=\"{}\"", key, *s);
            else
                text += fmt::format("{}={}", key, std::get<std::int64_t>(value));
        }
        return text + "}";
    }
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // Leaves an empty list behind, so the next call returns just what was added since.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class FakeSuite : public Platform::AnalyticsSuite {
public:
    explicit FakeSuite(std::shared_ptr<AnalyticsRecord> r) : r_(std::move(r)) {}
    void CheckDependencies(std::function<void(std::optional<Platform::SuiteStatus>)> done) override {
        r_->pendingCheck = std::move(done);
    }
    void Poll() override {
        // The callback leaves the record before it runs. It is therefore called once, and if it
        // asks for another check, that new callback waits for the next Poll.
        if (auto done = std::exchange(r_->pendingCheck, {})) done(r_->checkResult);
    }
    void LogEvent(std::string_view name, const Platform::AnalyticsParams& params) override {
        Fail();
        r_->Add(fmt::format("suite {} {}", name, AnalyticsRecord::Text(params)));
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        Fail();
        r_->Add(fmt::format("suite property {}=\"{}\"", name, value));
    }
    // Written even while failSuite is set, as are custom keys; events and user properties are what
    // throw.
    void SetUserId(std::string_view id) override { r_->Add(fmt::format("suite userId {}", id)); }
    void SetCustomKey(std::string_view key, std::string_view value) override {
        r_->Add(fmt::format("suite key {}={}", key, value));
    }

private:
    void Fail() const {
        if (r_->failSuite) throw std::runtime_error("suite down");
    }
    std::shared_ptr<AnalyticsRecord> r_;
};

class FakeEngine : public Platform::EngineAnalytics {
public:
    explicit FakeEngine(std::shared_ptr<AnalyticsRecord> r) : r_(std::move(r)) {}
    void CustomEvent(std::string_view name, const Platform::AnalyticsParams& values) override {
        if (r_->failEngine) throw std::runtime_error("engine down");
        r_->Add(fmt::format("engine {} {}", name, AnalyticsRecord::Text(values)));
    }
    void SetDeviceStats(bool on) override { r_->Add(fmt::format("engine deviceStats {}", on)); }
    std::string UserId() override { return "engine-user"; }
    int SessionCount() override { return 1; }

private:
    std::shared_ptr<AnalyticsRecord> r_;
};

class FakeGame : public Platform::GameAnalyticsService {
public:
    explicit FakeGame(std::shared_ptr<AnalyticsRecord> r) : r_(std::move(r)) {}
    void Initialize() override { r_->Add("game initialize"); }
    void SetCustomUserId(std::string_view id) override { r_->Add(fmt::format("game userId {}", id)); }
    void DesignEvent(std::string_view text, double value) override {
        if (r_->failGame) throw std::runtime_error("game service down");
        r_->Add(fmt::format("design {} {}", text, value));
    }
    void ProgressionEvent(Platform::ProgressionStatus status, std::string_view a,
                          std::string_view b) override {
        // The status appears as its number, so expected lines depend on the enumerator's value.
        r_->Add(fmt::format("progression {} {} {}", static_cast<int>(status), a, b));
    }
    void ResourceEvent(Platform::ResourceFlow flow, std::string_view currency, double amount,
                       std::string_view itemType, std::string_view itemId) override {
        r_->Add(fmt::format("resource {} {} {} {} {}",
                            flow == Platform::ResourceFlow::Source ? "source" : "sink", currency, amount,
                            itemType, itemId));
    }

private:
    std::shared_ptr<AnalyticsRecord> r_;
};

class FakeSocial : public Platform::SocialAppEvents {
public:
    explicit FakeSocial(std::shared_ptr<AnalyticsRecord> r) : r_(std::move(r)) {}
    // The ready flag and the callback are stored first, so onInitComplete already sees the final
    // IsInitialized. It is called within Initialize even when failSocialInit is set: completion
    // alone does not mean success.
    void Initialize(InitComplete onInitComplete, GameShown onGameShown) override {
        r_->socialReady = !r_->failSocialInit;
        r_->socialGameShown = std::move(onGameShown);
        if (onInitComplete) onInitComplete();
    }
    bool IsInitialized() const override { return r_->socialReady; }
    void ActivateApp() override { r_->Add("social activate"); }
    void LogAppEvent(std::string_view name, std::optional<double> value,
                     const Platform::AnalyticsParams& p) override {
        // A missing value prints as a dash, which keeps it apart from a value of 0.
        r_->Add(fmt::format("social {} {} {}", name, value ? fmt::format("{}", *value) : "-",
                            AnalyticsRecord::Text(p)));
    }

private:
    std::shared_ptr<AnalyticsRecord> r_;
};

inline Platform::AnalyticsServices FakeServices(const std::shared_ptr<AnalyticsRecord>& r) {
    return {std::make_shared<FakeSuite>(r), std::make_shared<FakeEngine>(r), std::make_shared<FakeGame>(r),
            std::make_shared<FakeSocial>(r)};
}

} // namespace Morvane::Zandrel::Testing
