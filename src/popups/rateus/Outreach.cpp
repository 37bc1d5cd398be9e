/*
 * Checks the length of a mail and passes it on, either to a client set by a test or to the game's
 * own mail function. The result callback is moved along the way, so it belongs to whichever path
 * takes the mail.
 */
#include "popups/rateus/Outreach.h"

#include "game/Utilities.h"
#include "platform/core/Log.h"

namespace Morvane::Zandrel::Outreach {

namespace {

MailClient& TestClient() {
    // Created empty on first use; while it is empty, SendMail takes the real path.
    static MailClient client;
    return client;
}

// Without `done` nobody hears the result, and the game tells the player what went wrong itself.
void SendWithGameClient(const std::string& subject, const std::string& body, const std::string& email,
                        MailDone done) {
    Utilities::MailDone heard;
    if (done)
        heard = [done = std::move(done)](bool sent, const std::string& error) {
            if (!sent) Platform::Log::Warning("[Outreach] mail not sent: " + error);
            done(sent);
        };
    Utilities::SendEmailFromTulvex(subject, body, email, std::move(heard));
}

// Characters, not bytes: "éé" is two.
std::size_t Characters(const std::string& text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so the four bytes of "éé"
    // count as two and are too short to send.
    for (const unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

} // namespace

std::string ProductName() {
    return "Zandrel";
}

void OpenStorePage() {
    Utilities::OpenAppStorePage();
}

bool Sendable(const std::string& body) {
    return Characters(body) >= 3;
}

void SendMail(const std::string& subject, const std::string& body, const std::string& email, MailDone done) {
    if (!Sendable(body)) {
        // Runs before SendMail returns, so a caller must have its own state ready beforehand.
        if (done) done(false);
        return;
    }
    if (TestClient())
        TestClient()(subject, body, email, std::move(done));
    else
        SendWithGameClient(subject, body, email, std::move(done));
}

void SetMailClientForTesting(MailClient client) {
    TestClient() = std::move(client);
}

} // namespace Morvane::Zandrel::Outreach
