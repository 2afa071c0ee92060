/*
 * Runs the game frame by frame and keeps the lists that say which components take part in it.
 * Components enter the registry and phase lists in Register, become drawable and wait for Start
 * once NotifyActivation has awoken them, and leave through Unregister, which blanks slots rather
 * than erasing them. Walks go by index with _walking raised, so callbacks may create or destroy
 * components; the holes are closed once no walk is under way. Frame ties this together:
 * destruction and scene loads asked for during play are queued and carried out near its end.
 */
#include "engine/app/Engine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/GlyphAtlas.h"

namespace engine {
namespace {
// What the static facades reach. The constructor sets it, and Frame and the destructor swap it for
// the length of their work.
Engine* g_current = nullptr;
}  // namespace

// Taken by value so that the clock and preference store can be moved out of it; a null one is
// replaced by the system clock or an in-memory store.
Engine::Engine(EngineConfig config)
    : _random(config.seed),
      _clock(config.clock ? std::move(config.clock) : std::make_unique<SystemClock>()),
      _prefs(config.prefs ? std::move(config.prefs) : std::make_unique<MemoryPrefStore>()),
      _assets(config.contentDir),
      _dataDir(config.dataDir),
      _screenWidth(config.screenWidth),
      _screenHeight(config.screenHeight),
      _active(std::make_unique<Scene>("")),
      _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
    // The newest engine takes over at once. The one before it is not remembered here, though its
    // own Frame makes it current again while it runs.
    g_current = this;
}

Engine::~Engine() {
    Engine* const outer = g_current;
    g_current = this;  // teardown callbacks may read the facades
    // Objects still waiting to be freed go before the scenes they may point to.
    _unloaded.clear();
    _unloadedScenes.clear();
    _routines.StopEverything();
    // The roots are moved into locals so that a callback adding or removing a root cannot disturb
    // the loops below.
    auto active = std::move(_active->_roots);
    auto persistent = std::move(_persistent->_roots);
    for (auto& r : active) DestroyTree(std::move(r));
    for (auto& r : persistent) DestroyTree(std::move(r));
    // OnDisable and OnDestroy handlers may have started routines since the first stop.
    _routines.StopEverything();
    // If another engine was current it becomes so again; otherwise there is none, and Current()
    // throws until one is made or runs a frame.
    g_current = outer == this ? nullptr : outer;
}

Engine& Engine::Current() {
    if (!g_current) throw InvalidOperationError("no engine is running");
    return *g_current;
}
Engine* Engine::CurrentOrNull() { return g_current; }

void Engine::AddHook(Hook when, Function<void(Engine&)> fn) {
    (when == Hook::AfterInput ? _afterInput : _afterDraw).push_back(std::move(fn));
}

// ---------------------------------------------------------------- callbacks

namespace {
// One wording for every callback that throws, whichever walk called it.
void ReportFailure(const char* what, const Component& c, const char* reason) {
    // Gives, for example, "Update of Player failed: bad index"; without a reason the line ends at
    // "failed".
    std::string line(what);
    line += " of ";
    line += c.Name();
    line += " failed";
    if (reason) {
        line += ": ";
        line += reason;
    }
    Log::Error(line);
}
}  // namespace

// Nothing thrown by a callback gets past here, so one failing component cannot stop the walk or
// teardown that called it. The failure is logged and the component stays as it was.
void Engine::Invoke(Component* c, void (Component::*callback)(), const char* what) {
    try {
        (c->*callback)();
    } catch (const std::exception& e) {
        ReportFailure(what, *c, e.what());
    } catch (...) {
        ReportFailure(what, *c, nullptr);
    }
}

