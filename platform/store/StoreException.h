#pragma once
// The store could not be opened, read or written; the message names the file and the cause.
#include <stdexcept>
#include <string>

namespace Platform {

class StoreException : public std::runtime_error {
public:
  explicit StoreException(const std::string& message);
};

}  // namespace Platform
