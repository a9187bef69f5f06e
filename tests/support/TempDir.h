#pragma once
// A fresh temporary directory (mkdtemp, so two tests never share one), removed with everything in it
// when the TempDir goes, after giving its owner back the rights a test may have taken away.
#include <cstdlib>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/store/Prefs.h"

namespace VelmoraTest {

class TempDir {
public:
  explicit TempDir(const std::string& prefix = "velmora-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
    _path = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(_path, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return _path; }
  // The store's file in this directory.
  std::string File() const { return (std::filesystem::path(_path) / Platform::Prefs::FileName).string(); }

private:
  std::string _path;
};

}  // namespace VelmoraTest
