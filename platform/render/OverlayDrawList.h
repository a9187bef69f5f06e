#pragma once
// OverlayDrawList: the interface drawn on top of the world, as plain data in drawing order (back to
// front). Positions are frame pixels with the origin at the bottom left, as the engine's screen space.
// World-space canvases arrive here already projected through their camera.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace Platform {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                       LowerLeft, LowerCenter, LowerRight };

// How much of a quad shows. Horizontal: origin 0 fills from the left edge, 1 from the right;
// Vertical: origin 0 from the bottom, 1 from the top; Radial: a sweep around the centre from origin
// 0 bottom, 1 right, 2 top, 3 left, clockwise or counter-clockwise as seen on the screen.
enum class OverlayFill : std::uint8_t { None, Horizontal, Vertical, Radial };

struct OverlayQuad {
  // Corners counter-clockwise from the bottom left of the element's own rectangle.
  Vector2 corners[4];
  Color color{1.0f};
  int sprite = -1;           // an id from SpriteLibrary, or -1 for a plain tinted quad
  OverlayFill fill = OverlayFill::None;
  float fillAmount = 1.0f;   // the share shown, 0..1
  int fillOrigin = 0;
  bool clockwise = true;
};

struct OverlayText {
  // The element's rectangle: its bottom-left corner and size in frame pixels; the text is laid out
  // inside it with the alignment. `pixelSize` is the font size in frame pixels.
  Vector2 origin{0.0f};
  Vector2 size{0.0f};
  float pixelSize = 32.0f;
  Color color{1.0f};
  TextAlign align = TextAlign::MiddleCenter;
  bool bold = false;
  const std::string* text = nullptr;  // points into the interface element; valid for this frame only
};

struct OverlayDrawList {
  enum class Kind : std::uint8_t { Quad, Text };
  struct Entry {
    Kind kind;
    int index;
  };
  std::vector<Entry> order;
  std::vector<OverlayQuad> quads;
  std::vector<OverlayText> texts;

  void AddQuad(const OverlayQuad& quad) {
    order.push_back({Kind::Quad, static_cast<int>(quads.size())});
    quads.push_back(quad);
  }
  void AddText(const OverlayText& text) {
    order.push_back({Kind::Text, static_cast<int>(texts.size())});
    texts.push_back(text);
  }
  void Clear() {
    order.clear();
    quads.clear();
    texts.clear();
  }
};

}  // namespace Platform
