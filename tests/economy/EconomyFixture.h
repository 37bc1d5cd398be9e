#pragma once

#include "economy/store/Store.h"
#include "economy/tournament/Tournament.h"
#include "game/GameFixture.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <linux/fs.h>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Morvane::Zandrel::Testing {

// The shipped economy assets in a temporary asset folder (tests may replace one), a save folder, a
// seeded random source and the engine's clock in virtual mode at a fixed moment.
class EconomyFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (const char* name : {"StorePacks", "SingleItemOfferTriggers", "TournamentTiers", "Tournaments"})
            PutAsset(std::string("ConfigFiles/") + name, ShippedAsset(name));
        Platform::Clock::Instance().SetVirtualUtc(Start());
    }

    void TearDown() override {
        for (const auto& file : immutable_)
            SetImmutable(file, false);
        GameFixture::TearDown();
    }

    static Platform::UtcTime Start() {
        using namespace std::chrono;
        return sys_days{year{2026} / March / 2} + hours{12};
    }
    static std::string ShippedAsset(const std::string& name) {
        std::ifstream in(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets/ConfigFiles" / (name + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Jump(long long seconds) {
        Platform::Clock::Instance().JumpVirtualUtc(std::chrono::seconds{seconds});
    }
    static Platform::UtcTime Now() { return Platform::Clock::Instance().UtcNow(); }

    StoreContext Context() {
        StoreContext context;
        context.saveFolder = Platform::DataFolder::Root();
        context.random = &random_;
        context.counters = [this] { return counters_; };
        context.settingsPrice = [](int type) { return type == 0 ? 75 : type == 1 ? 125 : 200; };
        return context;
    }
    std::unique_ptr<Store> NewStore() { return Store::createStore(true, Context()); }

    TournamentContext TourContext() {
        TournamentContext context;
        context.saveFolder = Platform::DataFolder::Root();
        context.random = &random_;
        context.text = [](std::string_view key) {
            return key == "txt_tournament_player_title" ? "Rival" : "You";
        };
        context.numOfSession = [] { return 7; };
        return context;
    }

    // Reports the fake analytics received whose text contains `part`.
    int Reports(const std::string& part) const {
        return static_cast<int>(
            std::count_if(record_->lines.begin(), record_->lines.end(),
                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    std::string SaveText(const std::string& name) const {
        auto text = Platform::ReadFile(SaveFile(name));
        return text ? *text : std::string();
    }
    // A save file that can be neither read nor deleted: a folder holding a file, in its place.
    void MakeUndeletable(const std::filesystem::path& file) const {
        std::filesystem::create_directories(file / "inside");
        std::ofstream(file / "inside" / "x") << "x";
    }

    // A regular save file that cannot be deleted or replaced (the file system's immutable flag); false
    // where the flag is not available, and the caller skips.
    bool MakeImmutable(const std::filesystem::path& file) {
        if (!SetImmutable(file, true)) return false;
        immutable_.push_back(file);
        return true;
    }
    static bool SetImmutable(const std::filesystem::path& file, bool on) {
        const int fd = ::open(file.c_str(), O_RDONLY);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }

    std::vector<std::filesystem::path> immutable_;
    Platform::Random random_{12345};
    StoreTriggerCounters counters_;
};

} // namespace Morvane::Zandrel::Testing
