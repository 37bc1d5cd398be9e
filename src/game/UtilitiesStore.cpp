#include "game/GameManager.h"
#include "game/ScreenHost.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "game/records/Settings.h"
#include "platform/core/Deployment.h"
#include "platform/core/Device.h"
#include "platform/core/Text.h"
#include "platform/sdk/Links.h"
#include "platform/sdk/mail/SmtpMailer.h"
#include "services/ads/InvokeOnMainThread.h"

#include <array>
#include <cctype>
#include <nlohmann/json.hpp>
#include <utility>

namespace Morvane::Zandrel {

namespace {

constexpr std::string_view ProductName = "Zandrel";

// The maker's four games; the deployment's "packageIds" replaces these package ids.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> DefaultPackageIds{{
    {"zandrel", "com.morvane.zandrel"},
    {"brinnow", "com.morvane.brinnow"},
    {"fennick", "com.morvane.fennick"},
    {"ostrel", "com.morvane.ostrel"},
}};

// Where a message goes when the deployment names no mailbox: the player's own mail program sends it.
constexpr std::string_view DefaultSupportMailbox = "support@morvane.com";
constexpr std::string_view DefaultFeedbackMailbox = "feedback@morvane.com";

std::string PackageIdOf(std::string_view shortId) {
    const auto& values = Platform::Deployment::Values();
    if (const auto ids = values.find("packageIds"); ids != values.end() && ids->is_object()) {
        if (const auto it = ids->find(shortId); it != ids->end() && it->is_string())
            return it->get<std::string>();
    }
    for (const auto& [id, package] : DefaultPackageIds)
        if (id == shortId) return std::string(package);
    return {};
}

std::string RunningPackageId() {
    const std::string configured = Platform::Deployment::Text("packageId");
    return configured.empty() ? PackageIdOf("zandrel") : configured;
}

std::string& Version() {
    static std::string version = "unknown";
    return version;
}

// Without a message box or a notification a link that nothing opens would look like a lost tap: the game
// says it itself.
void TellLinkFailed() {
    const std::string text = GameManager::LocalizedText("txt_ui_link_failed");
    if (!Platform::TellPlayer(text))
        if (ScreenHost* screens = ScreenHost::Running()) screens->ShowNotice(text);
}

} // namespace

std::string Utilities::StorePageLink(std::string_view packageId, std::string_view source) {
    std::string link = "market://details?id=" + std::string(packageId);
    if (!source.empty())
        link += fmt::format(
            "&referrer=utm_source%3D{0}%26utm_medium%3Dcrosspromo%26utm_campaign%3D{0}_crosspromo", source);
    return link;
}

void Utilities::OpenAppStorePage() {
    OpenLinkOrTell(StorePageLink(RunningPackageId()));
}

void Utilities::OpenAppStorePage(const std::string& id, const std::string& source) {
    OpenLinkOrTell(StorePageLink(id, source));
}

void Utilities::OpenLinkOrTell(const std::string& url) {
    if (!Platform::OpenLink(url)) TellLinkFailed();
}

std::string Utilities::MailLink(const std::string& to, const std::string& subject, const std::string& body) {
    // Everything but the unreserved characters is escaped; line breaks go as CR LF.
    auto escape = [](const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c == '\n' && (i == 0 || text[i - 1] != '\r')) out += "%0D";
            if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
                out += static_cast<char>(c);
            else
                out += fmt::format("%{:02X}", c);
        }
        return out;
    };
    std::string address = escape(to);
    // The address keeps its "@", which mail programs expect to read as it is.
    for (std::size_t at = address.find("%40"); at != std::string::npos; at = address.find("%40", at + 1))
        address.replace(at, 3, "@");
    return "mailto:" + address + "?subject=" + escape(subject) + "&body=" + escape(body);
}

std::string Utilities::GetInternalGameIdentifier() {
    const std::string running = RunningPackageId();
    for (const auto& [id, package] : DefaultPackageIds)
        if (!running.empty() && PackageIdOf(id) == running) return std::string(id);
    return {};
}

