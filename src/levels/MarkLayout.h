#pragma once
// MarkLayout: once a frame, after every guest's marks are placed over its head, looks at them on the
// screen and moves a guest's whole stack of marks up (along the camera's up) until none of its shown
// marks covers a shown mark of another guest. Guests lower on the screen (nearer the camera) keep
// their place; those behind them give way upwards. Only the marks that show take part, so a seated
// guest's dish bubble and a waiting guest's VIP and pay tags meet only when both are on screen.
// Allocates only when more marks exist than ever before.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace Platform {
class Camera;
class Transform;
}  // namespace Platform

namespace VelmoraLevels {

class FloatingMark;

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

  // Places every mark and lays them out; runs once per frame however often it is asked.
  static void Run();

  // Where a shown mark is on the screen of `camera` (false when it is behind the camera).
  static bool OnScreen(const FloatingMark& mark, const Platform::Camera& camera, ScreenRect& rect);

private:
  struct Stack {
    Platform::Transform* figure = nullptr;
    int first = 0;  // its marks in State::shown: first .. first + count - 1
    int count = 0;
    float bottom = 0.0f;  // the lowest of its marks on the screen, to order the stacks
    float left = 0.0f;
    float raise = 0.0f;  // pixels it goes up
  };

  static void LayOut(const Platform::Camera& camera);

  // The engine world's marks and the frame of their last pass.
  struct State {
    std::vector<FloatingMark*> marks;
    std::int64_t frame = -1;
    // Working lists of one pass, kept between frames so a pass allocates nothing.
    std::vector<FloatingMark*> shownMarks;
    std::vector<ScreenRect> shown;
    std::vector<Stack> stacks;
  };
  static State& Marks();
};

}  // namespace VelmoraLevels
