#pragma once
// Where the wallet's balance text is kept.
#include <string>

namespace VelmoraCurrency {

class ICurrencySaveLoadHandler {
public:
  virtual ~ICurrencySaveLoadHandler() = default;
  virtual void Save(const std::string& saveID, const std::string& value) = 0;
  virtual std::string Load(const std::string& saveID) = 0;
};

}  // namespace VelmoraCurrency
