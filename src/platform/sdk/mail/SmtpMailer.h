#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace Morvane::Platform {

// The relay and mailboxes of the support mail; deployment values, never built in.
struct MailSettings {
    std::string host;
    int port = 587;
    std::string account; // the sender and the login's user name
    std::string password;
    std::string feedbackMailbox;
    std::string supportMailbox;
    // Extra certificate authority to trust (a self-hosted relay); empty: the system's.
    std::string caFile;
    std::chrono::milliseconds timeout{20000};

    // The deployment's "mail" object: host, port, account, password, feedback, support, caFile.
    // None when it is absent or lacks the host, account, password or a mailbox.
    static std::optional<MailSettings> FromDeployment();
};

struct MailMessage {
    std::string to;
    std::string subject;
    std::string body;
};

struct MailResult {
    bool sent = false;
    std::string error;
};

// SMTP with STARTTLS required, certificate checks and login. Sends one mail at a time on its own
// thread; nothing is retried and the password is never logged.
class SmtpMailer {
public:
    // Blocks until the relay accepted the mail or the send failed.
    static MailResult Send(const MailSettings& settings, const MailMessage& message);
    // Returns at once; `done` runs on the mail thread.
    static void SendAsync(MailSettings settings, MailMessage message, std::function<void(MailResult)> done);
    // The mail as it goes over the wire (headers, blank line, body with CRLF line ends).
    static std::string Compose(const MailSettings& settings, const MailMessage& message);
};

} // namespace Morvane::Platform
