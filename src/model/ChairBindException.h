#pragma once
// A guest that cannot be seated on a chair; the seating flow turns it into feedback.
#include <stdexcept>
#include <string>

namespace VelmoraModel {

class ChairBindException : public std::runtime_error {
public:
  explicit ChairBindException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace VelmoraModel
