// Any bytes as store keys and values: each flush must keep exactly what was set, across a reopen.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/store/Prefs.h"

namespace {

// Made once, removed at exit; never destroyed, so the exit handler can still read it.
const std::string& Directory() {
  static const std::string* dir = [] {
    auto* made = new std::string((std::filesystem::temp_directory_path() / "velmora-fuzz-XXXXXX").string());
    if (mkdtemp(made->data()) == nullptr) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Directory(), ignored);
    });
    return made;
  }();
  return *dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  // First byte picks the split between key and value; the value is stored as text and its length as
  // an integer.
  const std::size_t split = size == 0 ? 0 : static_cast<std::size_t>(data[0]) % size;
  const std::string key = input.substr(0, split);
  const std::string value = input.substr(split);
  Platform::Prefs::Open(Directory());
  Platform::Prefs::SetString(key, value);
  Platform::Prefs::SetInt(key + "#", static_cast<int>(value.size()));
  Platform::Prefs::Save();
  Platform::Prefs::Close();
  Platform::Prefs::Open(Directory());
  if (Platform::Prefs::GetString(key) != value) std::abort();
  if (Platform::Prefs::GetInt(key + "#", -1) != static_cast<int>(value.size())) std::abort();
  Platform::Prefs::DeleteKey(key);
  Platform::Prefs::DeleteKey(key + "#");
  Platform::Prefs::Close();
  return 0;
}
