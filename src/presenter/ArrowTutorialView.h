/*
 * Holds what a tutorial stage needs to show an arrow: the prefab, a scene transform as root and
 * the arrow object itself. The stage callbacks OnStart, OnUpdate and OnEnd carry the work, while
 * OnAwake does nothing.
 */
#pragma once
// Tutorial view: an arrow that follows a point of the scene while its stage runs.
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "tutorial/ITutorialStageView.h"

namespace VelmoraPresenter {

class ArrowTutorialView : public Platform::Component, public VelmoraTutorial::ITutorialStageView {
public:
  ArrowTutorialView() = default;
  ArrowTutorialView(Platform::PrefabPtr arrowTemplate, Platform::Transform* root)
      : _arrowTemplate(std::move(arrowTemplate)), _root(root) {}

  void OnAwake() override {}
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnEnd() override;

  Platform::GameObject* Arrow() const { return _arrowInstance.Get(); }
  Platform::Transform* Root() const { return _root.Get(); }

private:
  Platform::PrefabPtr _arrowTemplate;
  Platform::Ref<Platform::Transform> _root;
  // Kept as a Ref, like the root; Arrow() hands out a plain pointer taken from it.
  Platform::Ref<Platform::GameObject> _arrowInstance;
};

}  // namespace VelmoraPresenter
