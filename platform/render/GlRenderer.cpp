#include "platform/render/GlRenderer.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/render/GlContextCheck.h"
#include "platform/render/PngFile.h"

namespace Platform {

GlRenderer::GlRenderer(int width, int height, bool presentToWindow)
    : _width(width), _height(height), _present(presentToWindow) {
  if (width <= 0 || height <= 0) throw ArgumentOutOfRangeException("Frame size must be positive");
  if (epoxy_gl_version() < 33) {
    throw std::runtime_error("OpenGL 3.3 is needed, the current context offers " +
                             std::to_string(epoxy_gl_version() / 10) + "." + std::to_string(epoxy_gl_version() % 10));
  }
  _world = std::make_unique<GlWorldPass>();
  _overlay = std::make_unique<GlOverlayPass>(_fonts);
  MakeTarget(_frame, width, height);
}

GlRenderer::~GlRenderer() {
  _overlay.reset();
  _world.reset();
  FreeTarget(_frame);
}

void GlRenderer::MakeTarget(Target& target, int width, int height) {
  FreeTarget(target);
  target.width = width;
  target.height = height;
  glGenFramebuffers(1, &target.fbo);
  glGenRenderbuffers(1, &target.color);
  glGenRenderbuffers(1, &target.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, target.color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.color);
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
  if (!GlContextIsCurrent()) {
    target = Target{};
    return;
  }
  if (target.fbo) glDeleteFramebuffers(1, &target.fbo);
  if (target.color) glDeleteRenderbuffers(1, &target.color);
  if (target.depth) glDeleteRenderbuffers(1, &target.depth);
  target = Target{};
}

void GlRenderer::Resize(int width, int height) {
  if (width <= 0 || height <= 0 || (width == _width && height == _height)) return;
  _width = width;
  _height = height;
  MakeTarget(_frame, width, height);
}

void GlRenderer::BeginFrame() {
  glBindFramebuffer(GL_FRAMEBUFFER, _frame.fbo);
  glViewport(0, 0, _width, _height);
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::DrawScene(const SceneDrawList& scene) {
  glBindFramebuffer(GL_FRAMEBUFFER, _frame.fbo);
  glViewport(0, 0, _width, _height);
  _world->Draw(scene, _width, _height);
}

void GlRenderer::DrawOverlay(const OverlayDrawList& overlay) {
  glBindFramebuffer(GL_FRAMEBUFFER, _frame.fbo);
  glViewport(0, 0, _width, _height);
  _overlay->Draw(overlay, _width, _height);
}

void GlRenderer::EndFrame() {
  if (_present) {
    GLint viewport[4] = {0, 0, _width, _height};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _width, _height, viewport[0], viewport[1], viewport[2], viewport[3], GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::ReadTarget(const Target& target, std::vector<std::uint8_t>& bottomUp) {
  bottomUp.resize(static_cast<std::size_t>(target.width) * static_cast<std::size_t>(target.height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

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
  FreeTarget(view);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return PngFile::Write(path, width, height, _pixels.data(), true);
}

Vector2 GlRenderer::MeasureText(std::string_view text, float pixelSize, bool bold) {
  if (pixelSize <= 0.0f) return {0.0f, 0.0f};
  return _measure.Measure(_fonts.Atlas(pixelSize, bold), text, pixelSize);
}

}  // namespace Platform
