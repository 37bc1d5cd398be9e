#pragma once

#include "platform/scene/DrawList.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Image.h"
#include "platform/scene/Input.h"

#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace Morvane::Platform {

class Object;
class Component;
class SceneManager;
class TextureStore;
class Renderer;
class Engine;

// Keeps a per-frame system registered; it leaves when the handle goes.
class SystemHandle {
public:
    SystemHandle() = default;
    SystemHandle(SystemHandle&& o) noexcept;
    SystemHandle& operator=(SystemHandle&& o) noexcept;
    SystemHandle(const SystemHandle&) = delete;
    SystemHandle& operator=(const SystemHandle&) = delete;
    ~SystemHandle() { Remove(); }
    void Remove();

private:
    friend class Engine;
    SystemHandle(Engine* engine, unsigned long long id) : engine_(engine), id_(id) {}
    Engine* engine_ = nullptr;
    unsigned long long id_ = 0;
};

// The scene runtime: one per process. Everything it runs happens in Frame, in this order: clock tick
// (a stall counts as 0.1 s at most), input, Start and Update, routines and delayed calls, registered
// systems (by order), LateUpdate, layout, end-of-frame routines, destruction, pending scene change.
class Engine {
public:
    explicit Engine(glm::ivec2 windowPixels = {1080, 1920});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Instance();
    static bool Exists();
    // A fresh engine for a test: its own temporary data folder, the clock reset, the random source seeded.
    static std::unique_ptr<Engine> CreateForTesting(glm::ivec2 windowPixels = {1080, 1920});
    static constexpr float kMaxFrameSeconds = 0.1f;
    static constexpr glm::vec2 kDesignCanvas{1080.f, 1920.f};

    // Window and canvas.
    void SetWindowSize(glm::ivec2 pixels);
    glm::ivec2 WindowSize() const { return window_; }
    glm::vec2 CanvasSize() const;
    // Window pixels per canvas unit.
    float CanvasScale() const;
    glm::vec2 PixelToCanvas(glm::vec2 pixel) const;
    glm::vec2 CanvasToPixel(glm::vec2 canvas) const;
    Object& Canvas() const { return *canvas_; }
    SceneManager& Scenes() const { return *scenes_; }

    // Drawing. With a renderer attached, textures are real and Render draws to it.
    void AttachRenderer(SDL_Renderer* renderer);
    TextureStore& Textures() const { return *textures_; }
    void BuildDrawList(DrawList& list);
    // False when the frame's geometry equals what was last drawn and nothing was marked dirty, and while
    // a scene loaded at the end of the frame waits for its Start.
    bool NeedsRedraw();
    // Builds and draws when needed; true when it drew.
    bool Render(bool present = true);
    // The rendered frame's pixels (needs a renderer).
    std::optional<Image> CaptureFrame();
    // Also lays the tree out again before the next draw: something changed after the frame's layout.
    void MarkDirty() {
        dirty_ = true;
        layoutFresh_ = false;
    }
    // An object or component joined or left the tree, or moved in it: the next phase walks it again.
    void StructureChanged() { ++structure_; }

    // One frame of real seconds.
    void Frame(float realDeltaSeconds);
    // The frame ended by loading a scene: it is drawn only after its Start, so the next frame is due now.
    bool AwaitingStart() const { return awaitingStart_; }
    std::uint64_t FrameIndex() const { return frame_; }
    void Pause(bool paused);

    // Input, from the host's SDL events or from a headless test; handled at the next frame.
    void InjectPointer(int pointerId, PointerPhase phase, glm::vec2 pixelPos);
    void InjectWheel(glm::vec2 pixelPos, glm::vec2 wheel);
    void InjectKey(Key key);
    void InjectText(std::string utf8);
    void InjectFocus(bool focused);

    // Per-frame systems (tweens, particles), run after routines in ascending order.
    [[nodiscard]] SystemHandle AddSystem(int order, std::function<void()> tick);

    // Layout pass: OnLayout hooks and world placement of every active object.
    void UpdateLayout();

    // Used by objects and components.
    void QueueDestroy(Object& object);
    // Destroys what is marked now (the frame end does this); true when anything was.
    bool DestroyPendingNow();
    struct InputState;
    InputState& InputData() const { return *input_; }

private:
    friend class SystemHandle;
    struct System {
        unsigned long long id;
        int order;
        std::function<void()> tick;
    };
    struct Queued;
    void RemoveSystem(unsigned long long id);
    void RunStartAndUpdate();
    bool RunTimers(bool endOfFrame);
    void RunLateUpdate();
    void DispatchInput();
    bool ApplyPendingScene();
    void BuildDrawList(DrawList& list, bool layoutFresh);

    glm::ivec2 window_;
    std::unique_ptr<Object> canvas_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<TextureStore> textures_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<InputState> input_;
    std::vector<System> systems_;
    std::vector<Handle<Object>> destroyQueue_;
    std::uint64_t frame_ = 0;
    bool dirty_ = true;
    // Every component in tree order, walked again only after the tree changed: on a still screen the
    // walk was most of the frame.
    std::vector<Component*> snapshot_;
    // The frame's layout still holds: nothing ran after it (the draw need not lay out again).
    bool layoutFresh_ = false;
    // Before Start, screens and popups that hide themselves there would all be drawn once.
    bool awaitingStart_ = false;
    std::uint64_t structure_ = 0;
    std::uint64_t snapshotStructure_ = ~std::uint64_t{0};
    void TakeSnapshot();
    DrawList built_;
    DrawList drawn_;
    bool hasDrawn_ = false;
};

} // namespace Morvane::Platform