namespace {
// Drops the null slots of one of the engine's component lists, keeping each component's
// record of where it stands in that list.
template <class IndexOf>
void CompactList(std::vector<Component*>& list, IndexOf indexOf) {
    // The write position never passes the read position, so the list can be packed in place and
    // keeps its order. [A, null, B] becomes [A, B], and B's recorded index goes from 2 to 1.
    size_t w = 0;
    for (Component* c : list) {
        if (!c) continue;
        indexOf(c) = static_cast<int32_t>(w);
        list[w++] = c;
    }
    list.resize(w);
}
void CompactList(std::vector<Component*>& list, int32_t Component::*index) {
    CompactList(list, [index](Component* c) -> int32_t& { return c->*index; });
}

// Clears a component's slot in a list in one step; false when it was not there.
bool RemoveFromList(std::vector<Component*>& list, Component* c, int32_t& at) {
    // The recorded index is trusted only if the slot really holds this component; -1 means it is
    // in no slot.
    const bool there = at >= 0 && static_cast<size_t>(at) < list.size() && list[static_cast<size_t>(at)] == c;
    // Blanked, not erased: the other components' indices stay right, and a walk in progress
    // neither skips nor repeats an entry.
    if (there) list[static_cast<size_t>(at)] = nullptr;
    at = -1;
    return there;
}
bool RemoveFromList(std::vector<Component*>& list, Component* c, int32_t Component::*index) {
    return RemoveFromList(list, c, c->*index);
}
}  // namespace

void Engine::Register(Component* c) {
    c->_registryIndex = static_cast<int32_t>(_registry.size());
    _registry.push_back(c);
    for (int p = 0; p < Component::PHASE_COUNT; ++p) {
        // Grown with the registry, so a phase never allocates in a frame the registry does not.
        if (_phases[p].capacity() < _registry.capacity()) _phases[p].reserve(_registry.capacity());
        // A set bit p means the component has nothing of its own for phase p, so that phase's walk
        // need not visit it.
        if (c->_inheritedPhases & (1u << p)) continue;
        c->_phaseIndex[p] = static_cast<int32_t>(_phases[p].size());
        _phases[p].push_back(c);
    }
}

// Takes the component out of each list the engine walks. This has to happen before its memory
// goes, since the lists hold plain pointers.
void Engine::Unregister(Component* c) {
    // Counted before the removal below, which resets the index to -1.
    if (c->_registryIndex >= 0) ++_registryHoles;
    RemoveFromList(_registry, c, &Component::_registryIndex);
    for (int p = 0; p < Component::PHASE_COUNT; ++p)
        if (RemoveFromList(_phases[p], c, c->_phaseIndex[p])) ++_phaseHoles[p];
    RemoveFromList(_pendingStart, c, &Component::_startIndex);
    // _batchList points to whichever list holds the component now: _batch, or the local one
    // EndBatch is working through.
    if (c->_batchList) RemoveFromList(*c->_batchList, c, &Component::_batchIndex);
    c->_batchList = nullptr;
    RemoveFromList(_drawables, c, &Component::_drawIndex);
    RemoveFromList(_settlers, c, &Component::_settleIndex);
    // Compacting after every removal would make tearing down a scene quadratic; once the holes
    // outnumber the live entries the cost is shared out over as many removals.
    if (_walking == 0 && _registryHoles * 2 > _registry.size()) CompactRegistry();
}

// Moves entries, so it must not run during a walk; Unregister and RunPhase check _walking first.
// With 10 registry slots, Unregister calls it at 6 holes but not at 5.
void Engine::CompactRegistry() {
    if (_registryHoles == 0) return;
    _registryHoles = 0;
    CompactList(_registry, &Component::_registryIndex);
    for (int p = 0; p < Component::PHASE_COUNT; ++p) CompactPhase(p);
    CompactList(_drawables, &Component::_drawIndex);
    CompactList(_settlers, &Component::_settleIndex);
    CompactList(_pendingStart, &Component::_startIndex);
}

void Engine::CompactPhase(int phase) {
    if (_phaseHoles[phase] == 0) return;
    _phaseHoles[phase] = 0;
    CompactList(_phases[phase], [phase](Component* c) -> int32_t& { return c->_phaseIndex[phase]; });
}

// _startIndex doubles as the "already queued" mark, which keeps a component from being queued
// twice.
void Engine::QueueStart(Component* c) {
    if (c->_startIndex >= 0) return;  // already waiting
    c->_startIndex = static_cast<int32_t>(_pendingStart.size());
    _pendingStart.push_back(c);
}

