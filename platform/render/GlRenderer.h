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

  bool Capture(const std::string& path) override;
  bool CaptureView(const SceneDrawList& scene, int width, int height, const std::string& path) override;
  Vector2 MeasureText(std::string_view text, float pixelSize, bool bold) override;

  // The last finished frame as RGBA rows from the top (for tests).
  void ReadFrame(std::vector<std::uint8_t>& rgba);
  int trianglesLastFrame() const { return _world ? _world->trianglesLastFrame() : 0; }

private:
  struct Target {
    GLuint fbo = 0, color = 0, depth = 0;  // color is a texture, depth a renderbuffer
    int width = 0, height = 0;
  };
  static void MakeTarget(Target& target, int width, int height);
  static void FreeTarget(Target& target);
  void ReadTarget(const Target& target, std::vector<std::uint8_t>& bottomUp);
  void PresentFrame();

  int _width, _height;
  bool _present;
  Target _frame;
  GlProgram _copy;         // draws the frame's texture onto the window, pixel for pixel
  GLuint _copyVao = 0;     // empty: the copy's triangle comes from the vertex index
  FontCache _fonts;
  std::unique_ptr<GlWorldPass> _world;
  std::unique_ptr<GlOverlayPass> _overlay;
  TextLayout _measure;
  std::vector<std::uint8_t> _pixels;  // reused by captures
};

}  // namespace Platform
