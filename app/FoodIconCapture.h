#pragma once
// FoodIconCapture: --capture-food-icons DIR, the dish icons for whoever makes the game. Opens the food
// capture scene (every dish of the game's restaurants, food_capture/FoodCaptureScene.h) with the
// OpenGL renderer on an offscreen context, starts its capture run, which shows each dish alone and
// writes DIR/<icon>.png, and stops when the run is done. The run's store is one in memory: no save is
// read or touched.
#include <iosfwd>
#include <string>

namespace VelmoraApp {

// 0 with one line on `out` naming the count and the folder; 1 with the reason on `err` when the
// folder cannot be made, nothing can be drawn offscreen, or a picture cannot be written.
int CaptureFoodIcons(const std::string& dir, std::ostream& out, std::ostream& err);

}  // namespace VelmoraApp