// Called once per component, after its Awake. Those marked INHERITS_SETTLE stay out of _settlers,
// so frames that are not drawn pass them by.
void Engine::QueueDrawable(Component* c) {
    c->_drawIndex = static_cast<int32_t>(_drawables.size());
    _drawables.push_back(c);
    if (c->_inheritedPhases & Component::INHERITS_SETTLE) return;
    c->_settleIndex = static_cast<int32_t>(_settlers.size());
    _settlers.push_back(c);
}

// Awake once when the object is first active; OnEnable/OnDisable as the active state flips.
void Engine::NotifyActivation(Component* c, bool nowActive) {
    if (nowActive) {
        // Inside a batch a first activation is only noted. EndBatch calls back here once the
        // builder has set its fields, and the _batchList check stops a second entry.
        if (_batchDepth > 0 && !c->_awoken) {
            if (!c->_batchList) {
                c->_batchIndex = static_cast<int32_t>(_batch.size());
                c->_batchList = &_batch;
                _batch.push_back(c);
            }
            return;
        }
        if (!c->_awoken) {
            // Set before the call, so that an Awake which switches its own object off and on does
            // not run again.
            c->_awoken = true;
            Invoke(c, &Component::Awake, "Awake");
            // Awake may have destroyed its own component; it must then not be queued for drawing
            // or Start.
            if (!c->IsAlive()) return;
            if (c->DrawsSomething()) QueueDrawable(c);
            if (!c->_started) QueueStart(c);
        }
        // The state is read afresh because Awake may have disabled the component or its object.
        // _enabledCalled pairs the callbacks: OnDisable runs only after an OnEnable.
        if (c->_enabled && !c->_enabledCalled && c->GetGameObject().ActiveInHierarchy()) {
            c->_enabledCalled = true;
            Invoke(c, &Component::OnEnable, "OnEnable");
        }
    } else if (c->_enabledCalled) {
        c->_enabledCalled = false;
        Invoke(c, &Component::OnDisable, "OnDisable");
    }
}

// Only the outermost close does the work; an inner one just lowers the depth, for example from 2
// to 1.
void Engine::EndBatch() {
    if (--_batchDepth > 0) return;
    // Swapped with a kept list rather than moved out, so both keep their capacity. Members
    // follow their list, so one destroyed by another's Awake leaves a hole, not a dangling entry.
    std::vector<Component*> batch;
    // The first swap picks up the spare buffer, the second trades it for the waiting components.
    // _batch is then empty and ready for batches that the Awake calls below open.
    batch.swap(_batchScratch);
    batch.swap(_batch);
    for (Component* c : batch)
        if (c) c->_batchList = &batch;
    for (size_t i = 0; i < batch.size(); ++i) {
        Component* c = batch[i];
        if (!c) continue;
        // The component is released from the batch before its callbacks run, so that destroying it
        // there leaves nothing behind in this list.
        batch[i] = nullptr;
        c->_batchList = nullptr;
        c->_batchIndex = -1;
        // Components on inactive objects are dropped here and get their Awake when the object is
        // first activated.
        if (c->IsAlive() && c->GetGameObject().ActiveInHierarchy()) NotifyActivation(c, true);
    }
    batch.clear();
    // A batch opened by an Awake may have left its own buffer in the scratch list; the larger of
    // the two is kept.
    if (batch.capacity() > _batchScratch.capacity()) batch.swap(_batchScratch);
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateGameObject(std::string_view name, GameObject* parent) {
    return CreateGameObject(GameObject::NameFor(name), parent);
}

// The parent's child list, or the active scene's root list, owns the object; the returned pointer
// does not. A child joins its parent's scene, which need not be the active one.
GameObject* Engine::CreateGameObject(ObjectName name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = owned.get();
    if (parent) {
        raw->_parent = parent;
        raw->_scene = parent->_scene;
        parent->_children.push_back(std::move(owned));
    } else {
        raw->_scene = _active.get();
        _active->_roots.push_back(std::move(owned));
    }
    return raw;
}

GameObject* Engine::Instantiate(const TemplateRef& t, GameObject* parent) {
    if (!t || !t->build) throw InvalidOperationError("Instantiate: no template");
    BeginBatch();
    GameObject* root = nullptr;
    try {
        root = t->build(parent);
    } catch (...) {
        // The batch has to be closed on failure too, or later components would wait for an Awake
        // that does not come. Those built before the throw are awoken here.
        EndBatch();
        throw;
    }
    EndBatch();
    return root;
}

GameObject* Engine::Instantiate(const TemplateRef& t, Vector3 position, GameObject* parent) {
    // A second batch around the inner Instantiate holds back Awake until the position is set, so
    // Awake sees the object where it was asked for.
    BeginBatch();
    GameObject* root = nullptr;
    try {
        root = Instantiate(t, parent);
        if (root) root->GetTransform().SetPosition(position);
    } catch (...) {
        EndBatch();
        throw;
    }
    EndBatch();
    return root;
}

// Takes effect in FlushDestroyed, near the end of the frame; until then the object goes on as
// before. _pendingDestroy keeps repeated calls from queueing it twice.
void Engine::Destroy(GameObject* object) {
    if (!object || object->_pendingDestroy || !object->IsAlive()) return;
    object->_pendingDestroy = true;
    _destroyObjects.push_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    if (std::find(_destroyComponents.begin(), _destroyComponents.end(), component) == _destroyComponents.end())
        _destroyComponents.push_back(component);
}

// Hands over ownership and keeps the order of the siblings. Null means the object was not in that
// list, as with roots a teardown has already moved out; their holder then frees them.
std::unique_ptr<GameObject> Engine::Detach(GameObject* object) {
    auto& siblings = object->_parent ? object->_parent->_children : object->_scene->_roots;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == object) {
            auto owned = std::move(*it);
            siblings.erase(it);
            return owned;
        }
    }
    return nullptr;
}

