#pragma once

#include "platform/core/Events.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace Morvane::Platform {

// The remote configuration as the game uses it: text values under keys, in the server's order.
class RemoteConfig {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;
    virtual ~RemoteConfig() = default;

    virtual std::vector<std::string> Keys() const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    // True once this run's values came from the server (not from the cache).
    virtual bool LastUpdateFromServer() const = 0;
    // Asks for the values now; returns at once.
    virtual void FetchNow() = 0;
    // Main thread, every frame: takes over a finished fetch and raises OnUpdated.
    virtual void Poll() = 0;

    Event<> OnUpdated;
};

// Fetches a flat JSON object over HTTP(S) on its own thread, with certificate checks, a time-out and a
// size limit, and keeps the last good answer in a cache file. No URL, no server or a bad answer leaves
// the values as they were.
class HttpRemoteConfig : public RemoteConfig {
public:
    struct Options {
        std::string url;
        std::filesystem::path cacheFile;
        std::chrono::milliseconds timeout{10000};
        std::size_t maxBytes = std::size_t{256} * 1024;
        // Extra certificate authority to trust (a self-hosted server); empty: the system's.
        std::string caFile;
    };

    explicit HttpRemoteConfig(Options options);
    ~HttpRemoteConfig() override;
    HttpRemoteConfig(const HttpRemoteConfig&) = delete;
    HttpRemoteConfig& operator=(const HttpRemoteConfig&) = delete;

    // From the deployment values ("remoteConfigUrl", optional "remoteConfigCaFile"), cached in the data
    // folder's platform/remote-config.json.
    static std::unique_ptr<HttpRemoteConfig> FromDeployment();

    std::vector<std::string> Keys() const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    bool LastUpdateFromServer() const override { return fromServer_; }
    void FetchNow() override;
    void Poll() override;

    // Whether a fetch is still under way, and why the last one was refused (empty when it was taken).
    bool Fetching() const;
    std::string LastError() const;
    // The values of a flat JSON object in its order; none for anything else.
    static std::optional<Values> ParseFlatObject(std::string_view text);

private:
    void Fetch();
    void Finish(std::optional<Values> values, std::string error);

    Options options_;
    Values values_;
    bool fromServer_ = false;
    mutable std::mutex mutex_;
    std::optional<Values> arrived_;
    std::string lastError_;
    bool fetching_ = false;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

} // namespace Morvane::Platform
