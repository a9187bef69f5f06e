#pragma once
// A fresh temporary directory per test, removed with everything in it afterwards.
#include <cstdlib>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/store/Prefs.h"

namespace StoreTest {

class TempDir {
public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-store-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    _path = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  const std::string& Path() const { return _path; }
  std::string File() const { return (std::filesystem::path(_path) / Platform::Prefs::FileName).string(); }

private:
  std::string _path;
};

}  // namespace StoreTest
