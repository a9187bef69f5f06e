/*
 * Owns the scene's objects and carries their components through Awake, OnEnable, Start, the update
 * passes, OnDisable and OnDestroy. Creation and activation fill the start queue and update lists,
 * which hold plain pointers that the frame passes walk. Destruction goes in stages: Destroy marks
 * and queues, ProcessDestroyQueue runs the last callbacks and cuts lifelines, and ReleaseDestroyed
 * frees the memory. Callbacks may re-enter nearly every step, so loops go by index, flags are set
 * before the call they guard, and shared work lists are used as stacks.
 */
#include "platform/scene/Scene.h"

#include <utility>

#include "platform/core/EngineWorld.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/RoutineScheduler.h"

namespace Platform {

namespace {

// A cut lifeline is the final stage. An object that is only marked as destroyed still has its
// OnDisable and OnDestroy to come, so the destruction steps test this and not IsDestroyed.
bool IsFinished(const Object& object) { return object.lifeline()->target == nullptr; }

}  // namespace

Scene& Scene::Current() { return InWorld<Scene>(); }

namespace {

// A world's scene goes before the world's registries, which its components leave as they go.
void ClearAtWorldEnd() {
  // The scene goes first because its components still stop their routines as they are disabled;
  // the scheduler then drops whatever is left.
  Scene::Current().Clear();
  Detail::RoutineScheduler::Instance().Clear();
}

}  // namespace

Scene::Scene() { EngineWorld::Current().AtEnd(&ClearAtWorldEnd); }

void Destroy(GameObject* object) {
  if (object) Scene::Current().MarkForDestroy(*object);
}

void Destroy(Component* component) {
  if (component) Scene::Current().MarkForDestroy(*component);
}

void Scene::TouchClass(const Component& component) {
  Touch();
  const std::uint32_t id = component.classId();
  // Grows by half as much again, so that a run of new class ids does not resize each time: id 10
  // gives 10 + 1 + 5 = 16 entries.
  if (id >= _classStamps.size()) _classStamps.resize(id + 1u + id / 2u, 0);
  _classStamps[id] = _structureVersion;
}

void Scene::TouchClasses(const GameObject& object) {
  for (const auto& c : object._components) TouchClass(*c);
}

// Links the new object straight into the parent's child list. No callback is needed, as it has no
// components yet. An active object under an inactive parent keeps _activeSelf true but is inactive
// in the hierarchy.
GameObject* Scene::CreateObject(std::string name, Transform* parent, bool active) {
  if (parent && parent->gameObject().IsDestroyed()) {
    throw InvalidOperationException("Cannot create an object under a destroyed object");
  }
  Touch();
  auto object = std::make_unique<GameObject>(GameObject::Private{}, std::move(name));
  GameObject* raw = object.get();
  raw->_activeSelf = active;
  if (parent) {
    raw->_transform._parent = parent;
    parent->_children.push_back(&raw->_transform);
  }
  raw->_activeInHierarchy = active && (!parent || parent->gameObject()._activeInHierarchy);
  _objects.push_back(std::move(object));
  return raw;
}

// ---- activation ------------------------------------------------------------------------------

namespace {

// Recomputes active-in-hierarchy below `object`; collects every object whose state changed.
void UpdateActiveFlags(GameObject& object, bool parentActive, std::vector<GameObject*>& changed) {
  const bool active = object.ActiveSelf() && parentActive;
  if (active == object.ActiveInHierarchy()) return;  // the subtree below is unchanged too
  // Only collects; the object's flag keeps its old value until Activate flips it. Parents are
  // pushed before their children, which gives the callbacks their order.
  changed.push_back(&object);
  Transform& t = object.transform();
  for (int i = 0; i < t.childCount(); ++i) UpdateActiveFlags(t.GetChild(i)->gameObject(), active, changed);
}

}  // namespace

void Scene::Activate(GameObject& root) {
  const Transform* parent = root.transform().parent();
  const bool parentActive = !parent || parent->gameObject().ActiveInHierarchy();
  // The work list is shared by nested calls. If the outer call holds 3 entries, a callback's own
  // Activate starts at base 3 and cuts the list back to 3 before it returns.
  const std::size_t base = _activationWork.size();
  UpdateActiveFlags(root, parentActive, _activationWork);
  if (_activationWork.size() > base) Touch();
  // Flags first for the whole tree, so callbacks see a consistent hierarchy; then the callbacks,
  // parents before children.
  for (std::size_t i = base; i < _activationWork.size(); ++i) {
    GameObject& object = *_activationWork[i];
    // Flipping is enough, since the list holds only objects whose state differs from the new one,
    // each once.
    object._activeInHierarchy = !object._activeInHierarchy;
    TouchClasses(object);
  }
  for (std::size_t i = base; i < _activationWork.size(); ++i) {
    // Re-read each time: a callback may activate other trees (which append and then trim back).
    Deliver(*_activationWork[i]);
  }
  _activationWork.resize(base);
}

// Goes by the object's flag as it is now, not as it was when collected, because an earlier
// callback may have switched it back. Components added by a callback lengthen the list and are
// reached too; _awoken and _enableDelivered keep them from hearing anything twice.
void Scene::Deliver(GameObject& object) {
  for (std::size_t i = 0; i < object._components.size(); ++i) {
    Component* c = object._components[i].get();
    if (object._activeInHierarchy) {
      if (c->IsDestroyed() || object.IsDestroyed()) continue;
      if (!c->_awoken) {
        c->_awoken = true;
        c->Awake();
      }
      // Asked again after Awake, which may have deactivated the object, disabled the component or
      // destroyed it.
      if (object._activeInHierarchy && c->_enabled && !c->_enableDelivered && !c->IsDestroyed()) {
        EnableComponent(*c);
      }
    } else if (c->_enableDelivered) {
      DisableComponent(*c);
    }
  }
}

void Scene::OnAttached(Component& c) {
  TouchClass(c);
  GameObject& object = c.gameObject();
  // On an inactive object the component stays unawoken until Activate reaches it through Deliver.
  if (!object._activeInHierarchy || object.IsDestroyed()) return;
  c._awoken = true;
  c.Awake();
  if (object._activeInHierarchy && c._enabled && !c._enableDelivered && !c.IsDestroyed()) EnableComponent(c);
}

void Scene::EnableComponent(Component& c) {
  c._enableDelivered = true;
  if (c._runsUpdate) {
    // The component remembers its place in the list, so leaving needs no search.
    c._updateSlot = static_cast<int>(_updaters.size());
    _updaters.push_back(&c);
  }
  if (c._runsLateUpdate) {
    c._lateUpdateSlot = static_cast<int>(_lateUpdaters.size());
    _lateUpdaters.push_back(&c);
  }
  // A component switched off and on again before its Start keeps its one entry in the queue.
  if (!c._started && !c._inStartQueue) {
    c._inStartQueue = true;
    _startQueue.push_back(&c);
  }
  // Comes last, so that an OnEnable that disables its own component finds the flag and slots set
  // and DisableComponent can undo them.
  c.OnEnable();
}

// The start queue entry is left alone: RunStarts drops it if the component is still disabled by
// then, and a later enable queues it again.
void Scene::DisableComponent(Component& c) {
  c._enableDelivered = false;
  LeaveUpdateLists(c);
  c.StopAllCoroutines();
  c.OnDisable();
}

void Scene::LeaveUpdateLists(Component& c) {
  if (c._updateSlot >= 0) {
    // The entry is emptied, not erased, because a pass may be walking the list and the other
    // components' slots must stay true. ReleaseDestroyed closes the gaps.
    _updaters[static_cast<std::size_t>(c._updateSlot)] = nullptr;
    c._updateSlot = -1;
    _updateListHoles = true;
  }
  if (c._lateUpdateSlot >= 0) {
    _lateUpdaters[static_cast<std::size_t>(c._lateUpdateSlot)] = nullptr;
    c._lateUpdateSlot = -1;
    _updateListHoles = true;
  }
}

// ---- destruction -----------------------------------------------------------------------------

void Scene::CollectTree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  Transform& t = root._transform;
  for (std::size_t i = 0; i < t._children.size(); ++i) CollectTree(*t._children[i]->_gameObject, out);
}

