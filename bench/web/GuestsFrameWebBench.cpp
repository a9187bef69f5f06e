// The browser build's figure for one frame of restaurant one's full floor (see FullFloor.h), without
// drawing: the same floor the native guests_bench measures, stepped in the browser's wasm.
//
// The browser's clock is coarse (a tenth of a millisecond unless the page is cross-origin isolated),
// so frames are timed in batches; the result is one console line:
//   velmora-bench {"frames":3000,"batch":100,"batch_us_per_frame":[...],"median_us":...,"seated":6,...}
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "FullFloor.h"
#include "platform/scene/Engine.h"

namespace {

constexpr int Batches = 30;
constexpr int BatchFrames = 100;

double MicrosPerFrameOfOneBatch() {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < BatchFrames; ++i) Platform::Engine::Step(FullFloor::Frame);
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(end - start).count() / BatchFrames;
}

// The browser first runs new wasm code through a quick compiler and swaps in the optimised code a
// moment later: step the floor for a few seconds before timing it.
void WarmUp() {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (std::chrono::steady_clock::now() < end) Platform::Engine::Step(FullFloor::Frame);
}

}  // namespace

int main() {
  FullFloor::Level level = FullFloor::Build(VELMORA_CONTENT_DIR);
  WarmUp();
  std::vector<double> batches;
  batches.reserve(Batches);
  for (int i = 0; i < Batches; ++i) batches.push_back(MicrosPerFrameOfOneBatch());

  std::string list;
  for (double micros : batches) list += (list.empty() ? "" : ",") + std::to_string(micros);
  std::vector<double> sorted = batches;
  std::sort(sorted.begin(), sorted.end());
  std::printf(
      "velmora-bench {\"frames\":%d,\"batch\":%d,\"batch_us_per_frame\":[%s],\"median_us\":%.2f,\"min_us\":%.2f,"
      "\"max_us\":%.2f,\"seated\":%d,\"waiting\":%d,\"guests_at_rest\":%s}\n",
      Batches * BatchFrames, BatchFrames, list.c_str(), sorted[sorted.size() / 2], sorted.front(), sorted.back(),
      FullFloor::SeatedNow(), FullFloor::WaitingNow(), FullFloor::AllAtRest() ? "true" : "false");
  std::fflush(stdout);
  FullFloor::TearDown(level);
  return 0;
}