void Engine::DestroyTree(std::unique_ptr<GameObject> root) {
    if (!root) return;
    root->BeginDestroy();
    root.reset();
}

void Engine::DestroyImmediate(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    object->BeginDestroy();  // callbacks first, while the tree is intact
    auto owned = Detach(object);
    // The queue entry is blanked so that FlushDestroyed does not meet a pointer to a freed object.
    std::replace(_destroyObjects.begin(), _destroyObjects.end(), object, static_cast<GameObject*>(nullptr));
    owned.reset();
}

// OnDisable comes before OnDestroy, and each runs only if its counterpart did: a component that
// was never awoken goes without either.
void Engine::DestroyImmediate(Component* component) {
    if (!component || !component->IsAlive()) return;
    GameObject& owner = component->GetGameObject();
    _routines.StopAll(component);
    if (component->_enabledCalled) {
        component->_enabledCalled = false;
        Invoke(component, &Component::OnDisable, "OnDisable");
    }
    if (component->_awoken) Invoke(component, &Component::OnDestroy, "OnDestroy");
    std::replace(_destroyComponents.begin(), _destroyComponents.end(), component, static_cast<Component*>(nullptr));
    auto owned = owner.DetachComponent(component);
    owned.reset();
}

void Destroy(Component* c) {
    if (c) c->GetGameObject().GetEngine().Destroy(c);
}

void Engine::FlushDestroyed() {
    // Destroying can queue more (OnDestroy handlers); keep going until the queues are empty.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        // Taken by swap with kept lists, so the queues keep their capacity from frame to frame.
        _flushComponents.clear();
        // Requests made while this round runs land in the emptied queues and are picked up by the
        // next round.
        _flushComponents.swap(_destroyComponents);
        for (Component* c : _flushComponents)
            if (c && c->IsAlive()) DestroyImmediate(c);
        _flushObjects.clear();
        _flushObjects.swap(_destroyObjects);
        for (GameObject* o : _flushObjects)
            if (o && o->IsAlive()) DestroyImmediate(o);
    }
}

