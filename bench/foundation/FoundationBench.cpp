// The money text both ways, a recipe record through JSON, and store flushes against store size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "currency/BigIntegerExtention.h"
#include "model/RecipeItem.h"
#include "model/ISaveLoadHandler.h"
#include "platform/store/Prefs.h"

using Platform::BigInteger;
using VelmoraCurrency::Utils::BigIntegerExtention;

namespace {

// The digits come from a fixed pattern, so each run measures the same number: 5 gives 18642. The
// remainder lies between 0 and 8, so a digit is between 1 and 9 and no leading zero can shorten
// the number.
BigInteger NumberOfDigits(int digits) {
  std::string text;
  for (int i = 0; i < digits; ++i) text += static_cast<char>('1' + (i * 7) % 9);
  return BigInteger::Parse(text);
}

void FormatWithSuffix(benchmark::State& state) {
  const BigInteger value = NumberOfDigits(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(BigIntegerExtention::FormatWithSuffix(value));
}
BENCHMARK(FormatWithSuffix)->Arg(1)->Arg(5)->Arg(20)->Arg(100)->Arg(300);

void ToBigIntegerFromSuffixFormat(benchmark::State& state) {
  // Formatted once outside the loop, so only the parse is timed, on text the formatter itself
  // produces.
  const std::string text = BigIntegerExtention::FormatWithSuffix(NumberOfDigits(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(BigIntegerExtention::ToBigIntegerFromSuffixFormat(text));
}
BENCHMARK(ToBigIntegerFromSuffixFormat)->Arg(1)->Arg(5)->Arg(20)->Arg(100)->Arg(300);

// Keeps the last saved text and ignores the key, so it can stand in for a store of one record
// only; a Load before the first Save returns empty text.
class OneRecord : public VelmoraModel::ISaveLoadHandler {
public:
  void Save(const std::string&, const std::string& json) override { text = json; }
  std::string Load(const std::string&) override { return text; }
  std::string text;
};

void RecipeRecordSaveLoad(benchmark::State& state) {
  std::vector<BigInteger> prices;
  // Prices grow from 5 digits at level 0 to 41 digits at level 9.
  for (int level = 0; level < 10; ++level) prices.push_back(NumberOfDigits(5 + level * 4));
  VelmoraModel::RecipeItem item("item7", prices);
  item.Unlock();
  // Has the same id as the saved item but starts from a single price of 1.
  VelmoraModel::RecipeItem reader("item7", {BigInteger(1)});
  OneRecord store;
  for (auto _ : state) {
    item.Save(store);
    reader.Load(store);
  }
  // Reading the cost after the loop keeps the loaded state in use.
  benchmark::DoNotOptimize(reader.UpgradableCost().Value());
}
BENCHMARK(RecipeRecordSaveLoad);

// One key changed and flushed, with `range(0)` keys already in the store.
void PrefsSetAndFlush(benchmark::State& state) {
  // mkdtemp overwrites the six X characters in place, so the path has to be a writable string.
  std::string dir = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) {
    state.SkipWithError("no temporary directory");
    return;
  }
  Platform::Prefs::Open(dir);
  for (int i = 0; i < state.range(0); ++i) Platform::Prefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
  Platform::Prefs::Save();
  int round = 0;
  // A key from the middle of those filled in above, key5 for 10 keys, so the timed writes change a
  // value and add no key.
  const std::string key = "key" + std::to_string(state.range(0) / 2);
  for (auto _ : state) {
    // The counter makes the value different each round, so each flush has a change to write.
    Platform::Prefs::SetString(key, std::to_string(++round));
    Platform::Prefs::Save();
  }
  // Closed before its directory is removed.
  Platform::Prefs::Close();
  std::filesystem::remove_all(dir);
}
BENCHMARK(PrefsSetAndFlush)->Arg(10)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
