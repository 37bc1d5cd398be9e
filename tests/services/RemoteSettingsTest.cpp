/*
 * Runs the remote settings path end to end against a small Python web server on the loopback
 * address. Each test installs an HttpRemoteConfig through Config, asks RemoteSettingsManager for
 * the settings and runs engine frames until the fetch has ended, then compares the GameManager's
 * settings, the saved conf.dat and the cache file with what the server sent. The configuration is
 * shared through a static setter, so it has to be installed before the request and taken out again
 * after each test.
 */
#include "game/GameFixture.h"
#include "game/GameManager.h"
#include "game/RemoteSettingsManager.h"
#include "game/records/Settings.h"
#include "platform/core/Resources.h"
#include "platform/sdk/remote/RemoteConfig.h"
#include "services/LoopbackPeer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Morvane::Zandrel::Testing {

namespace {

// Answers by path: good values, a flat answer that is too large, a malformed one, or one held back until
// the test lets it go. With a certificate it speaks HTTPS.
constexpr const char* Server = R"PY(
import http.server, os, ssl, sys, time
release = sys.argv[1]
class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *a): pass
    def do_GET(self):
        if self.path == '/slow':
            while not os.path.exists(release): time.sleep(0.02)
        bodies = {'/good': b'{"settings_hintPrice": "90", "settings_language": "de", "idtest_group": "B", "settings_notification": ""}',
                  '/slow': b'{"settings_hintPrice": "95"}',
                  '/huge': b'{"settings_x": "' + b'x' * (2 * 1024 * 1024) + b'"}',
                  '/bad': b'{"settings_hintPrice": 9',
                  '/nested': b'{"settings_hintPrice": {"v": 1}}'}
        body = bodies.get(self.path, b'')
        self.send_response(200 if body else 404)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
if len(sys.argv) > 2:
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(sys.argv[2], sys.argv[3])
    server.socket = ctx.wrap_socket(server.socket, server_side=True)
print('PORT', server.server_address[1])
server.serve_forever()
)PY";

class RemoteSettingsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
        GameManager::ClearFatalErrorForTesting();
        gm_ = &engine_->Canvas().CreateChild("GameManager").AddComponent<GameManager>();
        engine_->Frame(1.f / 60.f);
        ASSERT_TRUE(gm_->HasRecords());
        remote_ = &engine_->Canvas().CreateChild("Remote").AddComponent<RemoteSettingsManager>();
        folder_ = Platform::DataFolder::Root();
    }
    void TearDown() override {
        // The configuration is set through a static call and would otherwise still be in place
        // when the next test starts.
        RemoteSettingsManager::SetConfigForTesting(nullptr);
        GameFixture::TearDown();
    }
    // Installs a new configuration in place of the last one and returns it, so the test can look
    // at the same object the manager uses. The cache path is the same on each call, so a later
    // configuration finds what an earlier one stored.
    std::shared_ptr<Platform::HttpRemoteConfig> Config(const std::string& url, const std::string& ca = {}) {
        Platform::HttpRemoteConfig::Options o;
        o.url = url;
        o.cacheFile = folder_ / "platform" / "remote-config.json";
        o.timeout = std::chrono::milliseconds(3000);
        // 64 KiB is 65536 bytes. The body of "/huge" is a little over 2 MiB, about 32 times the
        // limit, while the other bodies stay far below it.
        o.maxBytes = 64 * 1024;
        o.caFile = ca;
        auto config = std::make_shared<Platform::HttpRemoteConfig>(o);
        RemoteSettingsManager::SetConfigForTesting(config);
        return config;
    }
    // Frames until the fetch has ended and its result was taken over.
    void RunUntilDone(Platform::HttpRemoteConfig& config) {
        // The sleeps alone add up to at least 2000 * 5 ms = 10 s, well past the 3 s timeout, so a
        // fetch that times out still ends inside the loop. The count only keeps a stuck fetch from
        // hanging the test.
        for (int i = 0; i < 2000 && config.Fetching(); ++i) {
            engine_->Frame(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The fetch can end during the sleep, after the last frame has run. One more frame lets
        // the main thread take the result over.
        engine_->Frame(1.f / 60.f);
    }
    // Reads the file rather than the settings in memory, so it shows what was really saved. A
    // missing file and a missing key both give -1, which no expected price equals.
    int SavedHintPrice() const {
        const auto text = Platform::ReadFile(SaveFile("conf.dat"));
        return text ? nlohmann::json::parse(*text).value("hintPrice", -1) : -1;
    }
    GameManager* gm_ = nullptr;
    RemoteSettingsManager* remote_ = nullptr;
    std::filesystem::path folder_;
};

} // namespace

