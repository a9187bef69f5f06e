#pragma once
// A value with a table of levels and a current level that only rises, saved as a level record:
// {"_values":[...],"_currentLevel":n,"GUID":"..."}.
#include <string>
#include <utility>
#include <vector>

#include "model/IUpgradableValue.h"
#include "model/SavedObject.h"
#include "platform/core/Exceptions.h"
#include "platform/json/JsonElement.h"

namespace VelmoraModel {

template <class T>
class UpgradableValue : public SavedObject<UpgradableValue<T>>, public IUpgradableValue<T> {
public:
  UpgradableValue(std::string guid, std::vector<T> values)
      : SavedObject<UpgradableValue<T>>(std::move(guid)), _values(std::move(values)) {}
  explicit UpgradableValue(std::string guid) : SavedObject<UpgradableValue<T>>(std::move(guid)) {}
  UpgradableValue(const UpgradableValue&) = default;
  UpgradableValue& operator=(const UpgradableValue&) = default;

  const std::vector<T>& Values() const override { return _values; }
  int CurrentLevel() const override { return _currentLevel; }
  const T& Value() const override {
    if (_currentLevel < 0 || static_cast<std::size_t>(_currentLevel) >= _values.size())
      throw Platform::ArgumentOutOfRangeException(
          "Index was out of range. Must be non-negative and less than the size of the collection. (Parameter 'index')");
    return _values[static_cast<std::size_t>(_currentLevel)];
  }
  bool MaxLevelReached() const override {
    return static_cast<long long>(_currentLevel) >= static_cast<long long>(_values.size()) - 1;
  }

  // What a stored table must meet to be loaded, as the reason it does not ("" when it does); the
  // owner sets it (the cooking time's range of seconds). Without one every table is taken.
  using TableRule = std::string (*)(const std::vector<T>& values);
  void SetTableRule(TableRule rule) { _tableRule = rule; }

  // One level up; at the last level an InvalidOperationException "Maximum level reached".
  // Does not save: the owner saves afterwards.
  void Upgrade() {
    if (static_cast<std::size_t>(_currentLevel) + 1 >= _values.size())
      throw Platform::InvalidOperationException("Maximum level reached");
    ++_currentLevel;
  }

  void WriteJson(Platform::JsonWriter& writer) const override {
    writer.BeginObject();
    writer.Key("_values");
    writer.BeginArray();
    for (const T& value : _values) Platform::JsonElement<T>::Write(writer, value);
    writer.EndArray();
    writer.Key("_currentLevel");
    writer.Int(_currentLevel);
    writer.Key("GUID");
    writer.String(this->GUID);
    writer.EndObject();
  }

  // Reads a level record. Both "_values" and "_currentLevel" are required, and the level must lie in
  // the table (level 0 for an empty table): a record that could not have been written is refused.
  static UpgradableValue FromJson(const Platform::JsonValue& record) {
    UpgradableValue read(SavedObject<UpgradableValue<T>>::ReadGUID(record));
    const Platform::JsonValue& values = record.Member("_values");
    if (!values.IsArray()) throw Platform::FormatException("Member \"_values\" must be an array");
    read._values.reserve(values.Size());
    for (const Platform::JsonValue& value : values.Items()) read._values.push_back(Platform::JsonElement<T>::Read(value));
    const int level = record.Member("_currentLevel").AsInt();
    const bool inTable = level >= 0 && (static_cast<std::size_t>(level) < read._values.size() || level == 0);
    if (!inTable) throw Platform::FormatException("Member \"_currentLevel\" lies outside the level table");
    read._currentLevel = level;
    return read;
  }

protected:
  void OnLoad(const UpgradableValue& loaded) override {
    _values = loaded._values;
    _currentLevel = loaded._currentLevel;
  }

  std::string Unplayable(const UpgradableValue& loaded) const override {
    return _tableRule != nullptr ? _tableRule(loaded._values) : std::string();
  }

private:
  std::vector<T> _values;
  int _currentLevel = 0;
  TableRule _tableRule = nullptr;
};

}  // namespace VelmoraModel
