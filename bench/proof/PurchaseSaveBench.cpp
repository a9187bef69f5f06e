// A purchase's save as the game makes it: a recipe record written through the model store adapter,
// which sets the key and flushes the store to its file at once. Timed one by one on a store file
// that holds 10 and then 10,000 other keys; prints the median and the 99th percentile.
//   purchase_save_bench [saves per size, default 2000]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/RecipeItem.h"
#include "platform/core/BigInteger.h"
#include "platform/store/Prefs.h"
#include "presenter/RecordStore.h"

namespace {

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const std::size_t index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[index];
}

void Measure(int keys, int saves) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("velmora-purchase-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  Platform::Prefs::Open(dir.string());
  const std::string filler(120, 'f');
  for (int i = 0; i < keys; ++i) Platform::Prefs::SetString("key-" + std::to_string(i), filler);
  Platform::Prefs::Save();

  std::vector<Platform::BigInteger> prices;
  for (int level = 0; level < 20; ++level) prices.push_back(Platform::BigInteger::Pow10(level + 2));
  VelmoraModel::RecipeItem recipe("item7", prices);
  recipe.Unlock();
  VelmoraPresenter::RecordStore handler;
  std::vector<double> micros;
  micros.reserve(static_cast<std::size_t>(saves));
  for (int i = 0; i < saves; ++i) {
    if (recipe.UpgradableCost().MaxLevelReached()) recipe = VelmoraModel::RecipeItem("item7", prices), recipe.Unlock();
    recipe.Upgrade();
    const auto start = std::chrono::steady_clock::now();
    recipe.Save(handler);
    const auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  Platform::Prefs::Close();
  std::filesystem::remove_all(dir);
  std::printf("purchase save, %5d keys in the store: median %7.1f us, p99 %7.1f us (%d saves)\n", keys,
              Percentile(micros, 0.5), Percentile(micros, 0.99), saves);
}

}  // namespace

int main(int argc, char** argv) {
  const int saves = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
  Measure(10, saves);
  Measure(10000, saves);
  return 0;
}
