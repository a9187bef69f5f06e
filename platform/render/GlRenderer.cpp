/*
 * Draws each frame into the offscreen target _frame and, when presenting, copies it to the window
 * at the end. BeginFrame must come first: it clears the target and resets the triangle counts.
 * DrawScene then fills the frame with the world, either directly, through a smaller target that is
 * stretched, or from a held copy; DrawOverlay draws on top and EndFrame presents. Each step binds
 * the framebuffer it needs, because the targets and the world pass change the binding. The
 * captures read back through the shared buffer _pixels.
 */
#include "platform/render/GlRenderer.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/render/FullScreenTriangle.h"
#include "platform/render/GlContextCheck.h"
#include "platform/render/PngFile.h"

namespace Platform {
namespace {

// Fetches the texel with the same coordinates as the window pixel, so no filtering takes place.
// Alpha is forced to 1 because the frame's own alpha can hold the sun's share of the light.
const char* CopyFragment = R"(#version 330 core
uniform sampler2D uFrame;
out vec4 color;
void main() { color = vec4(texelFetch(uFrame, ivec2(gl_FragCoord.xy), 0).rgb, 1.0); }
)";

const char* StretchFragment = R"(#version 330 core
uniform sampler2D uWorld;
uniform vec2 uFrameSize;
out vec4 color;
void main() { color = texture(uWorld, gl_FragCoord.xy / uFrameSize); }
)";

// Seconds on a clock that never runs backwards, so a change of the system time cannot upset the
// frame intervals.
double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

GlRenderer::GlRenderer(int width, int height, bool presentToWindow)
    : _width(width), _height(height), _present(presentToWindow) {
  if (width <= 0 || height <= 0) throw ArgumentOutOfRangeException("Frame size must be positive");
  if (const std::string shortfall = GlContextShortfall(); !shortfall.empty()) throw std::runtime_error(shortfall);
  _world = std::make_unique<GlWorldPass>();
  _overlay = std::make_unique<GlOverlayPass>(_fonts);
  MakeTarget(_frame, width, height);
  if (_present) {
    _copy = GlProgram("copy", FullScreenTriangleVertex, CopyFragment);
    _copy.Use();
    glUniform1i(_copy.Uniform("uFrame"), 0);  // the frame is always on texture unit 0
    glUseProgram(0);
    // Offscreen the budget stays 0, which makes BeginFrame skip KeepToBudget.
    _frameBudget = 1.0 / 60.0;
  }
  // The core profile draws only with a vertex array bound, even when the shader reads no
  // attributes.
  glGenVertexArrays(1, &_copyVao);
}

GlRenderer::~GlRenderer() {
  _overlay.reset();
  _world.reset();
  FreeTarget(_frame);
  FreeTarget(_worldTarget);
  FreeTarget(_heldWorld);
  if (_copyVao && GlContextIsCurrent()) glDeleteVertexArrays(1, &_copyVao);
}