TEST_F(RemoteSettingsTest, TheServersValuesReachTheSavedSettingsOverHttpsAndAreCachedInOrder) {
    ASSERT_TRUE(MakeCertificate(folder_, "server"));
    // Three arguments give the script a sys.argv of four entries, which is more than two, so it
    // wraps its socket in TLS. The release file comes first because the script reads it as
    // sys.argv[1] in either mode.
    LoopbackPeer server(folder_, "config_server", Server,
                        {(folder_ / "release").string(), (folder_ / "server.pem").string(),
                         (folder_ / "server.key").string()});
    ASSERT_TRUE(server.Started());
    const std::string url = "https://127.0.0.1:" + server.Announced() + "/good";
    auto config = Config(url, (folder_ / "server.pem").string());
    remote_->RemoteSettingsRequest();
    RunUntilDone(*config);
    EXPECT_EQ(config->LastError(), "");
    EXPECT_TRUE(config->LastUpdateFromServer());
    EXPECT_EQ(gm_->GameSettings().hintPrice, 90);
    // The server sends the price as the string "90"; it must arrive as the number 90 both in
    // memory and on disk.
    EXPECT_EQ(SavedHintPrice(), 90);
    EXPECT_EQ(gm_->GameSettings().language, "en") << "the language never changes remotely";
    EXPECT_EQ(gm_->GameSettings().notification, 1) << "an empty value is skipped";

    // The next run starts from the cache, in the server's key order.
    Platform::HttpRemoteConfig::Options again;
    // No url is set, so the keys checked below can come only from the cache file.
    again.cacheFile = folder_ / "platform" / "remote-config.json";
    const Platform::HttpRemoteConfig cached(again);
    // Sorted by name, "idtest_group" would come first. Expecting it third shows that the order of
    // the answer survived the cache.
    EXPECT_EQ(cached.Keys(), (std::vector<std::string>{"settings_hintPrice", "settings_language",
                                                       "idtest_group", "settings_notification"}));
    EXPECT_FALSE(cached.LastUpdateFromServer());

    // Without the certificate the same server is refused and nothing changes.
    gm_->GameSettings().hintPrice = 75;
    // The price was just set to 75 while the server and the cache both hold 90, so a value taken
    // from either would show up here.
    auto untrusted = Config(url);
    remote_->RemoteSettingsRequest();
    RunUntilDone(*untrusted);
    EXPECT_NE(untrusted->LastError(), "");
    EXPECT_EQ(gm_->GameSettings().hintPrice, 75);
}

TEST_F(RemoteSettingsTest, ASlowHugeOrMalformedAnswerChangesNothingAndNeverHoldsTheGame) {
    LoopbackPeer server(folder_, "config_server", Server, {(folder_ / "release").string()});
    ASSERT_TRUE(server.Started());
    const std::string base = "http://127.0.0.1:" + server.Announced();
    // Four ways to fail: a body over the size limit, JSON that is cut off, valid JSON with an
    // object where a flat value belongs, and a path the server answers with 404 and an empty body.
    for (const char* path : {"/huge", "/bad", "/nested", "/missing"}) {
        auto config = Config(base + path);
        remote_->RemoteSettingsRequest();
        RunUntilDone(*config);
        EXPECT_NE(config->LastError(), "") << path;
        EXPECT_FALSE(config->LastUpdateFromServer()) << path;
        EXPECT_EQ(gm_->GameSettings().hintPrice, 75) << path;
    }
    // Checked before the slow request, because that one succeeds in the end.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "platform" / "remote-config.json"));

    // The server holds its answer: frames go on meanwhile, and the late answer is applied when it comes.
    auto slow = Config(base + "/slow");
    remote_->RemoteSettingsRequest();
    // These frames run without sleeping while the handler waits for the release file, so the fetch
    // must still be open afterwards.
    for (int i = 0; i < 30; ++i)
        engine_->Frame(1.f / 60.f);
    EXPECT_TRUE(slow->Fetching());
    EXPECT_EQ(gm_->GameSettings().hintPrice, 75);
    // Creating the file is the signal; the script looks for it every 20 ms and tests only that it
    // exists.
    std::ofstream(folder_ / "release") << "go";
    RunUntilDone(*slow);
    EXPECT_EQ(gm_->GameSettings().hintPrice, 95);
}

TEST_F(RemoteSettingsTest, WithoutAnAddressNothingIsFetched) {
    auto config = Config("");
    remote_->RemoteSettingsRequest();
    EXPECT_FALSE(config->Fetching());
    engine_->Frame(1.f / 60.f);
    EXPECT_EQ(gm_->GameSettings().hintPrice, 75);
}

} // namespace Morvane::Zandrel::Testing
