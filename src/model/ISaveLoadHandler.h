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
  // Told when the text under `guid` is not a record of the expected shape (`reason` says why). True:
  // the handler has dealt with the entry and the record keeps its starting state; false (this default):
  // the reading error reaches the caller of Load.
  virtual bool DiscardUnreadable(const std::string& guid, const std::string& text, const std::string& reason) {
    (void)guid;
    (void)text;
    (void)reason;
    return false;
  }
};

}  // namespace VelmoraModel