// Look-ups stop seeing the whole tree at once, while callbacks wait for ProcessDestroyQueue. Only
// the root is queued, as DestroyNow takes its descendants with it.
void Scene::MarkForDestroy(GameObject& object) {
  if (object.IsDestroyed()) return;
  Touch();
  // No callback runs while marking, so the one work list serves.
  _markWork.clear();
  CollectTree(object, _markWork);
  for (GameObject* o : _markWork) {
    o->_destroyMarked = true;
    o->_transform._destroyMarked = true;
    for (auto& c : o->_components) c->_destroyMarked = true;
    TouchClasses(*o);
  }
  _markWork.clear();
  _destroyQueue.push_back(&object);
}

void Scene::MarkForDestroy(Component& component) {
  if (component.IsDestroyed()) return;
  TouchClass(component);
  component._destroyMarked = true;
  _destroyQueue.push_back(&component);
}

void Scene::DestroyNow(GameObject& root) {
  if (IsFinished(root)) return;
  Touch();
  // The dying tree is kept at the end of a shared work list: callbacks may destroy other trees, which
  // stack theirs above it and take them off again before returning. Read by index, since the list
  // may move while they do.
  const std::size_t base = _treeWork.size();
  // Callbacks may add objects or components to the dying tree; go round until none is left unheard.
  for (int round = 0; round < 16; ++round) {
    Touch();  // callbacks of the last round may have searched the scene before these marks
    _treeWork.resize(base);
    CollectTree(root, _treeWork);
    const std::size_t end = _treeWork.size();
    bool pending = false;
    for (std::size_t k = base; k < end; ++k) {
      GameObject* o = _treeWork[k];
      o->_destroyMarked = true;
      o->_transform._destroyMarked = true;
      TouchClasses(*o);
      for (auto& c : o->_components) {
        c->_destroyMarked = true;
        // A component that never awoke and was never enabled has nothing to hear, so it does not
        // ask for a round.
        if (c->_enableDelivered || (c->_awoken && !c->_destroyCalled)) pending = true;
      }
    }
    if (!pending) break;
    // The whole tree is disabled before the first OnDestroy runs.
    for (std::size_t k = base; k < end; ++k) {
      GameObject* o = _treeWork[k];
      for (std::size_t i = 0; i < o->_components.size(); ++i) {
        Component* c = o->_components[i].get();
        if (c->_enableDelivered) DisableComponent(*c);
      }
    }
    for (std::size_t k = base; k < end; ++k) {
      GameObject* o = _treeWork[k];
      for (std::size_t i = 0; i < o->_components.size(); ++i) {
        Component* c = o->_components[i].get();
        if (c->_awoken && !c->_destroyCalled) {
          // Set before the call, so that a nested DestroyNow on the same tree cannot deliver
          // OnDestroy twice.
          c->_destroyCalled = true;
          c->OnDestroy();
        }
      }
    }
  }
  _treeWork.resize(base);
  FinishDestroy(root);
}

