#pragma once
// Model records in the key-value store: each Save writes the text under its key and flushes the
// store to disk before returning. A stored text that is not a record of the expected shape is moved
// aside by StoreQuarantine and the record starts from its starting state.
#include <string>

#include "model/ISaveLoadHandler.h"

namespace VelmoraPresenter {

class PrefsSaveLoad : public VelmoraModel::ISaveLoadHandler {
public:
  void Save(const std::string& guid, const std::string& json) override;
  // "" when the key is absent; an integer entry as its decimal text (which no record reader takes).
  std::string Load(const std::string& guid) override;
  // Quarantines the entry; always true.
  bool DiscardUnreadable(const std::string& guid, const std::string& text, const std::string& reason) override;
};

}  // namespace VelmoraPresenter
