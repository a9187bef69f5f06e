#pragma once
// Where a model record's text is kept: one text per key.
#include <string>

#include "platform/core/Exceptions.h"

namespace VelmoraModel {

class ISaveLoadHandler {
public:
  virtual ~ISaveLoadHandler() = default;
  // Stores `json` under `guid`, replacing what was there.
  virtual void Save(const std::string& guid, const std::string& json) = 0;
  // The text under `guid`; empty when nothing is stored.
  virtual std::string Load(const std::string& guid) = 0;
  // Told when the text under `guid` is not a record of the expected shape (`reason` says why). A
  // handler that returns has dealt with the entry and the record keeps its starting state; this
  // default does not deal with it: the reading error (FormatException with `reason`) reaches the
  // caller of Load.
  virtual void DiscardUnreadable(const std::string& guid, const std::string& text, const std::string& reason) {
    (void)guid;
    (void)text;
    throw Platform::FormatException(reason);
  }
};

}  // namespace VelmoraModel
