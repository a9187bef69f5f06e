#pragma once
// Scene: the one loaded scene. It owns every object, keeps the lists the frame loop walks (update
// order, pending first frames, pending destruction) and releases destroyed objects at the end of the frame.
//
// Game code uses the free functions below; the Scene class is the engine's own.
#include <cstdint>
#include <memory>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/EngineWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Platform {

// Marks the object and its whole tree for destruction at the end of the frame: from now on they count
// as absent in lookups and their steps are skipped; at the end of the frame OnDisable and OnDestroy run
// and every Ref to them reads empty. Null and already destroyed objects are ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);

template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false);

class Scene {
public:
  // The scene of the engine world current on this thread.
  static Scene& Current();
  Scene();

  GameObject* CreateObject(std::string name, Transform* parent, bool active);
  // A string holding `text`, on the storage of a released object's name when one is long enough:
  // templates are copied with their names all the time ("Dish " and the recipe), most too long to be
  // kept inside the string itself.
  std::string TakeName(std::string_view text);
  int objectCount() const { return static_cast<int>(_objects.size()); }
  GameObject& objectAt(int index) const { return *_objects[static_cast<std::size_t>(index)]; }

  // Lifecycle plumbing used by GameObject and Component.
  void Activate(GameObject& object);      // recompute active-in-hierarchy for the tree, deliver steps
  void OnAttached(Component& component);  // a component was added to its object
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);

  void MarkForDestroy(GameObject& object);
  void MarkForDestroy(Component& component);
  void DestroyNow(GameObject& object);   // callbacks at once; memory released at the end of the frame
  void DestroyNow(Component& component);
  // Destroys every root whose tree does not survive scene loads, at once.
  void DestroyAllExceptSurvivors();

  // Frame steps.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void ProcessDestroyQueue();
  void ReleaseDestroyed();  // frees memory of destroyed objects; no component code may be on the stack

  // Broadcasts to every component of every active object (enabled or not).
  void BroadcastFocus(bool focused);
  void BroadcastQuit();

  // Destroys everything and frees it (engine shutdown).
  void Clear();


  // Changes whenever an object or component comes or goes, is marked for destruction, or an object's
  // active state changes: what the scene searches see. Never 0.
  std::uint64_t structureVersion() const { return _structureVersion; }
  // Whether a component of a class that may hold a T (by the class numbers of ComponentCast) came,
  // went, was marked for destruction or had its object switched on or off after `version`: while not,
  // a search for T finds what it found at that version.
  template <class T>
  bool ChangedFor(std::uint64_t version) const;

private:
  void Deliver(GameObject& object);
  void CollectTree(GameObject& root, std::vector<GameObject*>& out);
  void FinishDestroy(GameObject& root);
  void RetireObject(GameObject& object);

  void Touch() { ++_structureVersion; }
  // Touch, noting the change against the component's class.
  void TouchClass(const Component& component);
  void TouchClasses(const GameObject& object);

  std::uint64_t _structureVersion = 1;
  std::vector<std::uint64_t> _classStamps;  // by class number: the version of its last change
  std::vector<std::unique_ptr<GameObject>> _objects;
  void LeaveUpdateLists(Component& component);

  // Enabled components in the order they were enabled, one list per step, holding only those whose
  // class has the step of its own (most components, renderers, colliders and interface parts, have
  // neither and are never visited). Null holes are compacted at the end of the frame.
  std::vector<Component*> _updaters;
  std::vector<Component*> _lateUpdaters;
  bool _updateListHoles = false;
  std::vector<Component*> _startQueue;
  std::vector<Object*> _destroyQueue;
  std::vector<Object*> _destroyWork;
  std::vector<std::unique_ptr<GameObject>> _deadObjects;
  std::vector<std::unique_ptr<Component>> _deadComponents;
  std::vector<Component*> _broadcastWork;
  std::vector<GameObject*> _activationWork;
  std::vector<std::string> _spareNames;  // names of released objects, kept for their storage
  std::vector<GameObject*> _markWork;  // a tree being marked (no callback runs meanwhile)
  std::vector<GameObject*> _treeWork;  // trees being destroyed, innermost last
};

template <class T>
bool Scene::ChangedFor(std::uint64_t version) const {
  const std::vector<std::ptrdiff_t>& offsets = Detail::CastOffsets<std::remove_cv_t<T>>();
  for (std::size_t k = 0; k < _classStamps.size(); ++k) {
    if (_classStamps[k] <= version) continue;
    // Class 0 (not made by AddComponent) and classes not yet met by a cast to T count as holding one.
    if (k == 0 || k >= offsets.size() || offsets[k] != Detail::kCastNone) return true;
  }
  return false;
}

namespace Detail {

// What the last search of the scene for T found, and for which state of the scene. Searches run
// every frame (the game and the bot look components up by type); while no object or component came,
// went or was switched on or off, the answer is the same and is handed out again.
template <class T>
struct SceneSearch {
  std::uint64_t version = 0;       // scene state of `found`; 0: none
  std::vector<T*> found;
  std::uint64_t firstVersion = 0;  // scene state of `first`
  T* first = nullptr;
};

template <class T>
struct SceneSearches {
  SceneSearch<T> byInactive[2];
};

// Kept per world, as the scene whose versions they hold.
template <class T>
SceneSearch<T>& SceneSearchFor(bool includeInactive) {
  return InWorld<SceneSearches<T>>().byInactive[includeInactive ? 1 : 0];
}

inline bool SearchesObject(const GameObject& go, bool includeInactive) {
  return !go.IsDestroyed() && (includeInactive || go.ActiveInHierarchy());
}

}  // namespace Detail

template <class T>
T* FindObjectOfType(bool includeInactive) {
  Scene& scene = Scene::Current();
  Detail::SceneSearch<T>& search = Detail::SceneSearchFor<T>(includeInactive);
  const std::uint64_t version = scene.structureVersion();
  if (search.version == version) return search.found.empty() ? nullptr : search.found.front();
  if (search.firstVersion == version) return search.first;
  if (search.firstVersion != 0 && !scene.ChangedFor<T>(search.firstVersion)) {
    search.firstVersion = version;
    return search.first;
  }
  T* first = nullptr;
  for (int i = 0; i < scene.objectCount() && !first; ++i) {
    GameObject& go = scene.objectAt(i);
    if (Detail::SearchesObject(go, includeInactive)) first = go.GetComponent<T>();
  }
  search.first = first;
  search.firstVersion = version;
  return first;
}

template <class T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive) {
  Scene& scene = Scene::Current();
  Detail::SceneSearch<T>& search = Detail::SceneSearchFor<T>(includeInactive);
  const std::uint64_t version = scene.structureVersion();
  if (search.version != version && search.version != 0 && !scene.ChangedFor<T>(search.version)) search.version = version;
  if (search.version != version) {
    search.found.clear();
    for (int i = 0; i < scene.objectCount(); ++i) {
      GameObject& go = scene.objectAt(i);
      if (!Detail::SearchesObject(go, includeInactive)) continue;
      for (int c = 0; c < go.componentCount(); ++c) {
        Component* component = go.GetComponentAt(c);
        if (component->IsDestroyed()) continue;
        if (T* found = ComponentCast<T>(component)) search.found.push_back(found);
      }
    }
    search.version = version;
  }
  out.assign(search.found.begin(), search.found.end());
}

}  // namespace Platform
