/*
 * Records analytics locally: a service turns a recorded call into one JSON object and hands it to
 * its own JsonlLog. Line starts the object with the time and the call's name, the method adds its
 * arguments, with Params turning a parameter list into a nested object, and Append takes the
 * result. Dependency checks do not follow this direct path; they wait in a list until Poll answers
 * them. The services keep their state in plain members without locks, so calls that change one
 * object must not overlap.
 */
#include "platform/sdk/analytics/AnalyticsServices.h"

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Files.h"
#include "platform/core/Prefs.h"
#include "platform/sdk/analytics/JsonlLog.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>
#include <utility>

namespace Morvane::Platform {

std::string_view SuiteStatusName(SuiteStatus status) {
    switch (status) {
    case SuiteStatus::Available:
        return "Available";
    case SuiteStatus::Disabled:
        return "UnavailableDisabled";
    case SuiteStatus::Missing:
        return "UnavailableMissing";
    case SuiteStatus::Outdated:
        return "UnavailableOutdated";
    case SuiteStatus::Other:
        break;
    }
    // Reached for Other and for a value outside the enum.
    return "UnavailableOther";
}

namespace {

Json Params(const AnalyticsParams& params) {
    // A key that occurs twice keeps its last value: "level" 1 followed by "level" 2 gives a single
    // "level" of 2. No parameters give an empty object, not null.
    Json object = Json::object();
    // The key by name: clang before 16 cannot capture a structured binding.
    for (const auto& entry : params)
        std::visit([&](const auto& v) { object[entry.key] = v; }, entry.value);
    return object;
}

// Every line carries the call, its arguments and the wall time it was made at.
Json Line(std::string_view call) {
    Json line = Json::object();
    line["time"] = fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", Clock::Instance().UtcNow());
    line["call"] = call;
    return line;
}

class LocalSuite final : public AnalyticsSuite {
public:
    explicit LocalSuite(std::filesystem::path file) : log_(std::move(file)) {}

    void CheckDependencies(std::function<void(std::optional<SuiteStatus>)> done) override {
        // Stamps the check with the current frame and returns without an answer. Asked for on
        // frame 10, it is passed over by a Poll on frame 10 and answered by the first Poll on a
        // later frame; without a Poll it stays pending.
        pending_.push_back({Clock::Instance().FrameCount(), std::move(done)});
    }
    void Poll() override {
        // Only checks asked for on an earlier frame finish, as an asynchronous check would.
        const auto frame = Clock::Instance().FrameCount();
        // Due checks are moved out before any callback runs, because a callback may ask for
        // another check, and that push to pending_ could invalidate the iterator of the loop
        // below.
        std::vector<Pending> due;
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (it->frame < frame) {
                due.push_back(std::move(*it));
                it = pending_.erase(it);
            } else {
                ++it;
            }
        }
        // Answered in the order asked, with no test for an empty function, so CheckDependencies
        // needs a real callback.
        for (auto& p : due)
            p.done(SuiteStatus::Available);
    }
    void LogEvent(std::string_view name, const AnalyticsParams& params) override {
        auto line = Line("event");
        line["name"] = name;
        line["params"] = Params(params);
        log_.Append(line);
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        auto line = Line("userProperty");
        line["name"] = name;
        line["value"] = value;
        log_.Append(line);
    }
    void SetUserId(std::string_view id) override {
        auto line = Line("userId");
        line["id"] = id;
        log_.Append(line);
    }
    void SetCustomKey(std::string_view key, std::string_view value) override {
        auto line = Line("customKey");
        line["key"] = key;
        line["value"] = value;
        log_.Append(line);
    }

private:
    struct Pending {
        std::uint64_t frame;
        std::function<void(std::optional<SuiteStatus>)> done;
    };
    JsonlLog log_;
    std::vector<Pending> pending_;
};

class LocalEngine final : public EngineAnalytics {
public:
    explicit LocalEngine(std::filesystem::path file) : log_(std::move(file)) {}

