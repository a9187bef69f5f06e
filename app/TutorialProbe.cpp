/*
 * At the end of each frame, asks TutorialTarget for the next tap and builds a JSON object from it,
 * the wallet and the window size. The object is compared with the last one written, and only a
 * difference produces a line. The frame count is added after that comparison.
 */
#include "TutorialProbe.h"

#include <utility>

#include "TutorialTarget.h"
#include "currency/CurrencyPresenter.h"
#include "platform/scene/Scene.h"
#include "platform/window/Window.h"

namespace VelmoraApp {

TutorialProbe::TutorialProbe(std::shared_ptr<Platform::OutputFile> out, Platform::Window& window)
    : _out(std::move(out)), _window(window) {}

TutorialProbe::~TutorialProbe() = default;

void TutorialProbe::OnFrame(Platform::FramePhase phase) {
  // After the frame's layout: buttons are where the frame shows them.
  if (phase != Platform::FramePhase::FrameEnd) return;
  // Counts the frames that write no line too, so the first frame is 1.
  ++_frames;
  const TutorialTarget target = TutorialTarget::Find(_targets);
  const Platform::WindowEvents& events = _window.events();
  _writer.Clear();
  _writer.BeginObject();
  _writer.Key("coins");
  const auto* wallet = Platform::FindObjectOfType<VelmoraCurrency::CurrencyPresenter>(true);
  if (wallet) _writer.String(wallet->Model().Value().ToString());
  else _writer.Null();
  _writer.Key("stage");
  if (target.stage.empty()) _writer.Null();
  else _writer.String(target.stage);
  _writer.Key("complete");
  _writer.Bool(target.complete);
  _writer.Key("what");
  if (target.what && target.tap) _writer.String(target.what);
  else _writer.Null();
  _writer.Key("tap");
  if (target.tap) {
    // Tap points come in drawable pixels with y upward. On a 390x844 window with a 780x1688
    // drawable, a tap at (400, 1000) gives x = 400 * 0.5 = 200 and y = (1688 - 1000) * 0.5 = 344.
    const float sx = static_cast<float>(events.windowWidth()) / static_cast<float>(events.drawableWidth());
    const float sy = static_cast<float>(events.windowHeight()) / static_cast<float>(events.drawableHeight());
    _writer.BeginObject();
    _writer.Key("x");
    _writer.Double(static_cast<double>(target.tap->x * sx));
    _writer.Key("y");
    _writer.Double(static_cast<double>((static_cast<float>(events.drawableHeight()) - target.tap->y) * sy));
    _writer.EndObject();
  } else {
    _writer.Null();
  }
  _writer.Key("window");
  _writer.BeginObject();
  _writer.Key("width");
  _writer.Int(events.windowWidth());
  _writer.Key("height");
  _writer.Int(events.windowHeight());
  _writer.EndObject();
  _writer.EndObject();
  if (_writer.Text() == _last) return;
  _last = _writer.Text();
  _line = "{\"frames\":";
  _line += std::to_string(_frames);
  _line += ',';
  // Copies from index 1 to drop the object's own opening brace, since _line already begins with
  // one.
  _line.append(_last, 1, std::string::npos);
  _out->WriteLine(_line);
}

}  // namespace VelmoraApp
