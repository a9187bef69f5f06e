#pragma once
// Screen: the size of the drawing surface in pixels (origin bottom left).
namespace Platform {

class Screen {
public:
  static int width() { return s_width; }
  static int height() { return s_height; }
  static void SetSize(int width, int height);  // the window reports resizes here

private:
  static inline int s_width = 1080;
  static inline int s_height = 1920;
};

}  // namespace Platform
