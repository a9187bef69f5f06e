#pragma once
// GlRenderer: the OpenGL 3.3 core renderer. It draws every frame into a target of its own (so the last
// frame can always be captured), then, when it presents to a window, copies the frame to the window's
// framebuffer by drawing it as one screen-filling triangle (glBlitFramebuffer between the frame's RGBA
// and a window's BGRX makes a software GL compile conversion shaders that are never cached, which held
// the first frame back by tens of milliseconds). Needs a current OpenGL 3.3 context (a Window's, or an OffscreenContext) for its whole
// life (destroyed after its context is gone, it frees nothing, the context took it all). Throws std::runtime_error when the context is too old or a shader fails, and
// FontNotFoundException when the game's font is missing.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/FontCache.h"
#include "platform/render/GlOverlayPass.h"
#include "platform/render/GlWorldPass.h"
#include "platform/render/Renderer.h"

namespace Platform {

class GlRenderer final : public Renderer {
public:
  GlRenderer(int width, int height, bool presentToWindow = false);
  ~GlRenderer() override;

  void Resize(int width, int height) override;
  int width() const override { return _width; }
  int height() const override { return _height; }

  void BeginFrame() override;
  void DrawScene(const SceneDrawList& scene) override;
  void DrawOverlay(const OverlayDrawList& overlay) override;
  void EndFrame() override;
  void HoldWorld(bool held) override;
  void FrameSkipped() override { _lastBegin = -1.0; }

  bool Capture(const std::string& path) override;
  bool CaptureView(const SceneDrawList& scene, int width, int height, const std::string& path) override;
  Vector2 MeasureText(std::string_view text, float pixelSize, bool bold) override;

  // The world drawn at `scale` (0.25 to 1) of the frame's size and stretched under the interface,
  // which stays at the frame's own size: a quarter of the pixels at 0.5. 1 draws it as it is.
  void SetWorldScale(float scale);
  float worldScale() const { return _worldScale; }
  // A time per frame to keep to (0: none, the default offscreen; a window keeps 1/60 s). While the
  // frames come slower than that, the world is drawn at half size; once they come well within it at
  // half size, at full size again.
  void SetFrameBudget(double seconds) { _frameBudget = seconds; }

  // The last finished frame as RGBA rows from the top (for tests).
  void ReadFrame(std::vector<std::uint8_t>& rgba);
  // Every triangle the last frame submitted: the world with its shadow maps, the interface and the
  // full-screen copies; and of those the ones drawn into the sun's maps.
  int trianglesLastFrame() const { return _triangles; }
  int shadowTrianglesLastFrame() const { return _shadowTriangles; }

private:
  struct Target {
    GLuint fbo = 0, color = 0, depth = 0;  // color is a texture, depth a renderbuffer
    int width = 0, height = 0;
  };
  static void MakeTarget(Target& target, int width, int height);
  static void FreeTarget(Target& target);
  void ReadTarget(const Target& target, std::vector<std::uint8_t>& bottomUp);
  void PresentFrame();
  void StretchWorld();
  void DrawTextureOverTarget(GLuint texture);
  void DrawWorld(const SceneDrawList& scene);
  void DrawWorldPass(const SceneDrawList& scene, int width, int height);
  void KeepToBudget();

  int _width, _height;
  bool _present;
  Target _frame;
  GlProgram _copy;         // draws the frame's texture onto the window, pixel for pixel
  GLuint _copyVao = 0;     // empty: the copy's and the stretch's triangle come from the vertex index
  Target _worldTarget;     // the world at its scaled size, when below 1
  GlProgram _stretch;      // draws it over the whole frame, filtered; made when first needed
  Target _heldWorld;       // the world as drawn when it was held
  bool _worldHeld = false, _heldWorldDrawn = false;
  float _worldScale = 1.0f;
  int _triangles = 0, _shadowTriangles = 0;  // of the frame being drawn
  double _frameBudget = 0.0;
  double _averageInterval = 0.0;  // between the starts of frames, seconds
  double _lastBegin = -1.0;
  FontCache _fonts;
  std::unique_ptr<GlWorldPass> _world;
  std::unique_ptr<GlOverlayPass> _overlay;
  TextLayout _measure;
  std::vector<std::uint8_t> _pixels;  // reused by captures
};

}  // namespace Platform
