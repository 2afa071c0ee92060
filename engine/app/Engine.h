// The engine instance: owns the scenes, the component registry, the routine scheduler, time,
// input, randomness, the wall clock, the preference store and content, and runs one frame at a
// time in a fixed order:
//   input → after-input hooks (interface pointer routing) → Start of new components →
//   fixed steps (0.02 s by accumulator) → Update → routines → LateUpdate → draw (Draw, OnGUI) →
//   end-of-frame routines → pending destruction → pending scene load → save preferences.
// Game code reaches the current instance through the static facades (Time, Random, PlayerPrefs).
// One instance is current at a time; tests make a fresh one per case.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/FramePhases.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/storage/PrefStore.h"

namespace engine {

class Mixer;
class GlyphAtlas;

struct EngineConfig {
    uint64_t seed = 1;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::string contentDir;
    std::string dataDir;                  // persistent data directory, for logs and screenshots
    std::unique_ptr<Clock> clock;         // default: the system clock
    std::unique_ptr<PrefStore> prefs;     // default: in memory
};

// What Draw callbacks receive.
struct RenderContext {
    Engine& engine;
    DrawList& list;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // --- frames
    void Frame(double realDeltaSeconds, const std::vector<InputEvent>& events);
    uint64_t FrameCount() const { return _time.frameCount; }
    const DrawList& LastDrawList() const { return _drawList; }
    // Off: frames build no draw list (it stays empty) unless a screenshot is pending, for runs
    // nobody watches. OnGUI still runs; only its drawing is skipped. On by default.
    void SetDrawEveryFrame(bool on) { _drawEveryFrame = on; }
    bool DrawEveryFrame() const { return _drawEveryFrame; }
    // Whether this frame's draw phase fills the draw list (valid during and after the frame).
    bool DrawingThisFrame() const { return _drawingThisFrame; }
    enum class Hook { AfterInput, AfterDraw };
    void AddHook(Hook when, Function<void(Engine&)> fn);
    // Raised each frame once input is read and the interface has had its clicks, before any
    // fixed step: what stops game time here (a pause) stops it for this frame already.
    Event<> InputApplied;
    // On: the scene a load replaces is torn down in the loading frame as ever (every OnDisable
    // and OnDestroy runs there) but its memory is given back over the frames after, a few
    // objects each, so that a slow phone's loading frame does not pay for that too. Off by default.
    void SetFreeUnloadedGradually(bool on) { _freeGradually = on; }
    // Objects of unloaded scenes not freed yet.
    size_t UnloadedObjectsToFree() const { return _unloaded.size(); }
    // With a clock, each frame times its phases (see LastFramePhases); null stops timing.
    void SetPhaseClock(FramePhases::Clock clock) { _phaseClock = clock; }
    // The phases of the last frame, while a phase clock is set.
    const FramePhases& LastFramePhases() const { return _phaseTimes; }
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    // --- objects
    GameObject* CreateGameObject(std::string_view name, GameObject* parent = nullptr);
    GameObject* CreateGameObject(ObjectName name, GameObject* parent = nullptr);
    GameObject* Instantiate(const TemplateRef& t, GameObject* parent = nullptr);
    GameObject* Instantiate(const TemplateRef& t, Vector3 position, GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);
    // While a batch is open, new components wait for their Awake until the batch closes, so
    // builders can set their fields first (as loaded content would be).
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();
    bool InBatch() const { return _batchDepth > 0; }

    // --- scenes
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return _builders.count(name) != 0; }
    // Every registered scene's name, in alphabetical order.
    std::vector<std::string> SceneNames() const;
    // Replaces the current scene from the next frame on. Unknown names raise InvalidOperationError.
    void LoadScene(const std::string& name);
    // Loads at once (start-up and tests).
    void LoadSceneNow(const std::string& name);
    Scene& ActiveScene() { return *_active; }
    Scene& PersistentScene() { return *_persistent; }
    GameObject* Find(const std::string& name) const;

