#pragma once
// Scene: the one loaded scene. It owns every object, keeps the lists the frame loop walks (update
// order, pending first frames, pending destruction) and releases destroyed objects at the end of the frame.
//
// Game code uses the free functions below; the Scene class is the engine's own.
#include <memory>
#include <string>
#include <vector>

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
  static Scene& Current();

  GameObject* CreateObject(std::string name, Transform* parent, bool active);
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

  int updateListSize() const { return static_cast<int>(_updateList.size()); }

private:
  void Deliver(GameObject& object);
  void CollectTree(GameObject& root, std::vector<GameObject*>& out);
  void FinishDestroy(GameObject& root);
  void RetireObject(GameObject& object);

  std::vector<std::unique_ptr<GameObject>> _objects;
  std::vector<Component*> _updateList;     // enabled components; null holes compacted at frame end
  bool _updateListHoles = false;
  std::vector<Component*> _startQueue;
  std::vector<Object*> _destroyQueue;
  std::vector<Object*> _destroyWork;
  std::vector<std::unique_ptr<GameObject>> _deadObjects;
  std::vector<std::unique_ptr<Component>> _deadComponents;
  std::vector<Component*> _broadcastWork;
  std::vector<GameObject*> _activationWork;
};

template <class T>
T* FindObjectOfType(bool includeInactive) {
  Scene& scene = Scene::Current();
  for (int i = 0; i < scene.objectCount(); ++i) {
    GameObject& go = scene.objectAt(i);
    if (go.IsDestroyed() || (!includeInactive && !go.ActiveInHierarchy())) continue;
    if (T* found = go.GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive) {
  out.clear();
  Scene& scene = Scene::Current();
  for (int i = 0; i < scene.objectCount(); ++i) {
    GameObject& go = scene.objectAt(i);
    if (go.IsDestroyed() || (!includeInactive && !go.ActiveInHierarchy())) continue;
    for (int c = 0; c < go.componentCount(); ++c) {
      Component* component = go.GetComponentAt(c);
      if (component->IsDestroyed()) continue;
      if (T* found = dynamic_cast<T*>(component)) out.push_back(found);
    }
  }
}

}  // namespace Platform
