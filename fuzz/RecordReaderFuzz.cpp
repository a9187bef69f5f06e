// Any text as a stored level record or recipe record: the load either succeeds or throws a
// FormatException, and a loaded record writes and reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/ISaveLoadHandler.h"
#include "model/RecipeItem.h"
#include "model/UpgradableValue.h"
#include "platform/core/Exceptions.h"

namespace {

class OneText : public VelmoraModel::ISaveLoadHandler {
public:
  void Save(const std::string&, const std::string& json) override { text = json; }
  std::string Load(const std::string&) override { return text; }
  std::string text;
};

template <class Record>
void Check(Record& record, OneText& store) {
  try {
    record.Load(store);
  } catch (const Platform::FormatException&) {
    return;
  }
  record.Save(store);
  const std::string written = store.text;
  record.Load(store);
  record.Save(store);
  if (store.text != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  OneText store;
  store.text = text;
  VelmoraModel::UpgradableValue<float> times("t", {1.0f});
  Check(times, store);
  store.text = text;
  VelmoraModel::UpgradableValue<Platform::BigInteger> prices("p", {Platform::BigInteger(1)});
  Check(prices, store);
  store.text = text;
  VelmoraModel::RecipeItem recipe("r", {Platform::BigInteger(1)});
  Check(recipe, store);
  return 0;
}