// Replaces whatever the target held and leaves framebuffer 0 bound, so callers must bind again
// before drawing. On failure the target is left empty, with size 0 x 0.
void GlRenderer::MakeTarget(Target& target, int width, int height) {
  FreeTarget(target);
  target.width = width;
  target.height = height;
  glGenFramebuffers(1, &target.fbo);
  glGenTextures(1, &target.color);
  glBindTexture(GL_TEXTURE_2D, target.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenRenderbuffers(1, &target.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    FreeTarget(target);
    throw std::runtime_error("Cannot make a " + std::to_string(width) + " x " + std::to_string(height) +
                             " drawing target (framebuffer status " + std::to_string(status) + ")");
  }
}

void GlRenderer::FreeTarget(Target& target) {
  // Without a context the names cannot be deleted, so they are only forgotten.
  if (!GlContextIsCurrent()) {
    target = Target{};
    return;
  }
  if (target.fbo) glDeleteFramebuffers(1, &target.fbo);
  if (target.color) glDeleteTextures(1, &target.color);
  if (target.depth) glDeleteRenderbuffers(1, &target.depth);
  target = Target{};
}

void GlRenderer::Resize(int width, int height) {
  // Only the frame is remade here; the scaled and held targets compare their sizes when they are
  // next drawn.
  if (width <= 0 || height <= 0 || (width == _width && height == _height)) return;
  _width = width;
  _height = height;
  MakeTarget(_frame, width, height);
}

void GlRenderer::SetWorldScale(float scale) { _worldScale = std::clamp(scale, 0.25f, 1.0f); }

// Smooths the time between frame starts and switches the world's scale at two thresholds set well
// apart, so it does not flip back and forth. With a budget of 1/60 s it goes to half size above 20
// ms and back to full below about 5.8 ms. From an average of 16.7 ms, a single 60 ms frame gives
// 15 + 6 = 21 ms and is enough to switch down. A negative _lastBegin means there is no earlier
// frame to measure from.
void GlRenderer::KeepToBudget() {
  const double now = Now();
  if (_lastBegin >= 0.0) {
    const double interval = now - _lastBegin;
    _averageInterval = _averageInterval > 0.0 ? 0.9 * _averageInterval + 0.1 * interval : interval;
    if (_worldScale >= 1.0f && _averageInterval > 1.2 * _frameBudget) {
      SetWorldScale(0.5f);
      // Restarts the average between both thresholds, so timings from the old scale do not count.
      // At steady 4 ms frames it then takes 19 of them to return to full size.
      _averageInterval = _frameBudget;
    } else if (_worldScale < 1.0f && _averageInterval < 0.35 * _frameBudget) {
      SetWorldScale(1.0f);
      _averageInterval = _frameBudget;
    }
  }
  _lastBegin = now;
}

void GlRenderer::BeginFrame() {
  if (_frameBudget > 0.0) KeepToBudget();
  _triangles = 0;
  _shadowTriangles = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, _frame.fbo);
  glViewport(0, 0, _width, _height);
  // glClear obeys the depth mask, so with the mask off the old depth would survive.
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Holding again while already held drops the kept picture too, so the next DrawScene draws the
// world anew.
void GlRenderer::HoldWorld(bool held) {
  _worldHeld = held;
  _heldWorldDrawn = false;
  if (!held) FreeTarget(_heldWorld);
}

// While held, the first call draws the world and copies the frame into _heldWorld; later calls
// copy it back and ignore the scene they are given, adding no triangles.
void GlRenderer::DrawScene(const SceneDrawList& scene) {
  if (!_worldHeld) {
    DrawWorld(scene);
    return;
  }
  if (_heldWorld.width != _width || _heldWorld.height != _height) {
    MakeTarget(_heldWorld, _width, _height);
    _heldWorldDrawn = false;
  }
  if (!_heldWorldDrawn) {
    DrawWorld(scene);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _heldWorld.fbo);
    _heldWorldDrawn = true;
  } else {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _heldWorld.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _frame.fbo);
  }
  // Colour only: after a copy back, the frame's depth is still as BeginFrame cleared it.
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, _frame.fbo);
}

