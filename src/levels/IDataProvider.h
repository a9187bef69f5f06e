#pragma once
// A level as the selection screen sees it.
#include <string>
#include "levels/SceneReference.h"
#include "platform/core/BigInteger.h"

namespace VelmoraLevels::Data {

class IDataProvider {
public:
  virtual ~IDataProvider() = default;
  virtual const std::string& ID() const = 0;
  virtual const std::string& Name() const = 0;
  // The sprite name of the level's picture.
  virtual const std::string& Sprite() const = 0;
  virtual Platform::BigInteger Price() const = 0;
  virtual const SceneReference& GetSceneReference() const = 0;
};

}  // namespace VelmoraLevels::Data
