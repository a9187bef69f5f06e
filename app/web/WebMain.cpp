// velmora in the browser: the same game and the same frame as the desktop window (WindowSession),
// driven by the browser's display refresh instead of a loop of our own. The content and the font come
// packed in velmora.data, at /content and /fonts.
#include <emscripten/emscripten.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "WindowSession.h"
#include "levels/LevelLoader.h"
#include "platform/window/WindowError.h"
#include "web/WebSession.h"

namespace {

// Where velmora.data puts the content (app/CMakeLists.txt), and the data directory of the store and
// the analytics file.
constexpr const char* ContentRoot = "/content";
constexpr const char* DataDirectory = "/velmora";

std::unique_ptr<VelmoraApp::WindowSession> s_session;
bool s_firstFrameTold = false;

// A problem the player should see: in the browser's console and on the page.
void TellProblem(const std::string& line) {
  std::cerr << line << std::endl;
  EM_ASM({ if (Module.onProblem) Module.onProblem(UTF8ToString($0)); }, line.c_str());
}

void EndSession() {
  emscripten_cancel_main_loop();
  if (s_session) s_session->Finish(std::cout, std::cerr);
  s_session.reset();
}

void OneFrame() {
  try {
    if (!s_session->Frame()) {
      EndSession();
      return;
    }
  } catch (const std::exception& e) {
    TellProblem(e.what());
    EndSession();
    return;
  }
  if (!s_firstFrameTold && s_session->frames() >= 1) {
    s_firstFrameTold = true;
    // The page's load-to-first-frame time: performance.now() counts from the start of the page load.
    EM_ASM({ console.log('velmora: first frame drawn at ' + performance.now().toFixed(1) + ' ms'); });
  }
}

VelmoraApp::AppOptions BrowserOptions() {
  VelmoraApp::AppOptions options;
  options.dataDir = DataDirectory;
  options.seed = std::random_device{}();  // a new game every start, as the desktop without --seed
  // The developer's test canvas, as --test-canvas on the desktop: the page's address ends in ?test-canvas.
  options.testCanvas = EM_ASM_INT({ return new URLSearchParams(location.search).has('test-canvas') ? 1 : 0; }) != 0;
  return options;
}

}  // namespace

namespace VelmoraApp {

const WindowSession* CurrentWebSession() { return s_session.get(); }

}  // namespace VelmoraApp

int main() {
  VelmoraLevels::LevelLoader::SetContentRoot(ContentRoot);
  VelmoraLevels::LevelLoader::SetRunLevel({});
  std::error_code ec;
  std::filesystem::create_directories(DataDirectory, ec);
  try {
    s_session = std::make_unique<VelmoraApp::WindowSession>(BrowserOptions());
  } catch (const Platform::WindowError& e) {
    TellProblem(e.what());
    return 1;
  } catch (const std::exception& e) {
    TellProblem(e.what());
    return 1;
  }
  // 0: one frame per display refresh (requestAnimationFrame). main returns; the page keeps the game.
  emscripten_set_main_loop(&OneFrame, 0, 0);
  return 0;
}