void GlRenderer::DrawWorld(const SceneDrawList& scene) {
  if (_worldScale >= 1.0f) {
    glBindFramebuffer(GL_FRAMEBUFFER, _frame.fbo);
    glViewport(0, 0, _width, _height);
    DrawWorldPass(scene, _width, _height);
    return;
  }
  // Rounds to the nearest pixel: 1081 at 0.5 gives 541. The minimum of 1 keeps a tiny frame from
  // asking for an empty texture.
  const int width = std::max(1, static_cast<int>(static_cast<float>(_width) * _worldScale + 0.5f));
  const int height = std::max(1, static_cast<int>(static_cast<float>(_height) * _worldScale + 0.5f));
  if (_worldTarget.width != width || _worldTarget.height != height) {
    MakeTarget(_worldTarget, width, height);
    glBindTexture(GL_TEXTURE_2D, _worldTarget.color);
    // MakeTarget sets nearest filtering on every new texture, so this is set again after each
    // remake. Clamping keeps the filter from blending in the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _worldTarget.fbo);
  glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  DrawWorldPass(scene, width, height);
  StretchWorld();
}

// The pass restarts its counts at each Draw, so they are added to the frame's here.
void GlRenderer::DrawWorldPass(const SceneDrawList& scene, int width, int height) {
  _world->Draw(scene, width, height);
  _triangles += _world->trianglesLastFrame();
  _shadowTriangles += _world->shadowTrianglesLastFrame();
}

void GlRenderer::StretchWorld() {
  if (!_stretch.id()) {
    _stretch = GlProgram("world stretch", FullScreenTriangleVertex, StretchFragment);
    _stretch.Use();
    // A program keeps its sampler setting, so once is enough; the frame size can change and is set
    // at every stretch.
    glUniform1i(_stretch.Uniform("uWorld"), 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _frame.fbo);
  _stretch.Use();
  glUniform2f(_stretch.Uniform("uFrameSize"), static_cast<float>(_width), static_cast<float>(_height));
  DrawTextureOverTarget(_worldTarget.color);
}

void GlRenderer::DrawOverlay(const OverlayDrawList& overlay) {
  glBindFramebuffer(GL_FRAMEBUFFER, _frame.fbo);
  glViewport(0, 0, _width, _height);
  _overlay->Draw(overlay, _width, _height);
  _triangles += _overlay->trianglesLastFrame();
}

void GlRenderer::EndFrame() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (_present) PresentFrame();
}

// Onto the window's framebuffer, which is bound.
void GlRenderer::PresentFrame() {
  _copy.Use();
  DrawTextureOverTarget(_frame.color);
}

// One full-screen triangle with `texture` through the program in use, over the whole bound target.
void GlRenderer::DrawTextureOverTarget(GLuint texture) {
  // The viewport may still be that of the smaller world target. Both uses, the window and the
  // frame, are filled at the frame's size.
  glViewport(0, 0, _width, _height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(_copyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++_triangles;
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void GlRenderer::ReadTarget(const Target& target, std::vector<std::uint8_t>& bottomUp) {
  bottomUp.resize(static_cast<std::size_t>(target.width) * static_cast<std::size_t>(target.height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // The frame is opaque; its alpha channel holds what the world pass kept there (see GlWorldPass).
  for (std::size_t i = 3; i < bottomUp.size(); i += 4) bottomUp[i] = 255;
}

// OpenGL returns the bottom row first, so the rows are copied in reverse: with a height of 3,
// output row 0 comes from row 2.
void GlRenderer::ReadFrame(std::vector<std::uint8_t>& rgba) {
  ReadTarget(_frame, _pixels);
  rgba.resize(_pixels.size());
  const std::size_t row = static_cast<std::size_t>(_width) * 4;
  for (int y = 0; y < _height; ++y) {
    std::memcpy(rgba.data() + static_cast<std::size_t>(y) * row,
                _pixels.data() + static_cast<std::size_t>(_height - 1 - y) * row, row);
  }
}

bool GlRenderer::Capture(const std::string& path) {
  ReadTarget(_frame, _pixels);
  return PngFile::Write(path, _width, _height, _pixels.data(), true);
}

// Draws the scene at full scale without the overlay, leaving the frame and its triangle counts
// alone; a size that is not positive means the frame's size. The world pass remembers the last
// camera it drew, so after a view from another camera its next draw for a frame goes without the
// kept still picture.
bool GlRenderer::CaptureView(const SceneDrawList& scene, int width, int height, const std::string& path) {
  if (width <= 0 || height <= 0) {
    width = _width;
    height = _height;
  }
  Target view;
  MakeTarget(view, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, view.fbo);
  glViewport(0, 0, width, height);
  _world->Draw(scene, width, height);
  ReadTarget(view, _pixels);
  // Target has no destructor, so it must be freed by hand, and only after its pixels are read.
  FreeTarget(view);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return PngFile::Write(path, width, height, _pixels.data(), true);
}

Vector2 GlRenderer::MeasureText(std::string_view text, float pixelSize, bool bold) {
  // Returns before an atlas is requested for a size that cannot be drawn.
  if (pixelSize <= 0.0f) return {0.0f, 0.0f};
  return _measure.Measure(_fonts.Atlas(pixelSize, bold), text, pixelSize);
}

}  // namespace Platform
