/*
 * Owns the scenes and game objects of one engine instance and drives the life of their behaviours:
 * activation, Start, the frame callbacks and destruction. Objects sit in objects_ and behaviours
 * in behaviours_, and both remember their index there; a destroyed one leaves a null in its slot
 * until Compact closes the gaps and renumbers. Callbacks run through Guard and may create, disable
 * or destroy things, so the walks here lean on weak Refs, copied lists and indices, and a state
 * flag changes before the callback it belongs to.
 */
#include "engine/core/Context.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Assert.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// The counter is shared by the whole process and atomic, so two callers get different slots even
// from different threads.
size_t Context::NewServiceSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

namespace {
Context* g_current = nullptr;

// Pre-order list of a subtree, as weak references so callbacks may destroy parts of it.
void CollectSubtree(GameObject& go, std::vector<Ref<GameObject>>& out) {
  out.emplace_back(&go);
  for (Transform* c : go.transform()->children()) CollectSubtree(*c->gameObject(), out);
}

// Returns a copy, so a callback that attaches a component does not disturb the caller's loop over
// the object's own list.
std::vector<Behaviour*> BehavioursOf(GameObject& go) {
  std::vector<Behaviour*> out;
  for (auto& c : go.components())
    if (Behaviour* b = c->asBehaviour()) out.push_back(b);
  return out;
}
}  // namespace

Context::Context() {
  g_current = this;
  // The seed comes from this object's address, so the sequence can differ from run to run.
  random_.Seed(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(this) >> 4));
  scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1));
  persistentScene_ = scenes_.back().get();
  scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
  activeScene_ = scenes_.back().get();
}

Context::~Context() {
  // The callbacks of the teardown belong to this context, whichever was current.
  // The current pointer never names a freed context: contexts may end in any
  // order, so the one current before this is not remembered (it may be gone by
  // now); each runtime makes its own current again at every entry.
  Context* const outer = g_current == this ? nullptr : g_current;
  // UnloadScene runs OnDisable and OnDestroy, and code in those that asks for Current() has to
  // reach this context.
  g_current = this;
  // Tear everything down with callbacks, the persistent scene last.
  UnloadScene(*activeScene_);
  for (auto& s : scenes_)
    if (s.get() != persistentScene_) UnloadScene(*s);
  UnloadScene(*persistentScene_);
  g_current = outer;
}

Context& Context::Current() {
  ENGINE_ASSERT(g_current,
                "no engine context is current: make a Runtime (or a Context) first, and call in from its frame");
  return *g_current;
}
Context* Context::TryCurrent() { return g_current; }
void Context::SetCurrent(Context* context) { g_current = context; }

// ---- creation and builds -------------------------------------------------

void Context::OnObjectCreated(std::unique_ptr<GameObject> go) {
  // While a build is open, new objects are only collected; their Awake and OnEnable wait for the
  // outermost EndBuild, when the whole hierarchy is in place.
  if (buildDepth_ > 0) {
    go->building_ = true;
    buildList_.emplace_back(go.get());
  }
  go->objectIndex_ = objects_.size();
  objects_.push_back(std::move(go));
}

void Context::BeginBuild() { ++buildDepth_; }

void Context::EndBuild() {
  ENGINE_ASSERT(buildDepth_ > 0, "a build ended that never began");
  // Builds nest: after two BeginBuild calls the first EndBuild brings the depth to 1 and returns,
  // and the second brings it to 0 and activates everything collected.
  if (--buildDepth_ > 0) return;
  // Taken out of the member first, because an Awake below may open a build of its own, which then
  // fills a fresh list.
  auto list = std::move(buildList_);
  buildList_.clear();
  // The marks of all objects are cleared before the first callback, so an Awake that activates or
  // extends another object of the build has an immediate effect.
  for (auto& r : list)
    if (r) r->building_ = false;
  for (auto& r : list) {
    GameObject* go = r.get();
    if (!go || !go->activeInHierarchy()) continue;
    for (Behaviour* b : BehavioursOf(*go)) {
      if (!r) break;
      ActivateBehaviour(*b);
    }
  }
}

