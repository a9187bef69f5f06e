#pragma once
// A chair: seats at most one guest and passes dishes to it.
#include <memory>
#include <string>

#include "model/Guest.h"

namespace VelmoraModel {

class Chair {
public:
  explicit Chair(std::string guid);

  const std::string& GUID() const { return _guid; }
  bool IsBinded() const { return _bindedGuest != nullptr; }

  // False with no guest, else whether the guest takes the dish (how much it ate is not looked at).
  bool CanServe(const std::string& foodID) const;
  // Checks, in order: a guest already bound (ChairBindException "Guest already binded"); a guest that
  // has eaten ("Binded guest is dirty"); a chair group without this chair (BindRequiredChairException).
  // An empty guest pointer is a NullReferenceException.
  void Bind(std::shared_ptr<Guest> guest);
  void Free();
  // "Guest not binded" on a free chair; otherwise the guest eats (see Guest).
  void Serve(const std::string& foodID);

private:
  std::shared_ptr<Guest> _bindedGuest;
  std::string _guid;
};

}  // namespace VelmoraModel