// A torn-down object's children are freed on their own, later: nothing reads them any more.
void Engine::FreeSomeUnloaded() {
    // An unloaded root with 100 children, 101 objects in all, is gone after three frames: 48, 48
    // and 5.
    constexpr int OBJECTS_A_FRAME = 48;
    for (int n = 0; n < OBJECTS_A_FRAME && !_unloaded.empty(); ++n) {
        std::unique_ptr<GameObject> object = std::move(_unloaded.back());
        _unloaded.pop_back();
        for (auto& child : object->_children) {
            // The children are moved out before their parent is freed at the end of this pass.
            // Otherwise freeing one root would free its whole tree at once and defeat the limit.
            child->_parent = nullptr;
            _unloaded.push_back(std::move(child));
        }
        object->_children.clear();
    }
    if (_unloaded.empty()) _unloadedScenes.clear();
}

GameObject* Engine::Find(const std::string& name) const {
    if (GameObject* g = _active->Find(name)) return g;
    return _persistent->Find(name);
}

// ---------------------------------------------------------------- scenes

std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> names;
    names.reserve(_builders.size());
    for (const auto& [name, builder] : _builders) names.push_back(name);
    return names;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { _builders[name] = std::move(builder); }

// Only notes the name; Frame applies it after pending destruction. A later call before then
// replaces the earlier one.
void Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) throw InvalidOperationError("no scene named \"" + name + "\"");
    _pendingScene = name;
}

void Engine::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) throw InvalidOperationError("no scene named \"" + name + "\"");
    _pendingScene = name;
    ApplySceneLoad();
}

void Engine::ApplySceneLoad() {
    if (_pendingScene.empty()) return;
    // Cleared before anything runs, so a LoadScene made by a teardown callback or the builder is
    // kept for the next load.
    const std::string name = std::exchange(_pendingScene, {});
    auto old = std::move(_active);
    // The new scene is in place before the old one is torn down, so root objects created by
    // OnDisable or OnDestroy land in the new scene.
    _active = std::make_unique<Scene>(name);
    auto roots = std::move(old->_roots);
    // Roots are torn down last to first.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        if (!_freeGradually) {
            DestroyTree(std::move(*it));
        } else if (*it) {
            (*it)->BeginDestroy();
            _unloaded.push_back(std::move(*it));
        }
    }
    // Unfreed objects may still refer to their scene, so it is kept until FreeSomeUnloaded has
    // emptied the list.
    if (!_unloaded.empty()) _unloadedScenes.push_back(std::move(old));
    old.reset();
    // Destruction queued by the teardown is finished before the builder runs, and its time counts
    // as unloading.
    FlushDestroyed();
    Lap(FramePhases::SCENE_UNLOAD);
    BeginBatch();
    try {
        _builders.at(name)(*_active);
    } catch (const std::exception& e) {
        Log::Error("building scene " + name + " failed: " + e.what());
    }
    // Awake and OnEnable of the new scene run here, also for what a failed builder made before it
    // threw.
    EndBatch();
    Lap(FramePhases::SCENE_BUILD);
    WarmGlyphs();
    Lap(FramePhases::GLYPH_WARM);
    if (_phaseClock) _phaseTimes.sceneLoaded = true;
}

// A scene just built is drawn once into a list nobody sees, so that its labels and icons are in
// the glyph atlas before its first frame: rasterizing belongs to the frame that loads, not to
// play. Only where frames are drawn; drawing lays out nothing a settled frame would not.
// Animations that scale labels warm them over their scales too.
void Engine::WarmGlyphs() {
    if (!_drawEveryFrame || !_atlas) return;
    _warmList.Clear();
    _warmList.screenWidth = _screenWidth;
    _warmList.screenHeight = _screenHeight;
    _warmList.pages = &_atlas->Pages();
    RenderContext ctx{*this, _warmList};
    DrawDrawables(ctx, false);  // the frame's own draw reports what fails
    _warmList.Clear();
    // Then what animations will show, as long as that leaves a page for what play brings.
    // By index and as a walk: a warm-up may give a label its missing RectTransform.
    ++_walking;
    const size_t n = _registry.size();
    for (size_t i = 0; i < n; ++i) {
        // Stops one page short of the limit: were MAX_PAGES 4, warming would end at 3 pages.
        if (static_cast<int>(_atlas->Pages().size()) >= GlyphAtlas::MAX_PAGES - 1) break;
        if (const Component* c = _registry[i]; c && c->IsAlive()) c->WarmAhead();
    }
    --_walking;
    _atlas->KeepSparePage();
}

