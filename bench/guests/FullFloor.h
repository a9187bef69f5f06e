#pragma once
// Restaurant one with every zone bought, a guest seated on every chair, a guest waiting in every
// slot and the larger belt full of dishes riding past the chairs' eating triggers. The seated guests
// want a dish nobody cooks, so they stay seated; the waiting ones are patient (as the first guests of
// a level are), so the floor stays as it is while its frames are measured. Used by the native frame
// benchmark and by the browser build's one.
#include <filesystem>
#include <vector>

#include "presenter/ChefPresenter.h"

namespace FullFloor {

// One frame of game time at 60 frames a second.
constexpr float Frame = 1.0f / 60.0f;

struct Level {
  std::filesystem::path dataDir;
  std::vector<VelmoraPresenter::ChefPresenter*> chefs;
  int seated = 0;
  int waiting = 0;
};

// Starts the engine on a fresh data folder, loads the level from `contentRoot` and fills it; every
// guest has arrived and the floor has settled when it returns.
Level Build(const char* contentRoot);

// True when every guest's walk has ended (their agents have left the crowd).
bool AllAtRest();

// Guests seated on the level's chairs and guests waiting in its slots, as the floor shows them now.
int SeatedNow();
int WaitingNow();

// Stops the engine and removes the data folder.
void TearDown(const Level& level);

}  // namespace FullFloor
