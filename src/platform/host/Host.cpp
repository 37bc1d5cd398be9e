#include "platform/host/Host.h"

#include "platform/audio/Audio.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/host/InputTranslator.h"
#include "platform/host/StartUp.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/Links.h"
#include "platform/sdk/notifications/LocalNotifications.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Morvane::Platform {

namespace {

// After this long without a change or input, a still screen is stepped at the idle rate only.
constexpr double kIdleAfterSeconds = 0.5;
constexpr int kIdleFrameRate = 15;

int Fail(const std::string& line, int code = 1) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return code;
}

struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

class SdlVideo {
public:
    SdlVideo() : ok_(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}
    // All of SDL ends here, with the libraries it loaded for the display and the input method.
    ~SdlVideo() { SDL_Quit(); }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    bool Ok() const { return ok_; }

private:
    bool ok_;
};

bool HasDesktop() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

glm::ivec2 DrawableSize(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {std::max(w, 1), std::max(h, 1)};
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED))
        return accelerated;
    Log::Warning("no accelerated renderer ({}); drawing in software", SDL_GetError());
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Stands in for the phone's notification shade: shows the reminders that fell due, about once a second
// whatever the game is doing, and brings the window up when the player clicks one.
class Reminders {
public:
    explicit Reminders(SDL_Window* window)
        : opened_(LocalNotifications::Instance().OnOpened.Connect([window](const LocalNotification&) {
              SDL_RestoreWindow(window);
              SDL_RaiseWindow(window);
          })) {}
    void Tick(double now) {
        if (now < next_) return;
        next_ = now + 1.0;
        LocalNotifications::Instance().Tick(Clock::Instance().UtcNow());
    }

private:
    ScopedConnection opened_;
    double next_ = 0;
};

// The frame loop: events in, one engine frame, a draw only when something changed, then sleep until
// the next frame is due. Minimised, the game is paused and only waits for events.
class FrameLoop {
public:
    FrameLoop(Engine& engine, SDL_Window* window, SDL_Renderer* renderer)
        : engine_(engine), renderer_(renderer), input_(engine, window), reminders_(window) {}

    void Run() {
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        auto seconds = [&](Uint64 ticks) { return static_cast<double>(ticks) / frequency; };
        Uint64 last = SDL_GetPerformanceCounter();
        double nextFrame = seconds(last);
        double lastActivity = nextFrame;
        bool drewLast = false;
        while (!quit_) {
            const double now = seconds(SDL_GetPerformanceCounter());
            // Rounded up: waking a little late beats spinning through the last millisecond.
            const int waitMs =
                minimised_ ? 250 : std::max(0, static_cast<int>(std::ceil((nextFrame - now) * 1000.0)));
            if (PumpEvents(waitMs)) {
                lastActivity = seconds(SDL_GetPerformanceCounter());
                // A touch on a still screen is answered at the full rate, not at the idle one.
                nextFrame = std::min(nextFrame, seconds(last) + 1.0 / Device::TargetFrameRate());
            }
            if (quit_) break;
            const Uint64 ticks = SDL_GetPerformanceCounter();
            reminders_.Tick(seconds(ticks));
            if (minimised_) {
                last = ticks; // the time away is not a stall to catch up on
                continue;
            }
            if (seconds(ticks) < nextFrame) continue;
            engine_.Frame(static_cast<float>(seconds(ticks - last)));
            last = ticks;
            if (input_.DeliverEditing()) engine_.MarkDirty();
            input_.FollowTextFocus();
            // A lone changed frame on a still screen (a countdown ticking) is not motion yet: the next
            // frame comes at the full rate to see, and only a second change in a row keeps that rate.
            const bool drew = engine_.Render(true);
            if (drew && drewLast) lastActivity = seconds(ticks);
            drewLast = drew;
            if (Device::QuitRequested()) quit_ = true;
            const bool idle = seconds(ticks) - lastActivity > kIdleAfterSeconds && !drew;
            const int fps =
                idle ? std::min(kIdleFrameRate, Device::TargetFrameRate()) : Device::TargetFrameRate();
            // A late frame starts the schedule again instead of rushing frames to catch up.
            nextFrame = std::max(nextFrame + 1.0 / fps, seconds(ticks) + 0.25 / fps);
            if (engine_.AwaitingStart()) {
                lastActivity = seconds(ticks);
                nextFrame = seconds(ticks);
            }
        }
        // Closing while minimised: the game already paused and saved then.
        if (!minimised_) {
            engine_.Pause(true);
            Prefs::Instance().Save();
        }
    }

private:
    // True when input arrived (the host returns to the full frame rate).
    bool PumpEvents(int waitMs) {
        SDL_Event event;
        bool input = false;
        if (SDL_WaitEventTimeout(&event, waitMs) == 0) return false;
        do
            input = HandleEvent(event) || input;
        while (!quit_ && SDL_PollEvent(&event));
        return input;
    }

