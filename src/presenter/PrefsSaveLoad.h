#pragma once
// Model records in the key-value store: each Save writes the text under its key and flushes the
// store to disk before returning.
#include <string>

#include "model/ISaveLoadHandler.h"

namespace VelmoraPresenter {

class PrefsSaveLoad : public VelmoraModel::ISaveLoadHandler {
public:
  void Save(const std::string& guid, const std::string& json) override;
  // "" when the key is absent.
  std::string Load(const std::string& guid) override;
};

}  // namespace VelmoraPresenter