void Context::OnComponentAttached(Component& c) {
  Behaviour* b = c.asBehaviour();
  if (!b) return;
  // The index lets destruction clear this slot directly, without searching the registry.
  b->registryIndex_ = behaviours_.size();
  behaviours_.push_back(b);
  InvalidateHearing();
  GameObject* go = c.gameObject();
  // A component on an inactive or unfinished object is only registered here; activation of the
  // object or the end of the build wakes it later.
  if (!go->building_ && go->activeInHierarchy()) ActivateBehaviour(*b);
}

// Awake (once) and, when enabled, OnEnable.
void Context::ActivateBehaviour(Behaviour& b) {
  Ref<Behaviour> ref(&b);
  if (!b.awoken_) {
    // Set before the call, so an Awake that leads back here for the same behaviour does not run
    // twice.
    b.awoken_ = true;
    Guard(b, "Awake", [&] { b.Awake(); });
  }
  // Awake may have destroyed the behaviour or deactivated its object, and then OnEnable must not
  // follow.
  if (!ref || !b.gameObject()->activeInHierarchy()) return;
  if (b.enabled_ && !b.enableCalled_) EnableBehaviour(b);
}

void Context::EnableBehaviour(Behaviour& b) {
  // Set before OnEnable because ListenWhileEnabled asserts it, and so that a SetEnabled(false)
  // made inside OnEnable is answered with OnDisable.
  b.enableCalled_ = true;
  Guard(b, "OnEnable", [&] { b.OnEnable(); });
  if (!b.started_) QueueStart(b);
}

void Context::DisableBehaviour(Behaviour& b) {
  // Cleared first, so the behaviour already counts as inactive inside OnDisable and a nested
  // disable does not call it a second time.
  b.enableCalled_ = false;
  Ref<Behaviour> ref(&b);
  Guard(b, "OnDisable", [&] { b.OnDisable(); });
  if (!ref) return;
  b.EndWhileEnabledSubscriptions();
  behaviourDisabled.Invoke(b);
}

void Context::QueueStart(Behaviour& b) {
  // A behaviour switched off and on before its Start stays in the queue once.
  if (b.startQueued_) return;
  b.startQueued_ = true;
  startQueue_.emplace_back(&b);
}

void Context::OnBehaviourEnabledChanged(Behaviour& b) {
  GameObject* go = b.gameObject();
  // On an inactive or unfinished object only the flag changes; ActivateBehaviour reads enabled_
  // when the object's turn comes.
  if (!go || go->building_ || !go->activeInHierarchy()) return;
  if (b.enabled_ && !b.enableCalled_) {
    if (!b.awoken_) {
      ActivateBehaviour(b);
    } else {
      EnableBehaviour(b);
    }
  } else if (!b.enabled_ && b.enableCalled_) {
    DisableBehaviour(b);
  }
}

void Context::OnActiveInHierarchyChanged(GameObject& root) {
  if (root.building_) return;
  std::vector<Ref<GameObject>> nodes;
  CollectSubtree(root, nodes);
  for (auto& r : nodes) {
    GameObject* go = r.get();
    if (!go || go->building_) continue;
    for (Behaviour* b : BehavioursOf(*go)) {
      if (!r) break;
      // Asked again for each behaviour, since a callback earlier in the walk may have switched the
      // object back. Activating one that is already awake and enabled does nothing.
      if (go->activeInHierarchy()) {
        ActivateBehaviour(*b);
      } else if (b->enableCalled_) {
        DisableBehaviour(*b);
      }
    }
  }
}

// ---- frame loops ---------------------------------------------------------

std::string Context::CallbackSite(const Behaviour& b, const char* callback) {
  // Builds a label for messages: a class game::Door on an object named Gate gives Door.Update ()
  // on "Gate". The demangler allocates with malloc, hence std::free, and if it fails the raw type
  // name is used.
  const char* mangled = typeid(b).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string type = status == 0 && demangled ? demangled.get() : mangled;
  // The class name alone, as the game's developers know it.
  if (size_t colon = type.rfind("::"); colon != std::string::npos) type.erase(0, colon + 2);
  const GameObject* go = b.gameObject();
  return type + "." + callback + " () on \"" + (go ? go->name : std::string()) + "\"";
}

