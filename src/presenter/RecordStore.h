#pragma once
// Model records (cooking-time levels, recipes) in the key-value store: one JSON text under each
// record's key. A record is written through to disk at once (Platform::FlushNow says why). A stored
// text that is not a record of the expected shape is moved aside by StoreQuarantine and the record
// starts from its starting state.
#include <string>

#include "model/ISaveLoadHandler.h"

namespace VelmoraPresenter {

class RecordStore : public VelmoraModel::ISaveLoadHandler {
public:
  void Save(const std::string& guid, const std::string& json) override;
  // "" when the key is absent; an integer entry as its decimal text (which no record reader takes).
  std::string Load(const std::string& guid) override;
  // Quarantines the entry.
  void DiscardUnreadable(const std::string& guid, const std::string& text, const std::string& reason) override;
};

}  // namespace VelmoraPresenter