void Scene::FinishDestroy(GameObject& root) {
  if (IsFinished(root)) return;  // a callback finished it already
  Touch();
  // Takes the root out of its parent's child list, as the parent may live on and must not keep a
  // pointer to it.
  root._transform.DetachFromParent();
  const std::size_t base = _treeWork.size();
  CollectTree(root, _treeWork);
  for (std::size_t k = base; k < _treeWork.size(); ++k) RetireObject(*_treeWork[k]);
  _treeWork.resize(base);
  // Move retired objects out of the live list, keeping the order of the others.
  std::size_t write = 0;
  for (std::size_t read = 0; read < _objects.size(); ++read) {
    if (IsFinished(*_objects[read])) {
      // The memory stays until ReleaseDestroyed, so callers still on the stack and lists of plain
      // pointers can go on reading the object. With A, B, C, D and B finished, C moves to 1, D to
      // 2, and the list is cut to 3.
      _deadObjects.push_back(std::move(_objects[read]));
    } else {
      if (write != read) _objects[write] = std::move(_objects[read]);
      ++write;
    }
  }
  _objects.resize(write);
}

void Scene::RetireObject(GameObject& object) {
  TouchClasses(object);
  for (auto& c : object._components) {
    if (c->_enableDelivered) {  // added during the last callbacks: no callbacks, but leave the lists
      c->_enableDelivered = false;
      LeaveUpdateLists(*c);
      c->StopAllCoroutines();
    }
    c->_destroyMarked = true;
    c->CutLifeline();
  }
  object._activeInHierarchy = false;
  object._destroyMarked = true;
  object._transform._destroyMarked = true;
  // Object, Transform and components each have a lifeline of their own, and each must be cut for
  // its Refs to read as empty.
  object._transform.CutLifeline();
  object.CutLifeline();
}

