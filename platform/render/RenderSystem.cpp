/*
 * Gathers the world and the interface into plain draw lists in the Render phase and hands them to
 * the renderer. DrawFrame follows the screen size, fills the scene and overlay lists, may skip a
 * frame whose fingerprint matches the last drawn one, and otherwise runs begin, scene, overlay and
 * end in that order. Holding the world keeps the last scene list while the overlay is still
 * gathered. The newest system in a world is its current one, and text measuring finds its renderer
 * through that pointer.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/EngineWorld.h"
#include "platform/particles/ParticleRegistry.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/FrameFingerprint.h"
#include "platform/physics/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/UiLayout.h"

namespace Platform {
namespace {

// The world's renderer, the last one made in it.
struct CurrentRenderer {
  RenderSystem* system = nullptr;
};
RenderSystem*& Drawing() { return InWorld<CurrentRenderer>().system; }

// A plain function with no object of its own, so it looks up the world's current system on every
// call and falls back to the estimate when there is none.
Vector2 MeasureWithRenderer(std::string_view text, float fontSize, bool bold) {
  if (RenderSystem* drawing = Drawing()) return drawing->renderer().MeasureText(text, fontSize, bold);
  return TextMeasure::Estimate(text, fontSize, bold);
}

OverlayFill FillOf(FillMethod method) {
  switch (method) {
    case FillMethod::Horizontal: return OverlayFill::Horizontal;
    case FillMethod::Vertical: return OverlayFill::Vertical;
    case FillMethod::Radial360: return OverlayFill::Radial;
  }
  return OverlayFill::None;
}

// The item's corners in frame pixels, counter-clockwise from the lower left. False when a world
// item lies behind its camera.
bool FrameCorners(const UiDrawItem& item, Vector2 toFrame, Vector2 out[4]) {
  // The interface lists lower left, upper left, upper right, lower right.
  static const int order[4] = {0, 3, 2, 1};
  // Stays null for a screen-space item, whose corners are already screen pixels. A world-space
  // item uses its canvas's camera, or the main one if the canvas has none.
  const Camera* camera = nullptr;
  if (item.worldSpace) {
    camera = item.canvas && item.canvas->worldCamera() ? item.canvas->worldCamera() : Camera::main();
    if (!camera) return false;
  }
  for (int k = 0; k < 4; ++k) {
    Vector3 p = item.corners[order[k]];
    if (camera) {
      p = camera->WorldToScreenPoint(p);
      // One corner at or behind the camera drops the whole item, because its projection would not
      // give a usable rectangle.
      if (p.z <= 0.0f) return false;
    }
    out[k] = Vector2(p.x, p.y) * toFrame;
  }
  return true;
}

}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<Renderer> renderer) : _renderer(std::move(renderer)) {
  // Guarantees that _renderer is never null, so the other methods use it unchecked.
  if (!_renderer) _renderer = std::make_unique<NullRenderer>(Screen::width(), Screen::height());
  Drawing() = this;
  // A real renderer measures text with the font it draws with; the null one leaves the estimate.
  _measuresText = dynamic_cast<NullRenderer*>(_renderer.get()) == nullptr;
  if (_measuresText) TextMeasure::SetFunction(&MeasureWithRenderer);
}

RenderSystem::~RenderSystem() {
  // A system replaced by a newer one must not clear the newer one's pointer or measuring function
  // when it is destroyed.
  if (Drawing() == this) {
    Drawing() = nullptr;
    if (_measuresText) TextMeasure::SetFunction(nullptr);
  }
}

RenderSystem* RenderSystem::Current() { return Drawing(); }

// Also true when the world has no render system; only a paused current one answers false.
bool RenderSystem::FramesAreDrawn() {
  const RenderSystem* drawing = Drawing();
  return !drawing || !drawing->_paused;
}

void RenderSystem::OnShutdown() {
  if (Drawing() == this && _measuresText) TextMeasure::SetFunction(nullptr);
}

void RenderSystem::AddSceneCollector(SceneCollector collector) { _collectors.push_back(std::move(collector)); }

void RenderSystem::OnFrame(FramePhase phase) {
  if (phase != FramePhase::Render) return;
  // Cleared before the pause check, so a paused frame does not keep the previous frame's answer.
  _frameDrawn = false;
  if (!_paused) DrawFrame();
}

void RenderSystem::DrawFrame() {
  _frameDrawn = false;
  if (_renderer->width() != Screen::width() || _renderer->height() != Screen::height()) {
    _renderer->Resize(Screen::width(), Screen::height());
    _redraw = true;
  }
  // A held world is shown as last drawn: its list is neither gathered nor read.
  if (!_worldHeld) GatherScene(Camera::main(), _scene, true);
  GatherOverlay(_renderer->width(), _renderer->height(), _overlay);
  if (_skipUnchanged) {
    // A held world is fingerprinted as this empty list, so only the overlay can change the result
    // and the large scene list is not walked.
    static const SceneDrawList heldWorld;
    const std::uint64_t fingerprint = FrameFingerprint(_worldHeld ? heldWorld : _scene, _overlay);
    // _redraw overrides a match, since after a resize or a change of hold the same lists still
    // need a new picture.
    if (!_redraw && fingerprint == _lastFingerprint) {
      _renderer->FrameSkipped();
      return;
    }
    _lastFingerprint = fingerprint;
  }
  _redraw = false;
  _frameDrawn = true;
  _renderer->BeginFrame();
  _renderer->DrawScene(_scene);
  _renderer->DrawOverlay(_overlay);
  _renderer->EndFrame();
  ++_framesDrawn;
}

// With noteStillness off, the renderers' counts are left alone and every mesh goes out as not
// still, with version 0.
void RenderSystem::GatherScene(const Camera* camera, SceneDrawList& out, bool noteStillness) {
  out.Clear();
  if (camera && !camera->IsDestroyed()) {
    out.hasCamera = true;
    out.camera.view = camera->worldToCameraMatrix();
    out.camera.projection = camera->projectionMatrix();
    out.camera.position = camera->transform().position();
    out.camera.background = camera->backgroundColor;
  }
  for (MeshRenderer* r : MeshRenderer::all()) {
    if (r->IsDestroyed()) continue;
    const Matrix4 model = r->transform().localToWorldMatrix();
    const bool still = noteStillness && r->NoteDrawnFrame(model);
    out.meshes.push_back({r->mesh, model, r->color, r->emissive, r->castShadows, still});
  }
  // Read after the mesh loop, because NoteDrawnFrame may raise the version during it.
  out.stillVersion = noteStillness ? MeshRenderer::stillVersion() : 0;
  for (Outline* o : Outline::all()) {
    if (o->IsDestroyed()) continue;
    o->GetComponentsInChildren<MeshRenderer>(_outlined);
    for (MeshRenderer* r : _outlined) {
      if (!r->isActiveAndEnabled()) continue;
      out.outlines.push_back({r->mesh, r->transform().localToWorldMatrix(), o->color, o->width});
    }
  }
  for (SpriteRenderer* s : SpriteRenderer::all()) {
    if (s->IsDestroyed()) continue;
    // The size is applied before the object's own transform, so it stretches the sprite along its
    // own axes even when the object is rotated.
    Matrix4 model = glm::scale(s->transform().localToWorldMatrix(), Vector3(s->size.x, s->size.y, 1.0f));
    out.sprites.push_back({model, s->color, s->sortingOrder});
  }
  for (const ParticleSystem* system : ParticleRegistry::Instance().systems()) {
    if (!system || system->IsDestroyed()) continue;
    const bool world = system->settings().worldSpace;
    const Transform& t = system->transform();
    for (const Particle& p : system->particles()) {
      // Local-space particles follow their system's transform, but only in position: the size is
      // passed on unscaled.
      out.particles.push_back({world ? p.position : t.TransformPoint(p.position), p.size, p.color});
    }
  }
  // Collectors run last and receive the list already filled.
  for (const SceneCollector& collect : _collectors) collect(out);
}

void RenderSystem::GatherOverlay(int width, int height, OverlayDrawList& out) {
  out.Clear();
  // Scales screen pixels to frame pixels: a 540-wide frame of a 1080-wide screen gives 0.5, so x =
  // 200 lands at 100. The lower bound of 1 prevents a division by zero.
  const Vector2 toFrame(static_cast<float>(width) / static_cast<float>(std::max(1, Screen::width())),
                        static_cast<float>(height) / static_cast<float>(std::max(1, Screen::height())));
  for (const UiDrawItem& item : UiLayout::drawList()) {
    if (item.color.a <= 0.0f) continue;
    Vector2 corners[4];
    if (!FrameCorners(item, toFrame, corners)) continue;
    if (item.kind == UiDrawItem::Kind::Image) {
      OverlayQuad q;
      std::copy(corners, corners + 4, q.corners);
      q.color = item.color;
      q.sprite = item.sprite && !item.sprite->empty() ? SpriteLibrary::Find(*item.sprite) : -1;
      if (item.filled) {
        q.fill = FillOf(item.fillMethod);
        q.fillAmount = std::clamp(item.fillAmount, 0.0f, 1.0f);
        q.fillOrigin = item.fillOrigin;
        q.clockwise = item.fillClockwise;
      }
      out.AddQuad(q);
    } else if (item.text && !item.text->empty()) {
      // Text is laid out in an upright box, so a tilted rectangle is replaced by the smallest such
      // box around its corners.
      Vector2 lo = corners[0], hi = corners[0];
      for (const Vector2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
      }
      OverlayText t;
      t.origin = lo;
      t.size = hi - lo;
      // Canvas units to frame pixels, as the rectangle itself was scaled.
      const float unit = item.rect.height > 0.0f ? t.size.y / item.rect.height : toFrame.y;
      // For example, a rectangle 50 units high that covers 100 pixels gives a unit of 2, and a
      // font size of 24 becomes 48 pixels.
      t.pixelSize = item.fontSize * unit;
      if (item.shrinkToFit && t.pixelSize >= 1.0f) {
        t.pixelSize = Text::FittedPixelSize(t.pixelSize, _renderer->MeasureText(*item.text, t.pixelSize, item.bold).x, t.size.x);
      }
      t.color = item.color;
      // A cast by number, so both enums must list the alignments in the same order; change them
      // together.
      t.align = static_cast<TextAlign>(static_cast<int>(item.alignment));
      t.bold = item.bold;
      t.text = item.text;
      // Checked after the shrinking, which may have taken the size below one pixel.
      if (t.pixelSize >= 1.0f) out.AddText(t);
    }
  }
}

// _scene keeps its last gathered content while held and is still passed to DrawScene. The forced
// redraw makes the change show even if the fingerprint happens to match.
void RenderSystem::SetWorldHeld(bool held) {
  if (held == _worldHeld) return;
  _worldHeld = held;
  _renderer->HoldWorld(held);
  _redraw = true;
}

bool RenderSystem::CaptureScreen(const std::string& path) { return _renderer->Capture(path); }

// Gathers into a list of its own, so _scene survives for a held world. The image takes the size of
// the camera's target texture, or of the frame without one, and the overlay is not passed along.
bool RenderSystem::CaptureCamera(const Camera& camera, const std::string& path) {
  GatherScene(&camera, _captureScene);
  int w = camera.targetTexture ? camera.targetTexture->width : _renderer->width();
  int h = camera.targetTexture ? camera.targetTexture->height : _renderer->height();
  return _renderer->CaptureView(_captureScene, w, h, path);
}

std::unique_ptr<System> CreateRenderSystem(std::unique_ptr<Renderer> renderer) {
  return std::make_unique<RenderSystem>(std::move(renderer));
}

}  // namespace Platform
