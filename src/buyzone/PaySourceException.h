#pragma once
// A purchase that was not paid.
#include <stdexcept>
#include <string>

namespace VelmoraBuyZone {

class PaySourceException : public std::runtime_error {
public:
  explicit PaySourceException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace VelmoraBuyZone
