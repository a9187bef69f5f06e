/*
 * Turns the tree under each enabled root canvas into rectangles in canvas units and, in the same
 * walk, can fill a draw list or a hit list. An entry point that lays out fills a PassJob and calls
 * RunPass, which numbers the pass, orders the canvases and visits them in turn. The walk hands
 * each child a copied Inherited with the rectangle, scale, alpha and raycast blocking, and
 * EmitGraphics writes the output at each object. Drawing and hit testing count depth the same way,
 * so the element drawn last is hit first.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/EngineWorld.h"
#include "platform/physics/Camera.h"
#include "platform/scene/ComponentCast.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRegistry.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Platform {

namespace {

// What a subtree inherits from above.
struct Inherited {
  Rect rect;           // the nearest RectTransform's rectangle, in its own units
  RectAffine toCanvas; // from those units to canvas units
  float alpha = 1.0f;
  bool blocksRaycasts = true;
};

struct LayoutState;

// What one pass is asked for.
struct PassJob {
  LayoutState* layout = nullptr;  // the world's, looked up once for the pass
  std::vector<UiDrawItem>* draw = nullptr;
  std::vector<UIHit>* hits = nullptr;
  Vector2 pointer{0.0f};
};

// The pointer as seen by one canvas.
struct CanvasView {
  Canvas* canvas = nullptr;
  bool world = false;
  bool pointerValid = false;
  Vector2 pointer{0.0f};  // canvas units
  float distance = 0.0f;
  Matrix4 toWorld{1.0f};
};

// The world's layout: its pass counter, whether frames lay out, the draw list and the canvas order.
struct LayoutState {
  unsigned pass = 0;
  bool frameLayout = true;
  int depth = 0;
  std::vector<UiDrawItem> drawList;
  std::vector<Canvas*> order;
};

LayoutState& Layout() { return InWorld<LayoutState>(); }

// Takes the first match in component order, passing over destroyed and disabled ones, so a
// disabled component counts as absent; null when none is left.
template <class T>
T* LiveEnabled(const GameObject& go) {
  for (int i = 0; i < go.componentCount(); ++i) {
    Component* c = go.GetComponentAt(i);
    if (c->IsDestroyed() || !c->enabled()) continue;
    if (T* found = ComponentCast<T>(c)) return found;
  }
  return nullptr;
}

// World canvases first, then screen canvases; lower sorting order first; otherwise in enabling order.
bool DrawsBefore(const Canvas* a, const Canvas* b) {
  const bool aScreen = a->renderMode() == RenderMode::ScreenSpaceOverlay;
  const bool bScreen = b->renderMode() == RenderMode::ScreenSpaceOverlay;
  if (aScreen != bScreen) return !aScreen;
  // Equal orders answer false both ways, which is what stops the insertion in OrderCanvases from
  // swapping them.
  return a->sortingOrder() < b->sortingOrder();
}

void OrderCanvases() {
  std::vector<Canvas*>& order = Layout().order;
  order.clear();
  for (Canvas* canvas : UiRegistry::canvases()) {
    if (canvas->IsDestroyed() || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    // Insertion keeps equal keys in enabling order, and allocates nothing once the order has grown.
    order.push_back(canvas);
    // Screen canvases with orders 0, 2 and then 1: the 1 swaps past the 2 and stops at the 0.
    for (std::size_t i = order.size() - 1; i > 0 && DrawsBefore(order[i], order[i - 1]); --i) {
      std::swap(order[i], order[i - 1]);
    }
  }
}

// Where the pointer meets a world canvas's plane, through the canvas's camera (the main one if unset).
void LocatePointer(CanvasView& view, Vector2 pointer) {
  view.pointerValid = false;
  // A screen canvas needs no conversion: its root scale is part of toCanvas, so the rectangles
  // tested later are in pixels too.
  if (!view.world) {
    view.pointer = pointer;
    view.pointerValid = true;
    return;
  }
  Camera* camera = view.canvas->worldCamera();
  if (!camera || camera->IsDestroyed()) camera = Camera::main();
  if (!camera) return;
  const Ray ray = camera->ScreenPointToRay(Vector3(pointer, 0.0f));
  const Transform& t = view.canvas->transform();
  const Vector3 normal = t.forward();
  const float facing = glm::dot(normal, ray.direction);
  // A ray almost parallel to the plane would make the division below blow up; the canvas then
  // takes no hits in this pass.
  if (std::fabs(facing) < 1e-6f) return;
  // With the plane 10 units away along the normal and facing 0.5, the ray meets it at 20; a
  // negative result lies behind the ray's start.
  const float distance = glm::dot(t.position() - ray.origin, normal) / facing;
  if (distance < 0.0f) return;
  const Vector3 local = t.InverseTransformPoint(ray.GetPoint(distance));
  view.pointer = Vector2(local.x, local.y);
  view.distance = distance;
  view.pointerValid = true;
}

void Corners(const CanvasView& view, const Rect& r, Vector3 out[4]) {
  const Vector2 c[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  for (int i = 0; i < 4; ++i) {
    // The w of 1 lets the matrix's translation apply, so the corners move with the canvas object.
    out[i] = view.world ? Vector3(view.toWorld * Vector4(c[i], 0.0f, 1.0f)) : Vector3(c[i], 0.0f);
  }
}

void EmitGraphics(const PassJob& job, const CanvasView& view, GameObject& go, const Inherited& state) {
  for (int i = 0; i < go.componentCount(); ++i) {
    Component* c = go.GetComponentAt(i);
    if (c->IsDestroyed()) continue;
    Graphic* graphic = ComponentCast<Graphic>(c);
    if (!graphic || !graphic->isActiveAndEnabled()) continue;
    // Counted before the draw and hit conditions, so a graphic that is invisible or ignores the
    // pointer still uses up a number and both kinds of pass agree.
    const int depth = ++job.layout->depth;
    const Rect canvasRect = state.toCanvas.Apply(state.rect);
    Color color = graphic->color() * graphic->tint();
    color.a *= state.alpha;

    if (job.draw && color.a > 0.0f) {
      UiDrawItem& item = job.draw->emplace_back();
      item.graphic = graphic;
      item.canvas = view.canvas;
      item.worldSpace = view.world;
      item.rect = canvasRect;
      Corners(view, canvasRect, item.corners);
      item.color = color;
      graphic->FillDrawItem(item);
      if (const Text* text = ComponentCast<const Text>(graphic)) {
        // Set after FillDrawItem, which leaves the size out: a 36 unit font under a vertical scale
        // of 0.5 is drawn at 18.
        item.fontSize = text->fontSize() * state.toCanvas.scale.y;
      }
    }

    // This tests the inherited alpha, not the final colour's: a graphic whose own colour is
    // transparent can still be hit, while one under a group with alpha 0 cannot.
    if (job.hits && view.pointerValid && view.canvas->receivesRaycasts() && graphic->raycastTarget() &&
        state.blocksRaycasts && state.alpha > 0.0f && canvasRect.Contains(view.pointer) &&
        graphic->HitsPoint(canvasRect, view.pointer)) {
      UIHit& hit = job.hits->emplace_back();
      hit.gameObject = &go;
      hit.graphic = graphic;
      hit.canvas = view.canvas;
      hit.layer = go.Layer();
      hit.depth = depth;
      hit.distance = view.distance;
      hit.canvasPoint = view.pointer;
    }
  }
}

void VisitObject(const PassJob& job, const CanvasView& view, GameObject& go, const Inherited& parent, const Rect* placed);

// A vertical layout group places its children itself.
void VisitStacked(const PassJob& job, const CanvasView& view, Transform& t, const VerticalLayoutGroup& group,
                  const Inherited& state) {
  const Padding& pad = group.padding();
  // y grows upwards, so the origin moves by the bottom padding: a 200 by 300 rectangle with 10 on
  // every side leaves 180 by 280.
  const Rect inner{state.rect.x + pad.left, state.rect.y + pad.bottom, state.rect.width - pad.left - pad.right,
                   state.rect.height - pad.top - pad.bottom};
  // Both passes below measure through this, so the heights placed add up to the total computed
  // first.
  auto heightOf = [&group](GameObject& child, const RectTransform& rt) {
    if (group.childControlHeight()) {
      if (const Text* text = LiveEnabled<Text>(child)) return text->preferredSize().y;
    }
    return rt.sizeDelta().y;
  };

  // First pass: how tall the stack is, and how many children share leftover height.
  float total = 0.0f;
  int count = 0;
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    if (child.IsDestroyed() || !child.ActiveSelf()) continue;
    const RectTransform* rt = LiveEnabled<RectTransform>(child);
    if (!rt) continue;
    total += heightOf(child, *rt);
    ++count;
  }
  // Three children have two gaps; without the check an empty group would get a total of minus one
  // spacing.
  if (count > 0) total += group.spacing() * static_cast<float>(count - 1);
  const bool expand = group.childControlHeight() && group.childForceExpandHeight() && count > 0;
  // An inner height of 280 and two children totalling 100 give each 90 more. The floor of 0 keeps
  // an overflowing stack from shrinking its children.
  const float extra = expand ? std::max(0.0f, inner.height - total) / static_cast<float>(count) : 0.0f;
  const float stackHeight = expand ? std::max(total, inner.height) : total;
  // The unused height is split by the alignment: with 280 inside and a stack of 100, upper starts
  // at yMax, middle 90 below it and lower 180 below it.
  float top = inner.yMax() - (inner.height - stackHeight) * (1.0f - VerticalFraction(group.childAlignment()));

  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    if (child.IsDestroyed() || !child.ActiveSelf()) continue;
    const RectTransform* rt = LiveEnabled<RectTransform>(child);
    // A child without an enabled RectTransform takes no room in the stack, but is still visited
    // because its own children may draw.
    if (!rt) {
      VisitObject(job, view, child, state, nullptr);
      continue;
    }
    const float height = heightOf(child, *rt) + extra;
    const float width = group.childControlWidth() ? inner.width : rt->sizeDelta().x;
    const float x = inner.x + (inner.width - width) * HorizontalFraction(group.childAlignment());
    const Rect placed{x, top - height, width, height};
    VisitObject(job, view, child, state, &placed);
    top -= height + group.spacing();
  }
}

void VisitChildren(const PassJob& job, const CanvasView& view, GameObject& go, const Inherited& state) {
  Transform& t = go.transform();
  if (const VerticalLayoutGroup* group = LiveEnabled<VerticalLayoutGroup>(go)) {
    // A group on an object without a RectTransform does not stack; its children fall through to
    // the ordinary placement by their anchors.
    if (go.GetComponent<RectTransform>()) {
      VisitStacked(job, view, t, *group, state);
      return;
    }
  }
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    // The child's own flag is enough, since the walk does not go below an inactive child.
    if (child.IsDestroyed() || !child.ActiveSelf()) continue;
    VisitObject(job, view, child, state, nullptr);
  }
}

void VisitObject(const PassJob& job, const CanvasView& view, GameObject& go, const Inherited& parent, const Rect* placed) {
  // A nested canvas that is switched off hides its part of the tree.
  if (&go != &view.canvas->gameObject()) {
    if (const Canvas* nested = go.GetComponent<Canvas>(); nested && !nested->enabled()) return;
  }
  // Working on a copy keeps this object's scale and alpha from leaking to its siblings.
  Inherited state = parent;
  if (RectTransform* rt = LiveEnabled<RectTransform>(go)) {
    const Rect rect = placed ? *placed
                             : RectLayout::ChildRect(parent.rect, rt->anchorMin(), rt->anchorMax(), rt->pivot(),
                                                     rt->anchoredPosition(), rt->sizeDelta());
    const Vector3 scale = go.transform().localScale();
    // The pivot is a fraction of the rectangle: 0.5, 0.5 in a 200 by 100 one at the origin gives
    // 100, 50, in the parent's units.
    const Vector2 pivotPoint = rect.min() + rect.size() * rt->pivot();
    state.rect = rect;
    state.toCanvas = RectLayout::Compose(parent.toCanvas, pivotPoint, Vector2(scale.x, scale.y));
    rt->SetLayoutResult(rect, state.toCanvas, view.canvas, job.layout->pass);
  }
  if (const CanvasGroup* group = LiveEnabled<CanvasGroup>(go)) {
    state.alpha *= group->alpha();
    // Once a group above has switched blocking off, a group further down cannot switch it on
    // again; alphas multiply, so 0.5 inside 0.5 gives 0.25.
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
  }
  // Own graphics go out before the children's, which puts the children in front.
  EmitGraphics(job, view, go, state);
  VisitChildren(job, view, go, state);
}

void VisitCanvas(const PassJob& job, Canvas& canvas) {
  CanvasView view;
  view.canvas = &canvas;
  view.world = canvas.renderMode() == RenderMode::WorldSpace;
  if (view.world) view.toWorld = canvas.transform().localToWorldMatrix();
  // Only a hit pass needs the pointer; otherwise pointerValid stays false and no camera is looked
  // up.
  if (job.hits) LocatePointer(view, job.pointer);

  GameObject& go = canvas.gameObject();
  Inherited root;
  Rect rootRect;
  if (view.world) {
    // The panel's size about the object's position; the Transform places, turns and scales it.
    const RectTransform* rt = LiveEnabled<RectTransform>(go);
    const Vector2 size = rt ? rt->sizeDelta() : Vector2(0.0f);
    const Vector2 pivot = rt ? rt->pivot() : Vector2(0.5f);
    // A 400 by 200 panel with a centred pivot spans -200 to 200 and -100 to 100, so the object's
    // position falls on the pivot.
    rootRect = Rect{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
  } else {
    const float scale = canvas.scaleFactor();
    // At a scale factor of 2, a 1920 pixel wide screen is 960 units wide, and the scale set below
    // turns units back into pixels.
    rootRect = Rect{0.0f, 0.0f, static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale};
    root.toCanvas.scale = Vector2(scale);
  }
  root.rect = rootRect;
  // The canvas's own transform scale is not an element scale: its rect is the whole canvas.
  if (RectTransform* rt = LiveEnabled<RectTransform>(go)) rt->SetLayoutResult(rootRect, root.toCanvas, &canvas, job.layout->pass);
  // The root does not pass through VisitObject, so its own group has to be applied here.
  if (const CanvasGroup* group = LiveEnabled<CanvasGroup>(go)) {
    root.alpha *= group->alpha();
    root.blocksRaycasts = group->blocksRaycasts();
  }
  EmitGraphics(job, view, go, root);
  VisitChildren(job, view, go, root);
}

void RunPass(PassJob job) {
  LayoutState& layout = Layout();
  job.layout = &layout;
  ++layout.pass;
  if (layout.pass == 0) layout.pass = 1;  // 0 means "never laid out"
  // Reset once per pass, not per canvas, so a later canvas's graphics rank in front of those of
  // earlier ones.
  layout.depth = 0;
  OrderCanvases();
  for (Canvas* canvas : layout.order) VisitCanvas(job, *canvas);
}

}  // namespace

void UiLayout::BuildDrawList() {
  // EmitGraphics only appends, so last frame's items must go first; clearing keeps the vector's
  // storage.
  Layout().drawList.clear();
  PassJob job;
  job.draw = &Layout().drawList;
  RunPass(job);
}

const std::vector<UiDrawItem>& UiLayout::drawList() { return Layout().drawList; }

// With neither list set, the walk only stores the rectangles and the pass number in the
// RectTransforms.
void UiLayout::Refresh() { RunPass(PassJob{}); }

void UiLayout::Hit(Vector2 pointer, std::vector<UIHit>& out) {
  out.clear();
  PassJob job;
  job.hits = &out;
  job.pointer = pointer;
  RunPass(job);
  // Depths are unique within a pass, so the unstable sort still gives one definite order.
  std::sort(out.begin(), out.end(), [](const UIHit& a, const UIHit& b) { return a.depth > b.depth; });
}

unsigned UiLayout::currentPass() { return Layout().pass; }

void UiLayout::ClearDrawList() { Layout().drawList.clear(); }

void UiLayout::SetFrameLayout(bool everyFrame) {
  Layout().frameLayout = everyFrame;
  // With frames no longer rebuilding it, the list would keep pointers to components that may since
  // have been destroyed.
  if (!everyFrame) Layout().drawList.clear();
}

bool UiLayout::frameLayout() { return Layout().frameLayout; }

}  // namespace Platform