// ---------------------------------------------------------------- the frame

void Engine::RunStarts() {
    ++_walking;
    // New components queued while starting wait for the next pass.
    const size_t n = _pendingStart.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = _pendingStart[i];
        if (!c) continue;
        if (!c->IsAlive() || c->_started) {
            RemoveFromList(_pendingStart, c, &Component::_startIndex);
            continue;
        }
        // It keeps its place in the queue and is looked at again next frame.
        if (!c->IsActiveAndEnabled()) continue;  // starts when it is first enabled
        c->_started = true;
        RemoveFromList(_pendingStart, c, &Component::_startIndex);
        Invoke(c, &Component::Start, "Start");
    }
    --_walking;
    CompactList(_pendingStart, &Component::_startIndex);
}

// Runs one callback on the started and enabled components, in registration order. Components
// registered during the walk lie beyond n and wait for the next one.
template <int PHASE, void (Component::*CALLBACK)()>
void Engine::RunPhase(const char* what) {
    ++_walking;
    std::vector<Component*>& list = _phases[PHASE];
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->_started || !c->_enabledCalled) continue;
        try {
            (c->*CALLBACK)();
        } catch (const std::exception& e) {
            ReportFailure(what, *c, e.what());
        } catch (...) {
            ReportFailure(what, *c, nullptr);
        }
    }
    --_walking;
    // An inner walk must leave the slots where they are for the outer one. The phase is compacted
    // separately because CompactRegistry returns early when the registry itself has no holes.
    if (_walking == 0) {
        CompactRegistry();
        CompactPhase(PHASE);
    }
}

// Needs OnEnable but not Start, so a just-built scene can be drawn by WarmGlyphs before its
// components have started.
void Engine::DrawDrawables(RenderContext& ctx, bool reportFailures) {
    ++_walking;
    const size_t n = _drawables.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = _drawables[i];
        if (!c || !c->_enabledCalled) continue;
        try {
            c->Draw(ctx);
        } catch (const std::exception& e) {
            if (reportFailures) ReportFailure("Draw", *c, e.what());
        }
    }
    --_walking;
}

void Engine::RunDraw() {
    _drawList.Clear();
    // A pending screenshot turns drawing on for this frame even when it is otherwise off.
    _drawingThisFrame = _drawEveryFrame || !_screenshotRequests.empty();
    if (!_drawingThisFrame) {
        ++_walking;
        const size_t n = _settlers.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = _settlers[i];
            if (!c || !c->_enabledCalled) continue;
            // Stands in for Draw on frames nobody sees, so its failures are reported under that
            // name.
            Invoke(c, &Component::SettleWithoutDrawing, "Draw");
        }
        --_walking;
        RunPhase<Component::PHASE_ON_GUI, &Component::OnGUI>("OnGUI");
        return;
    }
    _drawList.screenWidth = _screenWidth;
    _drawList.screenHeight = _screenHeight;
    _drawList.pages = _atlas ? &_atlas->Pages() : nullptr;
    if (_atlas) _atlas->StartChangedRows();
    RenderContext ctx{*this, _drawList};
    DrawDrawables(ctx, true);
    RunPhase<Component::PHASE_ON_GUI, &Component::OnGUI>("OnGUI");
    // Sorted once both Draw and OnGUI have added their parts.
    _drawList.Sort();
}

