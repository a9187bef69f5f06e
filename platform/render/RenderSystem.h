#pragma once
// RenderSystem: the drawing part of the frame (FramePhase::Render). It gathers what the main camera
// sees (mesh renderers, outlines, sprites, particle bursts, and whatever extra collectors add) and
// the interface's draw list, and hands both to its Renderer. The frame follows the screen's size.
// Drawing can be paused (a minimised or hidden window); the frame loop still runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/OverlayDrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneDrawList.h"
#include "platform/scene/System.h"

namespace Platform {

class Camera;
class MeshRenderer;

class RenderSystem final : public System {
public:
  using SceneCollector = std::function<void(SceneDrawList&)>;

  explicit RenderSystem(std::unique_ptr<Renderer> renderer);
  ~RenderSystem() override;

  void OnFrame(FramePhase phase) override;
  void OnShutdown() override;

  Renderer& renderer() { return *_renderer; }
  void SetDrawingPaused(bool paused) {
    if (_paused && !paused) _redraw = true;
    _paused = paused;
  }
  bool drawingPaused() const { return _paused; }
  // Extra world content, asked for every frame after the built-in components (registered once).
  void AddSceneCollector(SceneCollector collector);

  // Draws one frame now: the scene through the main camera, then the interface. With unchanged frames
  // skipped, a frame that would show exactly what the last one showed is not drawn (see frameDrawn).
  void DrawFrame();
  // A window's choice: while nothing on the screen changes (a paused screen at rest), no frame is
  // drawn and the window keeps showing the last one. Off by default: offscreen drawing, benchmarks and
  // tests draw every frame.
  void SetSkipUnchangedFrames(bool skip) { _skipUnchanged = skip; }
  // Whether the last frame step drew (and so has something new to show).
  bool frameDrawn() const { return _frameDrawn; }
  // While held, the world is drawn once and that picture shown under the interface in every frame
  // after (a paused screen: a dialog over a world whose play is stopped); the interface is drawn live.
  void SetWorldHeld(bool held);
  bool worldHeld() const { return _worldHeld; }
  // The next frame is drawn even if unchanged (the window's picture was lost: uncovered, resized).
  void RequestRedraw() { _redraw = true; }
  // Fills `out` with what `camera` sees (for frame and captures). The frame's own gathering also
  // notes which meshes stand still (`noteStillness`), so the renderer may keep them drawn.
  void GatherScene(const Camera* camera, SceneDrawList& out, bool noteStillness = false);
  // Fills `out` from the interface's latest draw list, in frame pixels of width x height.
  void GatherOverlay(int width, int height, OverlayDrawList& out);

  // Writes the last drawn frame to a PNG file.
  bool CaptureScreen(const std::string& path);
  // Draws what `camera` sees into its target texture's size (the frame's size without one) and writes
  // it to a PNG file.
  bool CaptureCamera(const Camera& camera, const std::string& path);

  int framesDrawn() const { return _framesDrawn; }
  // The current engine's render system, or nullptr.
  static RenderSystem* Current();
  // False while the current render system's drawing is paused (headless play, where nothing is ever
  // drawn): what serves only the picture, such as marks turned to the camera, can wait. True without
  // a render system.
  static bool FramesAreDrawn();

private:
  std::unique_ptr<Renderer> _renderer;
  std::vector<SceneCollector> _collectors;
  SceneDrawList _scene;
  SceneDrawList _captureScene;
  OverlayDrawList _overlay;
  std::vector<MeshRenderer*> _outlined;  // reused
  bool _paused = false;
  bool _measuresText = false;
  bool _skipUnchanged = false;
  bool _worldHeld = false;
  bool _frameDrawn = false;
  bool _redraw = true;
  std::uint64_t _lastFingerprint = 0;
  int _framesDrawn = 0;
};

std::unique_ptr<System> CreateRenderSystem(std::unique_ptr<Renderer> renderer);

}  // namespace Platform