    void CustomEvent(std::string_view name, const AnalyticsParams& values) override {
        auto line = Line("customEvent");
        line["name"] = name;
        line["values"] = Params(values);
        log_.Append(line);
    }
    void SetDeviceStats(bool enabled) override {
        auto line = Line("deviceStats");
        line["enabled"] = enabled;
        log_.Append(line);
    }
    std::string UserId() override { return Device::UniqueId(); }
    int SessionCount() override {
        // Counted once per run, on first use, in the platform's preferences.
        if (!counted_) {
            // With 4 stored, the first call writes 5 and returns it, and later calls return 5
            // without writing. The flag belongs to this object, so a second LocalEngine in the
            // same run would count again.
            counted_ = true;
            Prefs::Instance().SetInt(SessionsKey, Prefs::Instance().GetInt(SessionsKey, 0) + 1);
        }
        // Read back from the preferences, not cached; the fallback of 1 applies if the key is
        // missing by now.
        return Prefs::Instance().GetInt(SessionsKey, 1);
    }

private:
    static constexpr std::string_view SessionsKey = "EngineAnalyticsSessions";
    JsonlLog log_;
    bool counted_ = false;
};

std::string_view ProgressionName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "start";
    case ProgressionStatus::Complete:
        return "complete";
    case ProgressionStatus::Fail:
        return "fail";
    case ProgressionStatus::Undefined:
        break;
    }
    return "undefined";
}

class LocalGameAnalytics final : public GameAnalyticsService {
public:
    explicit LocalGameAnalytics(std::filesystem::path file) : log_(std::move(file)) {}

    void Initialize() override { log_.Append(Line("initialize")); }
    void SetCustomUserId(std::string_view id) override {
        auto line = Line("customUserId");
        line["id"] = id;
        log_.Append(line);
    }
    void DesignEvent(std::string_view eventText, double value) override {
        auto line = Line("design");
        line["event"] = eventText;
        line["value"] = value;
        log_.Append(line);
    }
    void ProgressionEvent(ProgressionStatus status, std::string_view first,
                          std::string_view second) override {
        auto line = Line("progression");
        line["status"] = ProgressionName(status);
        line["first"] = first;
        line["second"] = second;
        log_.Append(line);
    }
    void ResourceEvent(ResourceFlow flow, std::string_view currency, double amount, std::string_view itemType,
                       std::string_view itemId) override {
        auto line = Line("resource");
        // The direction is carried by this word alone; the amount is written as given, with no
        // change of sign.
        line["flow"] = flow == ResourceFlow::Source ? "source" : "sink";
        line["currency"] = currency;
        line["amount"] = amount;
        line["itemType"] = itemType;
        line["itemId"] = itemId;
        log_.Append(line);
    }

private:
    JsonlLog log_;
};

class LocalSocial final : public SocialAppEvents {
public:
    explicit LocalSocial(std::filesystem::path file) : log_(std::move(file)) {}

    // The local network never covers the game, so it keeps the game-shown callback unused.
    void Initialize(InitComplete onInitComplete, GameShown) override {
        if (!initialized_) {
            initialized_ = true;
            log_.Append(Line("initialize"));
        }
        // Runs on a repeated Initialize too, which logs nothing, and before Initialize returns.
        // IsInitialized already answers true inside it.
        if (onInitComplete) onInitComplete();
    }
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override { log_.Append(Line("activateApp")); }
    void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                     const AnalyticsParams& params) override {
        auto line = Line("appEvent");
        line["name"] = name;
        // The key is left out when there is no value; a value of 0 counts as present and is
        // written.
        if (valueToSum) line["valueToSum"] = *valueToSum;
        line["params"] = Params(params);
        log_.Append(line);
    }

private:
    JsonlLog log_;
    bool initialized_ = false;
};

} // namespace

AnalyticsServices AnalyticsServices::Local(const std::filesystem::path& folder) {
    // Filled by position, so the order must match AnalyticsServices. Separate files keep the
    // records apart, since a line does not name its service: "initialize" can come from the game
    // log or the social one.
    return {std::make_shared<LocalSuite>(folder / "suite.jsonl"),
            std::make_shared<LocalEngine>(folder / "engine.jsonl"),
            std::make_shared<LocalGameAnalytics>(folder / "game.jsonl"),
            std::make_shared<LocalSocial>(folder / "social.jsonl")};
}

AnalyticsServices AnalyticsServices::LocalInDataFolder() {
    return Local(DataFolder::PlatformDir() / "analytics");
}

} // namespace Morvane::Platform