void Engine::Frame(double realDelta, const std::vector<InputEvent>& events) {
    Engine* const outer = g_current;
    g_current = this;
    // A clock that steps back counts as no time, and a long stall is cut to MAX_FRAME_DELTA, which
    // also bounds the fixed steps one frame can add.
    if (realDelta < 0) realDelta = 0;
    if (realDelta > MAX_FRAME_DELTA) realDelta = MAX_FRAME_DELTA;
    if (_phaseClock) {
        _phaseTimes = {};
        _lapStart = _phaseClock();
    }
    ++_time.frameCount;
    _time.unscaledDeltaTime = realDelta;
    // At a time scale of 0.5, a real 0.016 s gives 0.008 s of game time; any hold gives 0.
    // Unscaled time runs on regardless.
    _time.deltaTime = _time.holds ? 0.0 : realDelta * _time.timeScale;
    _time.unscaledTime += realDelta;
    _time.time += _time.deltaTime;
    _routines.SetNow(_time.frameCount, _time.time);

    _input.BeginFrame(events);
    for (auto& h : _afterInput) h(*this);
    InputApplied.Raise();
    // Game time was advanced before input was read, so a hold set by a hook or InputApplied takes
    // that step back: 10.016 returns to 10.0. A hold set later in the frame counts from the next
    // one.
    if (_time.holds && _time.deltaTime > 0) {
        // Held during input: this frame stands still too.
        _time.time -= _time.deltaTime;
        _time.deltaTime = 0;
        _routines.SetNow(_time.frameCount, _time.time);
    }
    Lap(FramePhases::INPUT);
    RunStarts();
    Lap(FramePhases::STARTS);

    _time.fixedAccumulator += _time.deltaTime;
    _time.inFixedStep = true;
    // With a step of 0.02, a delta of 0.05 runs two steps and carries 0.01 over to the next frame.
    // The 1e-9 lets a sum that rounding left just under a full step still count.
    while (_time.fixedAccumulator + 1e-9 >= _time.fixedDeltaTime) {
        _time.fixedAccumulator -= _time.fixedDeltaTime;
        RunPhase<Component::PHASE_FIXED_UPDATE, &Component::FixedUpdate>("FixedUpdate");
    }
    _time.inFixedStep = false;
    Lap(FramePhases::FIXED);

    RunPhase<Component::PHASE_UPDATE, &Component::Update>("Update");
    Lap(FramePhases::UPDATE);
    _routines.Step(_time.frameCount, _time.time);
    Lap(FramePhases::ROUTINES);
    RunPhase<Component::PHASE_LATE_UPDATE, &Component::LateUpdate>("LateUpdate");
    Lap(FramePhases::LATE);
    RunDraw();
    for (auto& h : _afterDraw) h(*this);
    Lap(FramePhases::DRAW);
    _routines.StepEndOfFrame();
    Lap(FramePhases::END_OF_FRAME);
    FlushDestroyed();
    // Comes before the scene load, so the frame that unloads a scene does not also start freeing
    // it.
    FreeSomeUnloaded();
    Lap(FramePhases::DESTROY);
    ApplySceneLoad();
    // Last, so that preferences changed by the teardown or Awake of a scene load are saved in the
    // same frame.
    _prefs->SaveChanges();
    Lap(FramePhases::SAVE);
    // With no engine current before, this one stays current, so the facades also work between
    // frames.
    g_current = outer ? outer : this;
}

// ---------------------------------------------------------------- Time facade

namespace {
// Throws InvalidOperationError when no engine is current, and so do the Time calls below.
TimeState& T() { return Engine::Current().TimeInfo(); }
}  // namespace
// FixedUpdate code gets the fixed step here, so the same movement code works in both kinds of
// update.
float Time::DeltaTime() { return static_cast<float>(T().inFixedStep ? T().fixedDeltaTime : T().deltaTime); }
float Time::UnscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::FixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
float Time::FixedStepRemainder() { return static_cast<float>(T().fixedAccumulator); }
// Reads 0 while held, though the scale that was set is kept and applies again after release.
float Time::TimeScale() { return T().holds ? 0.0f : static_cast<float>(T().timeScale); }
// Negative values become 0. The frame's delta is computed at its start, so a change made by a
// component shows from the next frame.
void Time::SetTimeScale(float s) { T().timeScale = s < 0 ? 0 : s; }
// Reasons are bits, so holds overlap without counting: after Hold(1) and Hold(2), Release(1)
// leaves 2 and time still stands. Holding twice for one reason takes a single release.
void Time::Hold(uint32_t reason) { T().holds |= reason; }
void Time::Release(uint32_t reason) { T().holds &= ~reason; }
uint32_t Time::Holds() { return T().holds; }
// Game time, scaled and stopped by holds, not the real time that has passed.
double Time::TimeSinceStart() { return T().time; }
uint64_t Time::FrameCount() { return T().frameCount; }
int Time::TargetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }

}  // namespace engine
