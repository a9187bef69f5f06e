#pragma once
// OffscreenContext: an OpenGL 3.3 core context with no window on screen, for the headless game's
// screenshots, tests and benchmarks. Uses SDL's "offscreen" video driver over Mesa's EGL when SDL's
// video is not yet running (no X server needed), otherwise a hidden window of the running driver.
#include <memory>
#include <string>

struct SDL_Window;

namespace Platform {

class OffscreenContext {
public:
  // Makes the context and makes it current. Returns nullptr and sets `error` if none can be made.
  static std::unique_ptr<OffscreenContext> Create(std::string& error);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  void MakeCurrent();
  std::string description() const;  // "4.5 (Core Profile) Mesa ..., llvmpipe ..."

private:
  OffscreenContext() = default;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _ownsVideo = false;
};

}  // namespace Platform
