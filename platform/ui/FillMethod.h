#pragma once
namespace Platform {

// How a filled image shows a part of itself.
//   Horizontal: fill origin 0 from the left edge, 1 from the right edge;
//   Vertical:   fill origin 0 from the bottom edge, 1 from the top edge;
//   Radial360:  a sweep around the centre starting from fill origin 0 bottom, 1 right, 2 top, 3 left,
//               clockwise or counter-clockwise as seen on the screen.
enum class FillMethod { Horizontal, Vertical, Radial360 };

namespace FillOrigin {
inline constexpr int Left = 0, Right = 1;                       // Horizontal
inline constexpr int VerticalBottom = 0, VerticalTop = 1;       // Vertical
inline constexpr int Bottom = 0, RadialRight = 1, Top = 2, RadialLeft = 3;  // Radial360
}  // namespace FillOrigin

}  // namespace Platform
