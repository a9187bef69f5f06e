#pragma once
// The chair lies outside the guest's chair group.
#include <string>

#include "model/ChairBindException.h"

namespace VelmoraModel {

class BindRequiredChairException : public ChairBindException {
public:
  explicit BindRequiredChairException(const std::string& message) : ChairBindException(message) {}
};

}  // namespace VelmoraModel
