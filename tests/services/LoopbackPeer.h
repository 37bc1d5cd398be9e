#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Morvane::Zandrel::Testing {

// An SMTP relay that insists on STARTTLS and the login game@example.test / secret123, and writes each
// accepted mail to FOLDER/<recipient>.eml. Arguments: folder, certificate, key.
inline constexpr const char* SmtpRelayScript = R"PY(
import socket, ssl, sys, time
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult
folder, cert, key = sys.argv[1:4]
class Keep:
    async def handle_DATA(self, server, session, envelope):
        for rcpt in envelope.rcpt_tos:
            with open(folder + '/' + rcpt + '.eml', 'wb') as f:
                f.write(envelope.original_content)
        return '250 OK'
def login(server, session, envelope, mechanism, auth_data):
    ok = auth_data.login == b'game@example.test' and auth_data.password == b'secret123'
    return AuthResult(success=ok, handled=False)
probe = socket.socket(); probe.bind(('127.0.0.1', 0)); port = probe.getsockname()[1]; probe.close()
tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
tls.load_cert_chain(cert, key)
controller = Controller(Keep(), hostname='127.0.0.1', port=port, tls_context=tls, require_starttls=True,
                        auth_require_tls=True, auth_required=True, authenticator=login)
controller.start()
print('PORT', port)
while True: time.sleep(1)
)PY";

// A small server the test starts on 127.0.0.1: a Python script that prints "PORT <n>" (or "ADDRESS <a>")
// once it listens. Ended by its process id when the peer goes.
class LoopbackPeer {
public:
    LoopbackPeer(const std::filesystem::path& folder, const std::string& name, const std::string& script,
                 std::vector<std::string> args) {
        const auto file = folder / (name + ".py");
        std::ofstream(file) << script;
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> argv{Python(), "-u", file.string()};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> raw;
        for (auto& a : argv)
            raw.push_back(a.data());
        raw.push_back(nullptr);
        if (posix_spawn(&pid_, raw[0], &actions, nullptr, raw.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        output_ = fdopen(out[0], "r");
        char line[512];
        if (pid_ > 0 && output_ && fgets(line, sizeof line, output_)) first_ = line;
        while (!first_.empty() && (first_.back() == '\n' || first_.back() == '\r'))
            first_.pop_back();
    }
    ~LoopbackPeer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (output_) fclose(output_);
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    bool Started() const { return !first_.empty(); }
    // The text after the first word of the first line ("PORT 4711" -> "4711").
    std::string Announced() const {
        const auto space = first_.find(' ');
        return space == std::string::npos ? std::string() : first_.substr(space + 1);
    }
    // The Debian interpreter, which carries the packaged test servers.
    static std::string Python() {
        return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    }

private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
    std::string first_;
};

// A throwaway self-signed certificate for 127.0.0.1; false when openssl is missing.
inline bool MakeCertificate(const std::filesystem::path& folder, const std::string& name) {
    const std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                            "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
                            (folder / (name + ".key")).string() + "' -out '" +
                            (folder / (name + ".pem")).string() + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

} // namespace Morvane::Zandrel::Testing
