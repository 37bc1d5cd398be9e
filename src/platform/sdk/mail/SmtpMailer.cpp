/*
 * Builds plain-text mails and hands them to a relay through libcurl, either on the calling thread
 * or on one background thread. SendAsync wraps a Send call in a job for the Outbox, whose worker
 * takes jobs in posting order; Send turns the message into wire text with Compose and lets curl
 * pull it through Read. A process-wide stop flag, set when the Outbox is destroyed, is polled by
 * Progress so that a running transfer ends early at exit.
 */
#include "platform/sdk/mail/SmtpMailer.h"

#include "platform/core/Clock.h"
#include "platform/core/Deployment.h"
#include "platform/sdk/net/CurlGlobal.h"

#include <atomic>
#include <condition_variable>
#include <curl/curl.h>
#include <deque>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

namespace Morvane::Platform {

namespace {

// No line breaks may reach a header or an address.
std::string OneLine(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

// Drops each CR, then puts one before each LF, so mixed line ends come out alike: "a\r\nb\nc"
// becomes "a\r\nb\r\nc". A CR without an LF disappears.
std::string Crlf(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') continue;
        if (text[i] == '\n') out += '\r';
        out += text[i];
    }
    return out;
}

struct Upload {
    std::string data;
    std::size_t offset = 0;
};

// curl calls this repeatedly for the next piece of the mail. Once offset reaches the end, copy
// yields 0, which tells curl that the upload is complete.
std::size_t Read(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto& up = *static_cast<Upload*>(user);
    // curl wants raw bytes here, no terminator.
    const std::size_t n = up.data.copy(buffer, size * count, up.offset);
    up.offset += n;
    return n;
}

// Written by the Outbox destructor on one thread and read by Progress on another, hence atomic.
std::atomic<bool>& Stopping() {
    static std::atomic<bool> stopping{false};
    return stopping;
}

// A nonzero return makes curl abort the transfer, and Send then reports a failure.
int Progress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return Stopping().load() ? 1 : 0;
}

// The mail thread: one send at a time, in order; ends with the process.
class Outbox {
public:
    using Job = std::function<void()>;
    static Outbox& Instance() {
        static Outbox outbox;
        return outbox;
    }
    void Post(Job job) {
        std::lock_guard lock(mutex_);
        // The thread is started by the first mail, under the lock, so two callers posting at once
        // cannot both start one.
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
        jobs_.push_back(std::move(job));
        wake_.notify_one();
    }
    // stop_ ends the worker's wait and Stopping aborts a transfer in progress; with stop_ alone,
    // the join could last until the mail's timeout. Jobs still queued are dropped, and their
    // callbacks do not run.
    ~Outbox() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
            Stopping() = true;
            wake_.notify_one();
        }
        if (worker_.joinable()) worker_.join();
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (stop_) return;
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            // The lock is released while the job runs, so Post does not wait for a slow relay and
            // a job's callback may itself post another mail without deadlock.
            lock.unlock();
            job();
            lock.lock();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stop_ = false;
    std::thread worker_;
};

} // namespace

// A value of the wrong type is treated like a missing one: a numeric password reads as empty and
// yields no settings, while a port given as text leaves the default 587.
std::optional<MailSettings> MailSettings::FromDeployment() {
    const Json& values = Deployment::Values();
    const auto it = values.find("mail");
    if (it == values.end() || !it->is_object()) return std::nullopt;
    const Json& m = *it;
    auto text = [&](const char* key) {
        return m.contains(key) && m[key].is_string() ? m[key].get<std::string>() : "";
    };
    MailSettings s;
    s.host = text("host");
    s.account = text("account");
    s.password = text("password");
    s.feedbackMailbox = text("feedback");
    s.supportMailbox = text("support");
    s.caFile = text("caFile");
    if (m.contains("port") && m["port"].is_number_integer()) s.port = m["port"].get<int>();
    if (s.host.empty() || s.account.empty() || s.password.empty() || s.feedbackMailbox.empty() ||
        s.supportMailbox.empty())
        return std::nullopt;
    return s;
}

std::string SmtpMailer::Compose(const MailSettings& settings, const MailMessage& message) {
    // The time is taken in UTC because the header states a fixed +0000 offset.
    const auto now = Clock::Instance().UtcNow();
    std::string mail;
    mail += fmt::format("Date: {:%a, %d %b %Y %H:%M:%S} +0000\r\n", now);
    mail += "From: <" + OneLine(settings.account) + ">\r\n";
    mail += "To: <" + OneLine(message.to) + ">\r\n";
    mail += "Subject: " + OneLine(message.subject) + "\r\n";
    mail += "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: "
            "8bit\r\n\r\n";
    mail += Crlf(message.body);
    // The mail must end with a line break. With an empty body the blank line after the headers
    // already provides it, so nothing is added.
    if (!mail.ends_with("\r\n")) mail += "\r\n";
    return mail;
}

MailResult SmtpMailer::Send(const MailSettings& settings, const MailMessage& message) {
    EnsureCurl();
    CURL* curl = curl_easy_init();
    if (!curl) return {false, "the mail client could not be made"};
    // curl keeps only pointers to upload, error and the recipient list, so these must outlive
    // curl_easy_perform; string options such as the address are copied.
    Upload upload{Compose(settings, message), 0};
    char error[CURL_ERROR_SIZE] = {};
    const std::string url = fmt::format("smtp://{}:{}", OneLine(settings.host), settings.port);
    const std::string from = "<" + OneLine(settings.account) + ">";
    const std::string to = "<" + OneLine(message.to) + ">";
    curl_slist* recipients = curl_slist_append(nullptr, to.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
    // Requires the upgrade to TLS: a relay that does not offer it fails the send before the login
    // is transmitted.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 makes curl also compare the certificate's name with the host.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, settings.account.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.password.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, Read);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    // Keeps curl from using signals for its timeouts, which would not work well with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // This limit covers the whole transfer, connecting included, so at the default a send gives up
    // after 20 seconds.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.timeout.count()));
    // curl skips the progress callback unless this is switched off, and exit could then not
    // interrupt a send.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    // curl does not fill the buffer for each kind of failure; the generic text for the code stands
    // in then.
    if (code != CURLE_OK) return {false, error[0] ? error : curl_easy_strerror(code)};
    return {true, {}};
}

// Settings, message and callback are moved into the job, so the caller need not keep anything
// alive. An empty callback is allowed.
void SmtpMailer::SendAsync(MailSettings settings, MailMessage message, std::function<void(MailResult)> done) {
    Outbox::Instance().Post(
        [settings = std::move(settings), message = std::move(message), done = std::move(done)] {
            auto result = Send(settings, message);
            if (done) done(std::move(result));
        });
}

} // namespace Morvane::Platform
