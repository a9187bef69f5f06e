#pragma once
// MarkLayout: once a frame, after every guest's marks are placed over its head, looks at them on the
// screen and moves a guest's whole stack of marks up (along the camera's up) until none of its shown
// marks covers a shown mark of another guest. Guests lower on the screen (nearer the camera) keep
// their place; those behind them give way upwards. Only the marks that show take part, so a seated
// guest's dish bubble and a waiting guest's VIP and pay tags meet only when both are on screen.
// The price signs (SignMark) take part as marks that stay: every guest's stack rises above them. The
// coin popups (PopupMark) take part as marks that yield: each rises above everything it would cover.
// Allocates only when more marks exist than ever before.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

namespace Platform {
class Camera;
class RectTransform;
class Transform;
}  // namespace Platform

namespace VelmoraLevels {

class FloatingMark;
class PopupMark;
class SignMark;

class MarkLayout {
public:
  // A mark's rectangle on the screen, in pixels from the bottom left.
  struct ScreenRect {
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
    bool Overlaps(const ScreenRect& other, float raise = 0.0f) const {
      return left < other.right && other.left < right && bottom + raise < other.top && other.bottom < top + raise;
    }
  };

  // Pixels kept free between two guests' marks.
  static constexpr float Gap = 3.0f;

  static void Add(FloatingMark& mark);
  static void Remove(FloatingMark& mark);
  static void AddSign(SignMark& sign);
  static void RemoveSign(SignMark& sign);
  static void AddPopup(PopupMark& popup);
  static void RemovePopup(PopupMark& popup);

  // Places every mark and lays them out; runs once per frame however often it is asked.
  static void Run();

  // Where a shown mark is on the screen of `camera` (false when it is behind the camera).
  static bool OnScreen(const FloatingMark& mark, const Platform::Camera& camera, ScreenRect& rect);
  // Where `local`, a rectangle on the world canvas of `canvas`, is on the screen of `camera`.
  static bool Project(const Platform::Transform& canvas, const Platform::Rect& local, const Platform::Camera& camera,
                      ScreenRect& rect);
  // A canvas's own rectangle about its pivot, and that of an element laid directly on a parent of
  // rectangle `parent` (both in the canvas's units), from their settings rather than the last layout
  // pass, so a change made this frame counts.
  static Platform::Rect OwnBox(const Platform::RectTransform& box);
  static Platform::Rect ChildBox(const Platform::RectTransform& element, const Platform::Rect& parent);

private:
  // Signs stay and come first, guests' stacks rise above them and the guests lower on the screen,
  // popups rise above all of those.
  enum class Kind { Sign, Guest, Popup };
  struct Stack {
    Kind kind = Kind::Guest;
    Platform::Transform* figure = nullptr;
    PopupMark* popup = nullptr;
    int first = 0;  // its marks in State::shown: first .. first + count - 1
    int count = 0;
    float bottom = 0.0f;  // the lowest of its marks on the screen, to order the stacks
    float left = 0.0f;
    float raise = 0.0f;  // pixels it goes up
  };

  static void LayOut(const Platform::Camera& camera);
  static void Gather(const Platform::Camera& camera);
  static void Rise(Stack& stack);
  static void Lift(const Stack& stack, const Platform::Camera& camera);

  // The engine world's marks and the frame of their last pass.
  struct State {
    std::vector<FloatingMark*> marks;
    std::vector<SignMark*> signs;
    std::vector<PopupMark*> popups;
    std::int64_t frame = -1;
    // Working lists of one pass, kept between frames so a pass allocates nothing.
    std::vector<FloatingMark*> shownMarks;
    std::vector<ScreenRect> shown;
    std::vector<Stack> stacks;
  };
  static State& Marks();
};

}  // namespace VelmoraLevels