void Context::RunStarts() {
  // The size is read again each round, so a behaviour enabled by another's Start is started in
  // this same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Behaviour* b = startQueue_[i].get();
    if (!b) continue;
    // Cleared before the checks: a behaviour found disabled here is dropped from the queue, and
    // its next OnEnable must be able to queue it again.
    b->startQueued_ = false;
    if (b->started_ || !b->isActiveAndEnabled()) continue;
    b->started_ = true;
    Guard(*b, "Start", [&] { b->Start(); });
  }
  startQueue_.clear();
}

void Context::RebuildHearing(Hearing& hearing, Behaviour::FrameCallback callback) {
  hearing.indices.clear();
  for (size_t i = 0; i < behaviours_.size(); ++i)
    if (behaviours_[i] && behaviours_[i]->hears(callback)) hearing.indices.push_back(static_cast<uint32_t>(i));
  hearing.dirty = false;
}

// Walks a cached list of registry indices that is rebuilt only when dirty. With started behaviours
// A and B, where A's class does not override the callback, the first pass calls both; A's empty
// base marks itself unused, the list turns dirty, and the next pass holds B alone.
template <class F>
void Context::RunFrameCallback(Hearing& hearing, Behaviour::FrameCallback callback, const char* name, F&& f) {
  if (hearing.dirty) RebuildHearing(hearing, callback);
  // By index into the registry, in its order: a behaviour destroyed meanwhile
  // leaves a null there, and one added meanwhile waits for the next pass. A
  // scene unloaded meanwhile renumbers the registry: that ends the pass.
  const uint64_t compactions = compactions_;
  for (size_t k = 0; k < hearing.indices.size() && compactions_ == compactions; ++k) {
    const uint32_t i = hearing.indices[k];
    Behaviour* b = behaviours_[i];
    if (!b || !b->started() || !b->isActiveAndEnabled()) continue;
    Guard(*b, name, [&] { f(*b); });
    // Its class turned out to leave this callback empty: drop it from the list.
    if (behaviours_[i] == b && !b->hears(callback)) hearing.dirty = true;
  }
}

void Context::RunFixedUpdate() {
  RunFrameCallback(hearing_[0], Behaviour::kFixedUpdate, "FixedUpdate", [](Behaviour& b) { b.FixedUpdate(); });
}
void Context::RunUpdate() {
  RunFrameCallback(hearing_[1], Behaviour::kUpdate, "Update", [](Behaviour& b) { b.Update(); });
}
void Context::RunLateUpdate() {
  RunFrameCallback(hearing_[2], Behaviour::kLateUpdate, "LateUpdate", [](Behaviour& b) { b.LateUpdate(); });
}

// Needed whenever behaviours are added or renumbered, as the cached lists store positions in
// behaviours_.
void Context::InvalidateHearing() {
  for (Hearing& h : hearing_) h.dirty = true;
}

// Reaches active and enabled behaviours only; nothing repeats the news to one that is enabled
// later.
void Context::BroadcastApplicationPause(bool paused) {
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->isActiveAndEnabled()) Guard(*b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
  }
}

void Context::BroadcastDrawGizmos() {
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->isActiveAndEnabled()) Guard(*b, "OnDrawGizmos", [&] { b->OnDrawGizmos(); });
  }
}

void Context::BroadcastApplicationFocus(bool focused) {
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->isActiveAndEnabled()) Guard(*b, "OnApplicationFocus", [&] { b->OnApplicationFocus(focused); });
  }
}

// ---- destruction ---------------------------------------------------------

bool Context::Owns(const GameObject& go) const {
  // An index from another context can be in range here too, so the slot must also hold this very
  // object.
  return go.objectIndex_ < objects_.size() && objects_[go.objectIndex_].get() == &go;
}

