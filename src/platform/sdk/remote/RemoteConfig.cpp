/*
 * Serves settings from a cache file until a fetch brings newer ones. FetchNow starts a worker
 * thread, Fetch downloads and checks the answer, Finish leaves it in arrived_ under the mutex, and
 * Poll moves it into values_ on the caller's thread. The worker never touches values_, so the
 * getters read it without a lock as long as they share a thread with Poll. A refused answer goes
 * through Finish too, but carries no values, so Poll changes nothing.
 */
#include "platform/sdk/remote/RemoteConfig.h"

#include "platform/core/Deployment.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/sdk/net/CurlGlobal.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

namespace Morvane::Platform {

namespace {

// Lives on Fetch's stack for one transfer; both curl callbacks reach it through their user
// pointer.
struct Download {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
    const std::atomic<bool>* stop = nullptr;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& d = *static_cast<Download*>(user);
    const std::size_t n = size * count;
    // Tested before appending, so the body never grows past the limit: with a limit of 262144 and
    // 262000 bytes held, a chunk of 144 fits and one of 145 does not.
    if (d.body.size() + n > d.limit) {
        d.tooLarge = true;
        return 0; // ends the transfer
    }
    d.body.append(data, n);
    return n;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero result makes curl abort, so the destructor need not wait for the time-out.
    return static_cast<Download*>(user)->stop->load() ? 1 : 0;
}

std::string ValueText(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    // Numbers keep their JSON form, so 5 becomes "5". Strings are handled above because dump would
    // leave their quotes on.
    return v.dump();
}

} // namespace

HttpRemoteConfig::HttpRemoteConfig(Options options) : options_(std::move(options)) {
    if (options_.cacheFile.empty()) return;
    if (const auto cached = ReadFile(options_.cacheFile)) {
        if (auto values = ParseFlatObject(*cached))
            values_ = std::move(*values);
        else
            Log::Warning("remote settings: the cache {} is damaged and ignored", options_.cacheFile.string());
    }
}

HttpRemoteConfig::~HttpRemoteConfig() {
    // The flag is raised before the join so that Progress can break off a running transfer.
    // Destroying a thread that is still joinable would end the program.
    stop_ = true;
    if (worker_.joinable()) worker_.join();
}

std::unique_ptr<HttpRemoteConfig> HttpRemoteConfig::FromDeployment() {
    Options options;
    options.url = Deployment::Text("remoteConfigUrl");
    options.caFile = Deployment::Text("remoteConfigCaFile");
    options.cacheFile = DataFolder::PlatformDir() / "remote-config.json";
    return std::make_unique<HttpRemoteConfig>(std::move(options));
}

std::optional<RemoteConfig::Values> HttpRemoteConfig::ParseFlatObject(std::string_view text) {
    // With exceptions turned off, broken text comes back as a discarded value instead of a throw.
    const Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : parsed.items()) {
        // One nested or null value refuses the whole object, so no partial set is taken:
        // {"a":1,"b":true} gives "1" and "true", {"a":1,"b":null} gives nothing.
        if (value.is_object() || value.is_array() || value.is_null()) return std::nullopt;
        values.emplace_back(key, ValueText(value));
    }
    return values;
}

std::vector<std::string> HttpRemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_)
        keys.push_back(key);
    return keys;
}

std::string HttpRemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
    for (const auto& [k, v] : values_)
        if (k == key) return v;
    return std::string(fallback);
}

void HttpRemoteConfig::FetchNow() {
    if (options_.url.empty()) return;
    std::lock_guard lock(mutex_);
    if (fetching_) return;
    // Joining under the lock cannot deadlock: fetching_ is false, so the old worker has left the
    // locked part of Finish and needs the mutex no more.
    if (worker_.joinable()) worker_.join(); // the previous fetch has finished
    fetching_ = true;
    worker_ = std::thread([this] { Fetch(); });
}

void HttpRemoteConfig::Fetch() {
    EnsureCurl();
    Download download{{}, options_.maxBytes, false, &stop_};
    CURL* curl = curl_easy_init();
    if (!curl) return Finish(std::nullopt, "the HTTP client could not be made");
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, options_.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options_.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.timeout.count()));
    // Lets curl refuse an answer by its announced size; Collect enforces the limit when no size is
    // announced.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    // Curl leaves the progress callback uncalled unless this is switched to 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &download);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    // Comes before the general check, since a stop by Collect would otherwise be reported as a
    // plain write error.
    if (download.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return Finish(std::nullopt, fmt::format("the answer is larger than {} bytes", options_.maxBytes));
    if (code != CURLE_OK) return Finish(std::nullopt, error[0] ? error : curl_easy_strerror(code));
    // For curl, a 404 page is a successful transfer, so the status needs its own test.
    if (status != 200) return Finish(std::nullopt, fmt::format("the server answered {}", status));
    auto values = ParseFlatObject(download.body);
    if (!values) return Finish(std::nullopt, "the answer is not a flat JSON object");
    // The raw body is stored only after it has parsed, so the constructor can read it back with
    // the same parser.
    if (!options_.cacheFile.empty()) {
        std::filesystem::create_directories(options_.cacheFile.parent_path());
        if (auto written = WriteFileAtomic(options_.cacheFile, download.body); !written)
            Log::Warning("remote settings: the cache was not written: {}", written.error);
    }
    Finish(std::move(values), {});
}

void HttpRemoteConfig::Finish(std::optional<Values> values, std::string error) {
    if (!error.empty()) Log::Warning("remote settings: {}", error);
    // All three change under one lock, so whoever sees fetching_ false also sees the matching
    // result and error.
    std::lock_guard lock(mutex_);
    arrived_ = std::move(values);
    lastError_ = std::move(error);
    fetching_ = false;
}

void HttpRemoteConfig::Poll() {
    std::optional<Values> arrived;
    {
        std::lock_guard lock(mutex_);
        // The swap empties arrived_, so an answer is announced once. The lock ends before
        // OnUpdated, because a listener may call FetchNow or LastError, which take the same mutex.
        arrived.swap(arrived_);
    }
    if (!arrived) return;
    values_ = std::move(*arrived);
    fromServer_ = true;
    OnUpdated();
}

bool HttpRemoteConfig::Fetching() const {
    std::lock_guard lock(mutex_);
    return fetching_;
}

std::string HttpRemoteConfig::LastError() const {
    std::lock_guard lock(mutex_);
    return lastError_;
}

} // namespace Morvane::Platform
