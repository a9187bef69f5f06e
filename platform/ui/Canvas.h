#pragma once
// Canvas: the root of an interface tree.
//
// A screen canvas (ScreenSpaceOverlay) covers the window; its children are laid out in reference units
// of a 1080 × 1920 portrait screen (1920 × 1080 when the window is landscape), scaled so the whole
// reference area fits the window (see RectLayout::ScreenScale). A landscape window's canvas is thus
// only about 1080 units high: screens taller than that arrange themselves anew (OrientationLayout). A world canvas (WorldSpace) is a flat panel on the canvas object's local XY
// plane: its own RectTransform gives its size in local units about the object's position, and
// `worldCamera` (the main camera when empty) is the camera pointer hits are tested through.
//
// Screen canvases draw over world canvases; within each kind lower sortingOrder draws first.
// Nested canvases are part of their root canvas.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/RenderMode.h"

namespace Platform {

class Camera;

class Canvas : public Component {
public:
  Canvas();
  ~Canvas() override;

  static constexpr float ReferenceWidth = 1080.0f;
  static constexpr float ReferenceHeight = 1920.0f;

  RenderMode renderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode mode) { _renderMode = mode; }
  Camera* worldCamera() const;
  void SetWorldCamera(Camera* camera);
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  // Whether pointer hits reach this canvas's elements (on by default; decoration canvases over the
  // world may switch it off so they never catch a tap).
  bool receivesRaycasts() const { return _receivesRaycasts; }
  void SetReceivesRaycasts(bool value) { _receivesRaycasts = value; }

  // Pixels per canvas unit of a screen canvas for the current screen (1 for a world canvas).
  float scaleFactor() const;
  // True when no other canvas lies above this one.
  bool isRootCanvas() const;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> _worldCamera;
  int _sortingOrder = 0;
  Vector2 _referenceResolution{ReferenceWidth, ReferenceHeight};
  bool _receivesRaycasts = true;
  // isRootCanvas's last answer, kept while no transform changed parent and no canvas was made or freed.
  mutable std::uint64_t _rootCheckedAtHierarchy = ~std::uint64_t{0};
  mutable std::uint64_t _rootCheckedAtCanvases = ~std::uint64_t{0};
  mutable const Canvas* _canvasAbove = nullptr;
};

}  // namespace Platform
