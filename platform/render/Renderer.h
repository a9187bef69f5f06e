#pragma once
// Renderer: draws one frame of the world and the interface into a frame of width x height pixels, and
// writes the last finished frame to a PNG file. A frame is BeginFrame, DrawScene, DrawOverlay, EndFrame.
// Implementations: NullRenderer (draws nothing, for tests and the headless game) and GlRenderer.
#include <string>
#include <string_view>

#include "platform/render/OverlayDrawList.h"
#include "platform/render/SceneDrawList.h"

namespace Platform {

class Renderer {
public:
  virtual ~Renderer() = default;

  virtual void Resize(int width, int height) = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;

  virtual void BeginFrame() = 0;
  virtual void DrawScene(const SceneDrawList& scene) = 0;
  virtual void DrawOverlay(const OverlayDrawList& overlay) = 0;
  virtual void EndFrame() = 0;
  // While held, DrawScene shows the world as it was drawn at the first frame of the hold, without
  // reading its list (a paused screen keeps its world picture under the live interface).
  virtual void HoldWorld(bool held) { (void)held; }
  // A frame step that drew nothing (the screen had not changed): the time until the next frame says
  // nothing about how fast frames are drawn.
  virtual void FrameSkipped() {}

  // Writes the last finished frame (RGBA, 8 bits a channel) to `path`, replacing any file there.
  // Returns false (and logs why) when the file cannot be written.
  virtual bool Capture(const std::string& path) = 0;

  // Draws `scene` alone into a separate target of width x height and writes it to `path`: the capture
  // of a camera that renders into a texture of its own.
  virtual bool CaptureView(const SceneDrawList& scene, int width, int height, const std::string& path) = 0;

  // Text measuring for layout: the size in pixels of `text` at `pixelSize` on one line.
  virtual Vector2 MeasureText(std::string_view text, float pixelSize, bool bold) = 0;
};

}  // namespace Platform
