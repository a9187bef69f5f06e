#pragma once
// A fresh temporary directory per test, and raw SQL on the store file from outside the store.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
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

// Runs one statement on its own connection; returns the first column of the first row as text
// ("<none>" when there is no row, "<error: ...>" on failure).
inline std::string Query(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string result = "<none>";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    result = std::string("<error: ") + sqlite3_errmsg(db) + ">";
    sqlite3_close(db);
    return result;
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    result = std::string("<error: ") + sqlite3_errmsg(db) + ">";
  } else {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      result.assign(text != nullptr ? reinterpret_cast<const char*>(text) : "",
                    static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    } else if (rc != SQLITE_DONE) {
      result = std::string("<error: ") + sqlite3_errmsg(db) + ">";
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return result;
}

}  // namespace StoreTest