namespace {
// The object a destroy names, for the check that it belongs to this context.
const GameObject* ObjectOf(const Object& object) {
  if (auto* go = dynamic_cast<const GameObject*>(&object)) return go;
  if (auto* c = dynamic_cast<const Component*>(&object)) return c->gameObject();
  return nullptr;
}
}  // namespace

void Context::Destroy(Object* object, float delay) {
  if (!object) return;
  ENGINE_ASSERT(!ObjectOf(*object) || Owns(*ObjectOf(*object)),
                "Destroy of another context's object: destroy it while its own runtime is current");
  // Only a destroy without delay marks the object as pending. At time 10 a delay of 2 is queued as
  // due at 12, while no delay is stored as -1, which ProcessDestroys takes at its next run.
  if (delay <= 0) object->destroyPending_ = true;
  destroyQueue_.push_back({Ref<Object>(object), delay > 0 ? time_.time + delay : -1.0});
}

void Context::DestroyImmediate(Object* object) {
  if (!object) return;
  ENGINE_ASSERT(!ObjectOf(*object) || Owns(*ObjectOf(*object)),
                "DestroyImmediate of another context's object: destroy it while its own runtime is current");
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyGameObjectNow(*go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponentNow(*c);
  }
}

// Splits the queue into due and later entries, for at most 64 rounds; requests still queued after
// that wait for the next call, so objects that keep asking for destroys cannot hang the frame.
void Context::ProcessDestroys() {
  // OnDestroy may ask for more destroys; they are handled in the same pass.
  for (size_t guard = 0; guard < 64; ++guard) {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& p : destroyQueue_) {
      if (!p.object) continue;
      (p.due < 0 || p.due <= time_.time ? due : later).push_back(p);
    }
    // Put back before anything is destroyed, so requests made by the callbacks below join the
    // queue and are seen in the next round.
    destroyQueue_ = std::move(later);
    if (due.empty()) break;
    for (auto& p : due)
      if (Object* o = p.object.get()) DestroyImmediate(o);
  }
  Compact();
}

void Context::DestroyComponentNow(Component& c) {
  GameObject* go = c.gameObject();
  if (!go) return;
  // Every object relies on its transform for its place in the hierarchy, so it goes only together
  // with the object.
  if (&c == static_cast<Component*>(go->transform())) {
    Log::Error("Destroying the transform component is not permitted; destroy the object instead.");
    return;
  }
  if (Behaviour* b = c.asBehaviour()) {
    Ref<Behaviour> ref(b);
    if (b->enableCalled_) DisableBehaviour(*b);
    // OnDisable may itself have destroyed this component; the same check follows OnDestroy.
    if (!ref) return;
    // A behaviour that never had its Awake gets no OnDestroy either.
    if (b->awoken_) Guard(*b, "OnDestroy", [&] { b->OnDestroy(); });
    if (!ref) return;
    b->EndAllSubscriptions();
    if (b->registryIndex_ < behaviours_.size() && behaviours_[b->registryIndex_] == b) {
      // Nulled rather than erased, because a frame loop may be walking behaviours_ by index at
      // this moment.
      behaviours_[b->registryIndex_] = nullptr;
      needsCompact_ = true;
    }
  }
  // Listeners are told while the component is still attached and alive; Detach then hands over its
  // ownership, and the reset frees it.
  objectDestroying.Invoke(c);
  auto owned = go->Detach(&c);
  ENGINE_ASSERT(owned, "a component was destroyed through an object that does not hold it");
  owned.reset();
}