    bool HandleEvent(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            quit_ = true;
            return false;
        }
        if (event.type != SDL_WINDOWEVENT) return input_.Handle(event);
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetMinimised(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            SetMinimised(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            engine_.SetWindowSize(DrawableSize(renderer_));
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            engine_.MarkDirty();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine_.InjectFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            input_.ReleaseAll();
            engine_.InjectFocus(false);
            break;
        default:
            return false;
        }
        return true;
    }

    void SetMinimised(bool minimised) {
        if (minimised == minimised_) return;
        minimised_ = minimised;
        engine_.Pause(minimised);
        // The player may never come back: what the preferences hold is written now.
        if (minimised) Prefs::Instance().Save();
        engine_.MarkDirty();
    }

    Engine& engine_;
    SDL_Renderer* renderer_;
    InputTranslator input_;
    Reminders reminders_;
    bool quit_ = false;
    bool minimised_ = false;
};

} // namespace

glm::ivec2 DefaultWindowSize(glm::ivec2 display) {
    const int height = std::max(64, display.y * 9 / 10);
    int width = height * 9 / 16;
    if (width > display.x * 9 / 10) {
        width = std::max(64, display.x * 9 / 10);
        return {width, std::max(64, width * 16 / 9)};
    }
    return {std::max(64, width), height};
}

int RunHost(int argc, char** argv, std::string_view version, const GameStart& start) {
    const auto parsed = ParseOptions(argc, argv, version);
    if (!parsed.options) return parsed.exitCode;
    return RunHost(*parsed.options, start);
}

int RunHost(const HostOptions& options, const GameStart& start) {
    StartUp startUp = PrepareStartUp(options, false);
    if (!startUp.Ok()) return Fail(startUp.error);

    // Touch and mouse stay apart: the translator handles each once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const char* chosenDriver = SDL_GetHint(SDL_HINT_VIDEODRIVER); // also reads SDL_VIDEODRIVER
    if (chosenDriver == nullptr && !HasDesktop())
        return Fail("zandrel: no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    SdlVideo video;
    if (!video.Ok()) return Fail(std::string("zandrel: no display: ") + SDL_GetError());
    // SDL falls back to drawing nowhere; that is a headless run only when asked for by name.
    if (const std::string driver = SDL_GetCurrentVideoDriver();
        (driver == "offscreen" || driver == "dummy") && (chosenDriver == nullptr || driver != chosenDriver))
        return Fail("zandrel: no display to open a window on");
    SDL_StopTextInput();
    Log::Info("display through {}", SDL_GetCurrentVideoDriver());

    glm::ivec2 size{540, 960};
    if (options.size) {
        size = *options.size;
    } else if (SDL_Rect usable{}; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        size = DefaultWindowSize({usable.w, usable.h});
    }
    std::unique_ptr<SDL_Window, SdlDeleter> window(
        SDL_CreateWindow("Zandrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window) return Fail(std::string("zandrel: cannot open the window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window.get(), 180, 320);
    std::unique_ptr<SDL_Renderer, SdlDeleter> renderer(CreateRenderer(window.get()));
    if (!renderer) return Fail(std::string("zandrel: cannot draw in the window: ") + SDL_GetError());
    if (Device::ScreenNeverSleeps()) SDL_DisableScreenSaver();

    int code = 0;
    try {
        Engine engine(DrawableSize(renderer.get()));
        engine.AttachRenderer(renderer.get());
        const SystemHandle sound = engine.AddSystem(kAudioSystemOrder, [] { Audio::Instance().Update(); });
        const std::string first = start(engine, options);
        if (!engine.Scenes().IsRegistered(first)) {
            code = Fail("zandrel: the scene \"" + first + "\" is not part of this build", 2);
        } else {
            engine.Scenes().LoadScene(first);
            engine.Frame(0);
            engine.Render(true);
            SDL_ShowWindow(window.get());
            SDL_Window* shown = window.get();
            SetPlayerNotice([shown](const std::string& text) {
                // A desktop without message boxes may still show notifications; a bare X server has
                // neither (SDL finds no message system there).
                if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Zandrel", text.c_str(), shown) ==
                        0 ||
                    LocalNotifications::Instance().ShowNow("Zandrel", text))
                    return true;
                Log::Warning("for the player: {} (no message box: {})", text, SDL_GetError());
                return false;
            });
            FrameLoop(engine, window.get(), renderer.get()).Run();
            SetPlayerNotice({});
        }
    } catch (const std::exception& e) {
        // Components are guarded by the engine; this is what escaped the game's own start-up.
        Log::Error("the game stopped: {}", e.what());
        code = 1;
    }
    Audio::Instance().Close();
    Log::Info("Zandrel ended");
    return code;
}

} // namespace Morvane::Platform