    // --- services
    TimeState& TimeInfo() { return _time; }
    InputState& Input() { return _input; }
    RandomSource& Rng() { return _random; }
    Clock& WallClock() { return *_clock; }
    PrefStore& Prefs() { return *_prefs; }
    Assets& Content() { return _assets; }
    RoutineScheduler& Routines() { return _routines; }
    const std::string& DataDirectory() const { return _dataDir; }
    int ScreenWidth() const { return _screenWidth; }
    // Whether anything plays the sound the game makes (the backend's device).
    bool SoundOutput() const { return _soundOutput; }
    void SetSoundOutput(bool on) { _soundOutput = on; }
    int ScreenHeight() const { return _screenHeight; }
    void SetScreenSize(int w, int h) {
        _screenWidth = w;
        _screenHeight = h;
    }
    // Set by whoever owns them (the app or the harness); may be null.
    Mixer* Audio() const { return _mixer; }
    void SetAudio(Mixer* m) { _mixer = m; }
    GlyphAtlas* Atlas() const { return _atlas; }
    void SetAtlas(GlyphAtlas* a) { _atlas = a; }
    // Asks the backend for a screenshot of this frame; the app fulfils it after presenting.
    void RequestScreenshot(const std::string& path) { _screenshotRequests.push_back(path); }
    std::vector<std::string> TakeScreenshotRequests() { return std::exchange(_screenshotRequests, {}); }

private:
    friend class GameObject;
    friend class Component;
    // The object tree's hooks into the component registry.
    void Register(Component* c);
    void Unregister(Component* c);
    void QueueStart(Component* c);
    void Invoke(Component* c, void (Component::*callback)(), const char* what);
    void NotifyActivation(Component* c, bool nowActive);
    std::unique_ptr<GameObject> Detach(GameObject* object);

    void RunStarts();
    template <int PHASE, void (Component::*CALLBACK)()>
    void RunPhase(const char* what);
    void CompactPhase(int phase);
    void RunDraw();
    void DrawDrawables(RenderContext& ctx, bool reportFailures);
    void WarmGlyphs();
    void FlushDestroyed();
    void FreeSomeUnloaded();
    void ApplySceneLoad();
    void CompactRegistry();
    void QueueDrawable(Component* c);
    void DestroyTree(std::unique_ptr<GameObject> root);
    // Ends the phase under way: what it took since the last lap goes to it.
    void Lap(int phase) {
        if (!_phaseClock) return;
        const double now = _phaseClock();
        _phaseTimes.ms[phase] += now - _lapStart;
        _lapStart = now;
    }

    TimeState _time;
    InputState _input;
    RandomSource _random;
    std::unique_ptr<Clock> _clock;
    std::unique_ptr<PrefStore> _prefs;
    Assets _assets;
    RoutineScheduler _routines;
    std::string _dataDir;
    int _screenWidth, _screenHeight;
    Mixer* _mixer = nullptr;
    GlyphAtlas* _atlas = nullptr;

    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::map<std::string, SceneBuilder> _builders;
    std::string _pendingScene;
    // Torn down, not yet freed (see SetFreeUnloadedGradually).
    std::vector<std::unique_ptr<GameObject>> _unloaded;
    std::vector<std::unique_ptr<Scene>> _unloadedScenes;  // kept while their objects are
    bool _freeGradually = false;

    std::vector<Component*> _registry;  // creation order; null slots are removed after walks
    // Per frame phase, the registry less those seen not to override that phase's callback.
    std::vector<Component*> _phases[Component::PHASE_COUNT];
    size_t _phaseHoles[Component::PHASE_COUNT] = {};
    std::vector<Component*> _drawables;
    std::vector<Component*> _settlers;  // the drawables that may settle something unwatched
    std::vector<Component*> _pendingStart;
    std::vector<Component*> _batch;
    std::vector<Component*> _batchScratch;
    std::vector<GameObject*> _destroyObjects;
    std::vector<Component*> _destroyComponents;
    std::vector<GameObject*> _flushObjects;
    std::vector<Component*> _flushComponents;
    int _batchDepth = 0;
    int _walking = 0;
    size_t _registryHoles = 0;
    bool _quitRequested = false;
    bool _soundOutput = true;
    bool _drawEveryFrame = true;
    bool _drawingThisFrame = true;
    DrawList _drawList;
    DrawList _warmList;  // a just-built scene drawn for nobody; see WarmGlyphs
    std::vector<Function<void(Engine&)>> _afterInput, _afterDraw;
    std::vector<std::string> _screenshotRequests;
    FramePhases::Clock _phaseClock = nullptr;
    FramePhases _phaseTimes;
    double _lapStart = 0;
};

// Destroy without reaching for the engine first; null is ignored.
inline void Destroy(GameObject* o) { if (o) o->GetEngine().Destroy(o); }
void Destroy(Component* c);

}  // namespace engine