void Context::DestroyGameObjectNow(GameObject& root) {
  std::vector<Ref<GameObject>> nodes;
  CollectSubtree(root, nodes);
  Ref<GameObject> rootRef(&root);
  auto disableEnabled = [&] {
    for (auto& r : nodes) {
      if (!r) continue;
      for (Behaviour* b : BehavioursOf(*r))
        if (b->enableCalled_) DisableBehaviour(*b);
    }
  };
  // The whole subtree is disabled before the first OnDestroy, so no OnDestroy runs while a sibling
  // or child is still waiting for its first OnDisable.
  disableEnabled();
  for (auto& r : nodes) {
    if (!r) continue;
    for (Behaviour* b : BehavioursOf(*r)) {
      Ref<Behaviour> ref(b);
      if (b->awoken_) Guard(*b, "OnDestroy", [&] { b->OnDestroy(); });
      if (ref) b->EndAllSubscriptions();
    }
  }
  // An OnDisable or OnDestroy above may have enabled a behaviour of the subtree
  // again (a screen that shows the HUD as it closes): it is disabled once more,
  // so what it subscribed in OnEnable does not outlive it.
  disableEnabled();
  // A callback may have destroyed the root already, and then there is nothing left to unlink.
  if (!rootRef) return;
  // Detach the whole subtree from its parent and scene, then free children first.
  Transform* t = root.transform();
  if (t->parent()) {
    t->parent()->RemoveChild(t);
    t->parent_ = nullptr;
  } else if (root.scene_) {
    std::erase(root.scene_->roots_, &root);
  }
  // Nodes were listed parents first, so the reverse frees children first: a root A with children B
  // and C is listed A, B, C and freed C, B, A.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    if (GameObject* go = it->get()) FreeGameObject(*go);
}

// Does no disabling and calls no OnDestroy: DestroyGameObjectNow has to have done both. Listeners
// hear of each component and then of the object before any of them is freed.
void Context::FreeGameObject(GameObject& go) {
  for (auto& c : go.components()) {
    if (Behaviour* b = c->asBehaviour()) {
      if (b->registryIndex_ < behaviours_.size() && behaviours_[b->registryIndex_] == b) {
        behaviours_[b->registryIndex_] = nullptr;
      }
    }
    objectDestroying.Invoke(*c);
  }
  objectDestroying.Invoke(go);
  const size_t index = go.objectIndex_;
  if (index < objects_.size() && objects_[index].get() == &go) {
    // Components go before the object, the transform last.
    while (go.components_.size() > 1) go.components_.pop_back();
    // Empties the slot but keeps the vector's length, so the indices held by other objects stay
    // right until Compact.
    objects_[index].reset();
  }
  needsCompact_ = true;
}

// Closes the gaps and renumbers: with objects A, null, C, the index of C drops from 2 to 1.
// Raising compactions_ tells a frame pass in progress to stop, since its indices no longer match.
void Context::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& p) { return !p; });
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->objectIndex_ = i;
  std::erase(behaviours_, nullptr);
  for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->registryIndex_ = i;
  ++compactions_;
  InvalidateHearing();
}

void Context::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // Scenes list roots only, so a call on a child moves its whole tree, from the root down.
  GameObject* root = go->transform()->root()->gameObject();
  if (root->scene_ == persistentScene_) return;
  if (root->scene_) std::erase(root->scene_->roots_, root);
  persistentScene_->roots_.push_back(root);
  root->SetSceneRecursive(persistentScene_);
}

// ---- scenes --------------------------------------------------------------

Scene* Context::FindLoadedScene(const std::string& name) {
  for (auto& s : scenes_)
    if (s->name() == name && s.get() != persistentScene_) return s.get();
  return nullptr;
}

void Context::UnloadScene(Scene& scene) {
  // A copy, because destroying a root erases it from scene.roots_.
  auto roots = scene.roots_;
  for (GameObject* go : roots) {
    Ref<GameObject> r(go);
    if (r) DestroyGameObjectNow(*go);
  }
  scene.roots_.clear();
  scene.loaded_ = false;
  Compact();
}

// Makes the given scene active and hands the old one to the caller, with its objects still alive;
// unloading it is left to the caller. Returns null if the old scene was the persistent one, which
// stays owned here.
std::unique_ptr<Scene> Context::ReplaceActiveScene(std::unique_ptr<Scene> scene) {
  Scene* old = activeScene_;
  activeScene_ = scene.get();
  scenes_.push_back(std::move(scene));
  std::unique_ptr<Scene> out;
  for (auto it = scenes_.begin(); it != scenes_.end(); ++it) {
    if (it->get() == old && old != persistentScene_) {
      out = std::move(*it);
      scenes_.erase(it);
      break;
    }
  }
  return out;
}

}  // namespace engine
