/*
 * Runs the scene: Frame carries each step from clock to destruction, and Render turns the laid-out
 * tree into a DrawList and draws it when it differs from the last one. The phases share snapshot_,
 * a flat list of components that TakeSnapshot rebuilds when structure_ has moved on. Layout writes
 * each active object's world matrix and rect, which the draw pass then relies on. Injected input
 * and destroy requests wait in queues until their place in the frame. The flags dirty_,
 * layoutFresh_ and awaitingStart_ carry what Frame learned over to NeedsRedraw.
 */
#include "platform/scene/Engine.h"

#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/InputState.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Object.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneWalk.h"
#include "platform/scene/Textures.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <unistd.h>

namespace Morvane::Platform {

namespace {

Engine* current = nullptr;
std::filesystem::path testFolder;

// Tests the determinant of the 2x2 part, the area a unit square maps to. An object scaled to (1,
// 0) gives 0 and is left out of the draw list.
bool Invertible(const glm::mat3& m) {
    return std::abs(m[0][0] * m[1][1] - m[1][0] * m[0][1]) > 1e-12f;
}

} // namespace

SystemHandle::SystemHandle(SystemHandle&& o) noexcept
    : engine_(std::exchange(o.engine_, nullptr)), id_(std::exchange(o.id_, 0)) {}

SystemHandle& SystemHandle::operator=(SystemHandle&& o) noexcept {
    if (this != &o) {
        Remove();
        engine_ = std::exchange(o.engine_, nullptr);
        id_ = std::exchange(o.id_, 0);
    }
    return *this;
}

void SystemHandle::Remove() {
    // A system may outlive the engine in a test; the engine is then gone and nothing is left to remove.
    if (engine_ && current == engine_) engine_->RemoveSystem(id_);
    engine_ = nullptr;
}

// The order matters: current is set before the canvas exists, the SceneManager needs the canvas,
// and SetWindowSize writes to it. Textures start on a store without a renderer until
// AttachRenderer replaces it.
Engine::Engine(glm::ivec2 windowPixels) : window_(windowPixels) {
    Check(current == nullptr, "only one engine at a time");
    current = this;
    canvas_ = ObjectAccess::NewRoot(*this, "Canvas");
    canvas_->SetPersistent(true);
    scenes_ = std::make_unique<SceneManager>(*canvas_);
    textures_ = std::make_unique<TextureStore>(nullptr);
    input_ = std::make_unique<InputState>();
    SetWindowSize(windowPixels);
}

// The children are copied to a plain list first, so a goodbye hook that changes the canvas's child
// list does not disturb the loop. Objects are freed before the textures, and current is cleared
// last so Instance() still answers during teardown.
Engine::~Engine() {
    // Components say goodbye while the engine still exists.
    std::vector<Object*> roots;
    for (const auto& child : canvas_->Children())
        roots.push_back(child.get());
    for (Object* root : roots)
        ObjectAccess::TearDown(*root);
    ObjectAccess::TearDown(*canvas_);
    canvas_.reset();
    renderer_.reset();
    textures_.reset();
    current = nullptr;
}

Engine& Engine::Instance() {
    return Deref(current, "no engine");
}

bool Engine::Exists() {
    return current != nullptr;
}

// The previous engine must be gone before this is called, because the constructor accepts only
// one. The process id and a counter keep folders apart: the third call in process 4242 ends in
// "4242-3".
std::unique_ptr<Engine> Engine::CreateForTesting(glm::ivec2 windowPixels) {
    static int count = 0;
    if (!testFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(testFolder, ignored);
    }
    testFolder = std::filesystem::temp_directory_path() /
                 ("zandrel-test-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::error_code ignored;
    std::filesystem::remove_all(testFolder, ignored);
    // The static registers the exit hook once, however many engines are made. The hook reads
    // testFolder when it runs, so it removes the latest folder; earlier ones went at the following
    // call.
    static const bool cleanup = std::atexit([] {
                                    std::error_code error;
                                    if (!testFolder.empty()) std::filesystem::remove_all(testFolder, error);
                                }) == 0;
    (void)cleanup;
    // The data folder has to be in place before Prefs loads.
    const FileResult set = DataFolder::Set(testFolder);
    Check(set.Ok(), "cannot create the test data folder");
    Clock::Instance().Reset();
    Random::SeedGeneral(1);
    Prefs::Instance().Load();
    return std::make_unique<Engine>(windowPixels);
}

void Engine::SetWindowSize(glm::ivec2 pixels) {
    // At least one pixel each way, so CanvasScale is never zero and the divisions by it hold.
    window_ = glm::max(pixels, glm::ivec2(1));
    canvas_->anchorMin = canvas_->anchorMax = canvas_->pivot = {0.5f, 0.5f};
    canvas_->anchoredPosition = {0, 0};
    canvas_->sizeDelta = CanvasSize();
}

// The smaller ratio wins, so the whole design area fits and the canvas grows along the other axis.
// A 540x1200 window gives min(0.5, 0.625) = 0.5, hence a canvas of 1080x2400 units.
float Engine::CanvasScale() const {
    return std::min(window_.x / kDesignCanvas.x, window_.y / kDesignCanvas.y);
}

glm::vec2 Engine::CanvasSize() const {
    return glm::vec2(window_) / CanvasScale();
}

// Pixels count from the top left with y down, canvas units from the centre with y up. At 1080x1920
// the scale is 1 and pixel (0, 0) becomes (-540, 960). CanvasToPixel is the exact reverse.
glm::vec2 Engine::PixelToCanvas(glm::vec2 pixel) const {
    const float s = CanvasScale();
    return {(pixel.x - window_.x * 0.5f) / s, (window_.y * 0.5f - pixel.y) / s};
}

glm::vec2 Engine::CanvasToPixel(glm::vec2 canvas) const {
    const float s = CanvasScale();
    return {canvas.x * s + window_.x * 0.5f, window_.y * 0.5f - canvas.y * s};
}

// Passing null goes back to running without drawing. Clearing hasDrawn_ makes the next NeedsRedraw
// true even if the geometry is unchanged, since the new renderer has shown nothing yet.
void Engine::AttachRenderer(SDL_Renderer* renderer) {
    textures_ = std::make_unique<TextureStore>(renderer);
    renderer_ = renderer ? std::make_unique<Renderer>(renderer) : nullptr;
    hasDrawn_ = false;
    dirty_ = true;
}

void Engine::UpdateLayout() {
    struct Pass {
        static void Visit(Object& o, const RectF* parentRect, const glm::mat3& parentWorld) {
            // An inactive object ends the descent, so its whole subtree keeps the placement cached
            // earlier.
            if (!o.ActiveSelf()) return;
            // Counted by index with the size read again each turn, because OnLayout may add
            // components and move the vector's storage. The hooks run before the rect is computed,
            // so an object can still change its own size or position here.
            for (std::size_t i = 0; i < o.Components().size(); ++i) {
                Component& c = *o.Components()[i];
                if (ObjectAccess::Live(c)) ObjectAccess::Guarded(c, "OnLayout", [&] { c.OnLayout(); });
            }
            const RectF rect = ObjectAccess::RectIn(o, parentRect);
            const glm::mat3 world =
                parentWorld * TranslateRotateScale(ObjectAccess::LocalPositionIn(o, parentRect),
                                                   o.localRotation, o.localScale);
            ObjectAccess::SetCache(o, world, rect);
            for (std::size_t i = 0; i < o.Children().size(); ++i)
                Visit(*o.Children()[i], &rect, world);
        }
    };
    Pass::Visit(*canvas_, nullptr, glm::mat3(1.f));
}

void Engine::BuildDrawList(DrawList& list) {
    BuildDrawList(list, false);
}

void Engine::BuildDrawList(DrawList& list, bool layoutFresh) {
    if (!layoutFresh) UpdateLayout();
    const float s = CanvasScale();
    glm::mat3 toPixels(1.f);
    // Columns of the matrix form of CanvasToPixel: x scaled, y scaled and flipped, then the window
    // centre as translation.
    toPixels[0] = {s, 0, 0};
    toPixels[1] = {0, -s, 0};
    toPixels[2] = {window_.x * 0.5f, window_.y * 0.5f, 1};
    SceneWalk walk;
    walk.Collect(*canvas_, toPixels);
    list.Clear();
    DrawContext context(list, toPixels);
    for (const SceneWalk::Item& item : walk.Items()) {
        if (item.alpha <= 0 || !Invertible(item.world)) continue;
        context.SetObject(*item.object, item.world, item.alpha, item.clip);
        ObjectAccess::Guarded(*item.graphic, "Draw", [&] { item.graphic->Draw(context); });
    }
}

// Builds the list even when dirty_ already decides the answer, because Render draws built_. The
// exchange spends layoutFresh_, so a second call in the same frame lays the tree out again.
bool Engine::NeedsRedraw() {
    if (awaitingStart_) return false;
    BuildDrawList(built_, std::exchange(layoutFresh_, false));
    return dirty_ || !hasDrawn_ || !(built_ == drawn_);
}

bool Engine::Render(bool present) {
    if (!NeedsRedraw()) return false;
    if (renderer_) {
        renderer_->Invalidate();
        renderer_->Draw(built_, present);
    }
    // Recorded without a renderer too, so a headless caller gets the same true or false as one
    // that draws.
    drawn_ = built_;
    hasDrawn_ = true;
    dirty_ = false;
    return true;
}

std::optional<Image> Engine::CaptureFrame() {
    if (!renderer_) return std::nullopt;
    Render(false);
    auto image = renderer_->Capture();
    // The captured frame was not presented; the next Render must show it.
    dirty_ = true;
    return image;
}

void Engine::Frame(float realDeltaSeconds) {
    // A scene asked for between frames is applied here, early enough for its Start to run in this
    // same frame.
    ApplyPendingScene();
    textures_->NextFrame();
    // A delta of 5 s becomes 0.1 and -1 becomes 0. NaN needs its own test because clamp would let
    // it through.
    const float delta =
        std::isfinite(realDeltaSeconds) ? std::clamp(realDeltaSeconds, 0.f, kMaxFrameSeconds) : 0.f;
    Clock::Instance().Tick(delta);
    ++frame_;
    DispatchInput();
    RunStartAndUpdate();
    RunTimers(false);
    // Ticks may add or remove systems, which shifts the vector, so the loop goes over copied ids
    // and looks each one up. A system added during the loop first runs next frame.
    std::vector<unsigned long long> ids;
    for (const System& s : systems_)
        ids.push_back(s.id);
    for (unsigned long long id : ids) {
        // A system may remove others (or itself) while the frame runs.
        auto it = std::find_if(systems_.begin(), systems_.end(), [&](const System& s) { return s.id == id; });
        if (it == systems_.end()) continue;
        // A copy, so a system that removes itself does not destroy the function it is running in.
        auto tick = it->tick;
        try {
            tick();
        } catch (const std::exception& e) {
            Log::Error("Exception in a frame system: {}", e.what());
        }
    }
    RunLateUpdate();
    UpdateLayout();
    bool changedSinceLayout = RunTimers(true);
    // DestroyPendingNow stands on the left of the || so that it runs even when a timer already
    // reported a change.
    changedSinceLayout = DestroyPendingNow() || changedSinceLayout;
    awaitingStart_ = ApplyPendingScene();
    layoutFresh_ = !changedSinceLayout && !awaitingStart_;
}

void Engine::DispatchInput() {
    input_->Dispatch(*this);
}

// The initial snapshotStructure_ is the largest 64-bit value, so the first call collects. Later
// calls cost one comparison while the tree stands still.
void Engine::TakeSnapshot() {
    if (snapshotStructure_ == structure_) return;
    snapshot_.clear();
    ObjectAccess::CollectComponents(*canvas_, snapshot_);
    snapshotStructure_ = structure_;
}

void Engine::RunStartAndUpdate() {
    TakeSnapshot();
    for (Component* c : snapshot_)
        if (ObjectAccess::Live(*c) && !ObjectAccess::Started(*c)) {
            // Marked before the call, so Start is not entered a second time. The separate loops
            // finish the Starts of this snapshot before its first Update; a component added
            // meanwhile gets its Start next frame, and until then the Started test keeps it out of
            // LateUpdate.
            ObjectAccess::MarkStarted(*c);
            ObjectAccess::Guarded(*c, "Start", [&] { c->Start(); });
        }
    for (Component* c : snapshot_)
        if (ObjectAccess::Live(*c) && ObjectAccess::Started(*c))
            ObjectAccess::Guarded(*c, "Update", [&] { c->Update(); });
}

bool Engine::RunTimers(bool endOfFrame) {
    // Components added this frame joined the tree after the last snapshot; those make a fresh one.
    TakeSnapshot();
    bool ran = false;
    for (Component* c : snapshot_)
        ran = ObjectAccess::TickTimers(*c, endOfFrame) || ran;
    return ran;
}

void Engine::RunLateUpdate() {
    TakeSnapshot();
    for (Component* c : snapshot_)
        if (ObjectAccess::Live(*c) && ObjectAccess::Started(*c))
            ObjectAccess::Guarded(*c, "LateUpdate", [&] { c->LateUpdate(); });
}

void Engine::QueueDestroy(Object& object) {
    destroyQueue_.emplace_back(&object);
}

// Returns true whenever something was queued, even if the handles have since gone empty.
bool Engine::DestroyPendingNow() {
    const bool any = !destroyQueue_.empty();
    // OnDestroy may destroy more; keep going until the queue stays empty.
    while (!destroyQueue_.empty()) {
        std::vector<Handle<Object>> batch;
        // Swapped out, so objects queued by OnDestroy land in a fresh vector and form the next
        // batch instead of invalidating this loop.
        batch.swap(destroyQueue_);
        for (auto& handle : batch)
            if (Object* o = handle.Get()) ObjectAccess::TearDown(*o);
        // Deletion waits until the whole batch is torn down, so goodbye hooks can still reach each
        // other's objects. Handles are read again because deleting a parent also empties those of
        // its children, and an object queued twice is deleted once.
        for (auto& handle : batch)
            if (Object* o = handle.Get()) ObjectAccess::Detach(*o).reset();
    }
    return any;
}

bool Engine::ApplyPendingScene() {
    if (!scenes_->PendingScene()) return false;
    scenes_->ApplyPending();
    DestroyPendingNow();
    return true;
}

void Engine::Pause(bool paused) {
    std::vector<Component*> all;
    ObjectAccess::CollectComponents(*canvas_, all);
    for (Component* c : all)
        if (ObjectAccess::Live(*c))
            ObjectAccess::Guarded(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

// The position stays in window pixels. All Inject methods push to the same queue, so events of
// different kinds keep their order.
void Engine::InjectPointer(int pointerId, PointerPhase phase, glm::vec2 pixelPos) {
    InputState::Event e;
    e.type = InputState::Event::Type::Pointer;
    e.pointerId = pointerId;
    e.phase = phase;
    e.position = pixelPos;
    input_->queue.push_back(std::move(e));
}

void Engine::InjectWheel(glm::vec2 pixelPos, glm::vec2 wheel) {
    InputState::Event e;
    e.type = InputState::Event::Type::Wheel;
    e.position = pixelPos;
    e.wheel = wheel;
    input_->queue.push_back(std::move(e));
}

void Engine::InjectKey(Key key) {
    InputState::Event e;
    e.type = InputState::Event::Type::Key;
    e.key = key;
    input_->queue.push_back(std::move(e));
}

void Engine::InjectText(std::string utf8) {
    InputState::Event e;
    e.type = InputState::Event::Type::Text;
    e.text = std::move(utf8);
    input_->queue.push_back(std::move(e));
}

void Engine::InjectFocus(bool focused) {
    InputState::Event e;
    e.type = InputState::Event::Type::Focus;
    e.focused = focused;
    input_->queue.push_back(std::move(e));
}

SystemHandle Engine::AddSystem(int order, std::function<void()> tick) {
    // Ids are unique across engines, so a handle kept past its engine can never remove a newer one's system.
    static unsigned long long nextId = 1;
    const unsigned long long id = nextId++;
    // The first system with a larger order marks the place, so equal orders run as registered:
    // adding 10 to {0, 10, 10, 20} puts it just before 20.
    auto at = std::upper_bound(systems_.begin(), systems_.end(), order,
                               [](int o, const System& s) { return o < s.order; });
    systems_.insert(at, System{id, order, std::move(tick)});
    return SystemHandle(this, id);
}

void Engine::RemoveSystem(unsigned long long id) {
    std::erase_if(systems_, [&](const System& s) { return s.id == id; });
}

} // namespace Morvane::Platform
