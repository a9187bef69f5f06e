#pragma once
// Raw SQL on the store file from outside the store (and a fresh temporary directory per test).
#include <sqlite3.h>

#include <string>

#include "support/TempDir.h"

namespace StoreTest {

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