std::string Utilities::GetExternalGameIdentifier(std::string_view id) {
    for (const auto& [shortId, package] : DefaultPackageIds)
        if (shortId == id) return PackageIdOf(id);
    return {};
}

const std::string& Utilities::ApplicationVersion() {
    return Version();
}
void Utilities::SetApplicationVersion(std::string version) {
    Version() = std::move(version);
}

std::string Utilities::SupportMailBody(const std::string& bodyParam, const std::string& emailParam) {
    std::string playerId, properties;
    if (GameManager::Exists()) {
        if (const GameManager* gm = GameManager::Instance(); gm && gm->HasRecords()) {
            playerId = gm->PlayerInfo().PlayerID();
            properties = gm->PlayerInfo().PropiertiesToString(gm->GameSettings().language);
        }
    }
    return bodyParam + "\n---------- Message is above this line ----------\nemail: " + emailParam +
           "\nUser ID: " + playerId + "\n" + std::string(ProductName) + ".Version: " + ApplicationVersion() +
           "\nDevice: " + Platform::Device::Model() + "\nOS version: " + Platform::Device::OperatingSystem() +
           "\nProperties: " + properties;
}

namespace {

// Without a relay the message is handed to the desktop's mail program, filled in, for the player to send.
// When none opens it, a caller that hears the result says so itself (the support form's own line); for one
// that does not, the game tells the player.
template <typename Finish>
void SendWithMailProgram(bool feedback, const std::string& subject, const std::string& body, bool heard,
                         const Finish& finish) {
    const auto& values = Platform::Deployment::Values();
    std::string to = std::string(feedback ? DefaultFeedbackMailbox : DefaultSupportMailbox);
    if (const auto mail = values.find("mail"); mail != values.end() && mail->is_object()) {
        const auto named = mail->find(feedback ? "feedback" : "support");
        if (named != mail->end() && named->is_string() && !named->get<std::string>().empty())
            to = named->get<std::string>();
    }
    if (Platform::OpenLink(Utilities::MailLink(to, subject, body))) return finish(true, "");
    if (!heard) TellLinkFailed();
    finish(false, "no mail relay is configured and no mail program opens the message");
}

} // namespace

void Utilities::SendEmailFromTulvex(const std::string& subjectParam, const std::string& bodyParam,
                                    const std::string& emailParam, MailDone onDone) {
    // Characters, not bytes: "hé" is two.
    if (Platform::Text::ToU16(bodyParam).size() < 3) return;
    // The result comes back through the main thread's queue, made here on the main thread.
    InvokeOnMainThread::CreateInstance();
    const bool heard = static_cast<bool>(onDone);
    auto finish = [onDone = std::move(onDone)](bool sent, std::string error) {
        InvokeOnMainThread::Action([onDone, sent, error = std::move(error)] {
            if (!sent) ReportException("SendEmail", error);
            if (onDone) onDone(sent, error);
        });
    };
    try {
        const bool feedback = subjectParam.find("feedback") != std::string::npos;
        const auto settings = Platform::MailSettings::FromDeployment();
        if (!settings)
            return SendWithMailProgram(feedback, subjectParam, SupportMailBody(bodyParam, emailParam), heard,
                                       finish);
        Platform::MailMessage message;
        message.to = feedback ? settings->feedbackMailbox : settings->supportMailbox;
        message.subject = subjectParam;
        message.body = SupportMailBody(bodyParam, emailParam);
        Platform::SmtpMailer::SendAsync(*settings, std::move(message), [finish](Platform::MailResult result) {
            finish(result.sent, std::move(result.error));
        });
    } catch (const std::exception& e) {
        finish(false, e.what());
    }
}

void Utilities::ShareToSocial(const std::string&, const std::string&, const std::string&) {}

} // namespace Morvane::Zandrel
