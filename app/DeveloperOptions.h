#pragma once
// DeveloperOptions: options for whoever works on the game, listed apart in --help:
//   --test-canvas         show the test canvas: type an amount, press Add, and it is in the wallet
//   --sound-trace FILE    write each sound effect the window plays, with its game time (SoundTrace.h)
//   --capture-food-icons DIR   write every dish's icon into DIR as a PNG and stop (FoodIconCapture.h)
//   --probe FILE          write where the tutorial wants the next tap (TutorialProbe.h)
//   --window-size WxH     the window's size, and the headless frame's
namespace CLI {
class App;
}

namespace VelmoraApp {

struct AppOptions;

void AddDeveloperOptions(CLI::App& app, AppOptions& options);

}  // namespace VelmoraApp
