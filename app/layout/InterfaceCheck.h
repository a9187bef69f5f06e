#pragma once
// InterfaceCheck: whether what the screen canvases show now reads and taps well on this window
// shape, measured with the font the game draws in, the window's pixels taken as CSS pixels:
//   - every text is drawn at least `smallestText` px high (after a long text shrinks to its box), and
//     a text that does not shrink fits its box;
//   - every button is at least `smallestTarget` px across either way;
//   - no text, button or panel is cut by the edge of the window (decorations that catch no tap, as
//     confetti, may fly off it);
//   - no two texts, no two buttons, and no text and a button it is not part of overlap.
// What lies under a dialog's veil (the image over the whole window behind an open screen) is covered
// and not looked at. World canvases (the signs and marks over the floor) are the layout check's.
#include <string>
#include <vector>

namespace VelmoraApp {

class InterfaceCheck {
public:
  struct Minimums {
    float smallestText = 11.0f;
    float smallestTarget = 44.0f;
  };

  // One line per fault, each beginning with `screen` (what is open, and where) and naming the
  // element by its path from its canvas; empty when the screen passes. Lays the interface out first.
  static std::vector<std::string> Run(const std::string& screen, const Minimums& minimums);
};

}  // namespace VelmoraApp
