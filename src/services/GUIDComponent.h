#pragma once
// GUIDComponent: the base of scene components that carry a designer-assigned identifier, used as the
// key of their stored state (buy zones, cooking times) and as the name of chairs in chair groups.
#include <string>
#include <utility>

#include "platform/scene/Component.h"

namespace GUIDUtils {

class GUIDComponent : public Platform::Component {
public:
  GUIDComponent() = default;
  explicit GUIDComponent(std::string guid) : _guid(std::move(guid)) {}

  const std::string& GUID() const { return _guid; }


protected:
  std::string _guid;
};

}  // namespace GUIDUtils
