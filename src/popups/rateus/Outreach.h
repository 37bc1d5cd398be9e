#pragma once

#include <functional>
#include <string>

namespace Morvane::Zandrel::Outreach {

// The name mail subjects start with.
std::string ProductName();

// Opens this game's page in the store.
void OpenStorePage();

// Whether a body is long enough to be sent (3 characters or more).
bool Sendable(const std::string& body);

// Hands a mail to the mail client, which sends it off the main thread; `done` runs on the main thread
// with true once the relay has accepted it, false when it cannot be sent (also when no relay is
// configured). A body shorter than 3 characters is not sent and reports false at once.
using MailDone = std::function<void(bool accepted)>;
void SendMail(const std::string& subject, const std::string& body, const std::string& email, MailDone done);

// Tests put a mail client of their own in place; an empty one puts the real one back.
using MailClient = std::function<void(const std::string& subject, const std::string& body,
                                      const std::string& email, MailDone done)>;
void SetMailClientForTesting(MailClient client);

} // namespace Morvane::Zandrel::Outreach
