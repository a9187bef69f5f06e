/*
 * Shows the player why a level did not open. At the end of each frame it looks at the scene
 * manager's load failure and, the first time there is one, builds an opaque canvas with a title,
 * the wrapped reason and a closing text. The screen is built once and then left standing.
 */
#include "LevelFaultScreen.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"

namespace VelmoraApp {
namespace {

constexpr int SortingOrder = 2000;          // over every canvas, the save notice's included
// Characters across the canvas at 34 units, and lines down it: a portrait canvas is at least
// 1080 x 1920 units, a landscape one 1920 x 1080, so a window on its side takes longer, fewer lines.
constexpr std::size_t LineWidth = 46;
// Longer reasons are cut at this many lines, so the title and the closing text keep their room.
constexpr std::size_t MostLines = 24;
constexpr std::size_t WideLineWidth = 88;
constexpr std::size_t WideMostLines = 16;

}  // namespace

// Breaks at newlines and, in longer lines, at the last space that fits: "aa bb" at width 3 gives
// "aa" and "bb". A word longer than the width is cut, so "abcdef" gives "abc" and "def". The width
// must be above zero, or the loop would not advance.
std::string LevelFaultScreen::Wrap(const std::string& text, std::size_t width, std::size_t mostLines) {
  std::string out;
  std::size_t lines = 0;
  std::size_t start = 0;
  while (start < text.size() && lines < mostLines) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end - start > width) {
      // The search includes the position just past the width, so a word that fills the line
      // exactly still fits.
      const std::size_t space = text.rfind(' ', start + width);
      end = space != std::string::npos && space > start ? space : start + width;
    }
    out += text.substr(start, end - start);
    out += '\n';
    ++lines;
    // Skips the one space or newline the line ended at; after a cut inside a word nothing is
    // skipped, so no letter is lost.
    start = end < text.size() && (text[end] == ' ' || text[end] == '\n') ? end + 1 : end;
  }
  // Text is left over only when the line limit ended the loop. The dots come on a line of their
  // own, beyond mostLines.
  if (start < text.size()) out += "...\n";
  return out;
}

void LevelFaultScreen::OnFrame(Platform::FramePhase phase) {
  if (phase != Platform::FramePhase::FrameEnd || _shown) return;
  const std::string& fault = Platform::SceneManager::LoadFailure();
  if (!fault.empty()) Show(fault);
}

void LevelFaultScreen::Show(const std::string& fault) {
  _shown = true;
  using namespace Platform;
  Canvas* canvas = UiObjects::CreateScreenCanvas("LevelFault", SortingOrder);
  Image* panel = UiObjects::CreateImage("Panel", canvas->transform(), Vector2(1080.0f, 1920.0f), Color(0.12f, 0.1f, 0.12f, 1.0f));
  panel->gameObject().GetComponent<RectTransform>()->Stretch();
  std::string message = Title;
  message += "\n\n";
  // A square window counts as portrait.
  const bool wide = Screen::width() > Screen::height();
  message += Wrap(fault, wide ? WideLineWidth : LineWidth, wide ? WideMostLines : MostLines);
  message += "\n";
  message += Closing;
  Text* label = UiObjects::CreateText("Fault", panel->transform(), Vector2(1000.0f, 1700.0f), message);
  label->gameObject().GetComponent<RectTransform>()->Stretch();
  label->SetFontSize(34.0f);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetColor(Color(1.0f, 0.9f, 0.85f, 1.0f));
  // Keeps the canvas through later scene loads; with _shown set it would not be built again.
  canvas->gameObject().DontDestroyOnLoad();
}

}  // namespace VelmoraApp
