#pragma once
// One level (restaurant) as the designer lists it: identifier, display name, picture, price in the
// suffix form, and the level scene.
#include <string>
#include "currency/SerializableBigInteger.h"
#include "levels/IDataProvider.h"
#include "levels/SceneReference.h"

namespace VelmoraLevels::Data {

class LevelData : public IDataProvider {
public:
  LevelData() = default;
  LevelData(std::string id, std::string name, std::string icon, VelmoraCurrency::Utils::SerializableBigInteger price,
            SceneReference scene)
      : _id(std::move(id)), _name(std::move(name)), _icon(std::move(icon)), _price(std::move(price)), _scene(std::move(scene)) {}

  const std::string& ID() const override { return _id; }
  const std::string& Name() const override { return _name; }
  const std::string& Sprite() const override { return _icon; }
  // The parse errors of the suffix form reach the caller (the database checks prices when it loads).
  Platform::BigInteger Price() const override { return _price.BigInteger(); }
  const SceneReference& GetSceneReference() const override { return _scene; }

private:
  std::string _id;
  std::string _name;
  std::string _icon;
  VelmoraCurrency::Utils::SerializableBigInteger _price;
  SceneReference _scene;
};

}  // namespace VelmoraLevels::Data
