#pragma once
// NullRenderer: draws nothing. Used by tests and the headless game. Its captures write a blank
// (transparent black) image of the frame's or the view's size, and text is measured approximately.
#include "platform/render/Renderer.h"

namespace Platform {

class NullRenderer final : public Renderer {
public:
  NullRenderer(int width = 1080, int height = 1920);

  void Resize(int width, int height) override;
  int width() const override { return _width; }
  int height() const override { return _height; }

  void BeginFrame() override;
  void DrawScene(const SceneDrawList& scene) override;
  void DrawOverlay(const OverlayDrawList& overlay) override;
  void EndFrame() override;

  bool Capture(const std::string& path) override;
  bool CaptureView(const SceneDrawList& scene, int width, int height, const std::string& path) override;
  Vector2 MeasureText(std::string_view text, float pixelSize, bool bold) override;

  // What the last frame was given, for tests of the code that fills the lists.
  int framesDrawn() const { return _frames; }

private:
  int _width;
  int _height;
  int _frames = 0;
  int _lastMeshes = 0;
  int _lastOverlay = 0;
};

}  // namespace Platform