void Scene::DestroyNow(Component& c) {
  if (IsFinished(c)) return;
  TouchClass(c);
  c._destroyMarked = true;
  if (c._enableDelivered) DisableComponent(c);
  if (c._awoken && !c._destroyCalled) {
    c._destroyCalled = true;
    c.OnDestroy();
  }
  // Its own OnDestroy may have destroyed the object that holds it, which finishes this component
  // as well.
  if (IsFinished(c)) return;
  if (c._enableDelivered) {  // re-enabled by its own OnDestroy: leave the lists without callbacks
    c._enableDelivered = false;
    LeaveUpdateLists(c);
    c.StopAllCoroutines();
  }
  TouchClass(c);
  c.CutLifeline();
  auto& list = c._gameObject->_components;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == &c) {
      if (c._hearsTriggerStay) --c._gameObject->_stayListeners;
      // Ownership moves to the dead list before the erase, which would otherwise free a component
      // that may still be running a callback.
      _deadComponents.push_back(std::move(list[i]));
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
}

void Scene::DestroyAllExceptSurvivors() {
  // Roots are gathered first because DestroyNow rearranges _objects. A root that an earlier
  // callback finished is still readable, and DestroyNow returns at once for it.
  std::vector<GameObject*> roots;
  for (auto& object : _objects) {
    if (object->_transform._parent || IsFinished(*object)) continue;
    if (!object->_dontDestroyOnLoad) roots.push_back(object.get());
  }
  for (GameObject* root : roots) DestroyNow(*root);
}

void Scene::ProcessDestroyQueue() {
  while (!_destroyQueue.empty()) {
    // The swap leaves an empty queue for Destroy calls made by the callbacks; the outer loop
    // handles those in this same call.
    _destroyWork.swap(_destroyQueue);
    for (std::size_t i = 0; i < _destroyWork.size(); ++i) {
      Object* target = _destroyWork[i];
      // An entry may have gone already with a tree destroyed before it.
      if (IsFinished(*target)) continue;
      if (auto* object = dynamic_cast<GameObject*>(target)) {
        DestroyNow(*object);
      } else if (auto* component = dynamic_cast<Component*>(target)) {
        DestroyNow(*component);
      }
    }
    _destroyWork.clear();
  }
}

void Scene::ReleaseDestroyed() {
  std::size_t write = 0;
  // The queue holds plain pointers, so finished components must leave it before their memory is
  // freed below.
  for (std::size_t read = 0; read < _startQueue.size(); ++read) {
    Component* c = _startQueue[read];
    if (!c || IsFinished(*c)) continue;
    _startQueue[write++] = c;
  }
  _startQueue.resize(write);

  if (_updateListHoles) {
    write = 0;
    for (std::size_t read = 0; read < _updaters.size(); ++read) {
      Component* c = _updaters[read];
      if (!c) continue;
      // Each component moved down gets its new slot: in A, gap, C, the last moves from 2 to 1.
      // This must not happen during an update pass, whose indexes would shift.
      c->_updateSlot = static_cast<int>(write);
      _updaters[write++] = c;
    }
    _updaters.resize(write);
    write = 0;
    for (std::size_t read = 0; read < _lateUpdaters.size(); ++read) {
      Component* c = _lateUpdaters[read];
      if (!c) continue;
      c->_lateUpdateSlot = static_cast<int>(write);
      _lateUpdaters[write++] = c;
    }
    _lateUpdaters.resize(write);
    _updateListHoles = false;
  }

  _deadComponents.clear();
  // Names longer than a string keeps in itself leave their storage for the next copies of templates.
  constexpr std::size_t SpareNames = 256;
  for (auto& object : _deadObjects) {
    std::string& name = object->_name;
    // A name no larger than an empty string's own capacity has no storage worth keeping.
    if (name.capacity() > std::string().capacity() && _spareNames.size() < SpareNames) _spareNames.push_back(std::move(name));
  }
  _deadObjects.clear();
}

