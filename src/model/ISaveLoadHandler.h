#pragma once
// Where a model record's text is kept: one text per key.
#include <string>

namespace VelmoraModel {

class ISaveLoadHandler {
public:
  virtual ~ISaveLoadHandler() = default;
  // Stores `json` under `guid`, replacing what was there.
  virtual void Save(const std::string& guid, const std::string& json) = 0;
  // The text under `guid`; empty when nothing is stored.
  virtual std::string Load(const std::string& guid) = 0;
};

}  // namespace VelmoraModel