std::string Scene::TakeName(std::string_view text) {
  // Takes the latest spare with enough room, so the assign below need not allocate. The last spare
  // fills the gap: taking index 1 of 4 moves index 3 there.
  for (std::size_t i = _spareNames.size(); i-- > 0;) {
    if (_spareNames[i].capacity() < text.size()) continue;
    std::string name = std::move(_spareNames[i]);
    if (i + 1 != _spareNames.size()) _spareNames[i] = std::move(_spareNames.back());
    _spareNames.pop_back();
    name.assign(text);
    return name;
  }
  return std::string(text);
}

// ---- frame steps -----------------------------------------------------------------------------

void Scene::RunStarts() {
  // Components queued by a Start wait for the next call: with 3 entries and one added meanwhile,
  // the first 3 are erased and the fourth stays.
  const std::size_t end = _startQueue.size();
  for (std::size_t i = 0; i < end; ++i) {
    Component* c = _startQueue[i];
    if (!c) continue;
    _startQueue[i] = nullptr;
    c->_inStartQueue = false;
    // A component disabled since it was queued is dropped unstarted.
    if (c->_enableDelivered && !c->_started && !c->_destroyMarked) {
      c->_started = true;
      c->Start();
    }
  }
  _startQueue.erase(_startQueue.begin(), _startQueue.begin() + static_cast<std::ptrdiff_t>(end));
}

void Scene::RunUpdates() {
  // Components enabled during the pass join the list's end and wait for the next frame.
  const std::size_t end = _updaters.size();
  for (std::size_t i = 0; i < end; ++i) {
    Component* c = _updaters[i];
    // A component without its Start yet is passed over, as are the gaps left by those disabled
    // during the pass.
    if (c && c->_started && !c->_destroyMarked) c->Update();
  }
}

void Scene::RunLateUpdates() {
  const std::size_t end = _lateUpdaters.size();
  for (std::size_t i = 0; i < end; ++i) {
    Component* c = _lateUpdaters[i];
    if (c && c->_started && !c->_destroyMarked) c->LateUpdate();
  }
}

void Scene::BroadcastFocus(bool focused) {
  // Callbacks may create or destroy objects and so move _objects; they run from this copy, and
  // each target is checked again just before its call.
  std::vector<Component*> targets;
  for (auto& object : _objects) {
    if (object->IsDestroyed() || !object->_activeInHierarchy) continue;
    for (auto& c : object->_components)
      if (c->_awoken && !c->IsDestroyed()) targets.push_back(c.get());
  }
  for (Component* c : targets) {
    if (!c->IsDestroyed() && c->_gameObject->_activeInHierarchy) c->OnApplicationFocus(focused);
  }
}

void Scene::BroadcastQuit() {
  std::vector<Component*> targets;
  for (auto& object : _objects) {
    if (object->IsDestroyed() || !object->_activeInHierarchy) continue;
    for (auto& c : object->_components)
      if (c->_awoken && !c->IsDestroyed()) targets.push_back(c.get());
  }
  for (Component* c : targets) {
    // Unlike the focus call, this one still reaches a component whose object an earlier callback
    // deactivated.
    if (!c->IsDestroyed()) c->OnApplicationQuit();
  }
}

void Scene::Clear() {
  Touch();
  // OnDestroy may create new roots, so the sweep repeats, up to 8 times. Objects marked
  // DontDestroyOnLoad go too.
  for (int round = 0; round < 8 && !_objects.empty(); ++round) {
    std::vector<GameObject*> roots;
    for (auto& object : _objects)
      if (!object->_transform._parent && !IsFinished(*object)) roots.push_back(object.get());
    for (GameObject* root : roots) DestroyNow(*root);
  }
  // Anything created by the last round's callbacks goes without callbacks.
  for (auto& object : _objects) RetireObject(*object);
  for (auto& object : _objects) _deadObjects.push_back(std::move(object));
  // The scene is gone: its list gives its storage back (the next run grows its own).
  std::vector<std::unique_ptr<GameObject>>().swap(_objects);
  // Queued targets are all retired by now, and their pointers must be gone before ReleaseDestroyed
  // frees them.
  _destroyQueue.clear();
  ReleaseDestroyed();
  _startQueue.clear();
  _updaters.clear();
  _lateUpdaters.clear();
  _updateListHoles = false;
}

}  // namespace Platform
