#pragma once
// FloorInvariants: the rules a played floor keeps after every frame, whoever plays it. Check() returns
// the first broken rule as a sentence, or an empty string:
//   - the wallet is never below zero, and a zone once bought is never for sale again (across scenes:
//     zone GUIDs are unique to their level);
//   - every waiting guest holds exactly one waiting slot, and every held slot holds a waiting guest;
//   - no guest ate more dishes than it came for, and none still waits after its patience ran out;
//   - no belt carries more dishes than it has slots; the active table's dish list, its storage and the
//     belt's bound slots are the same dishes;
//   - a chair is bound exactly while its eating flow has a guest, and no guest has two chairs.
// The lists it fills are kept between calls, so a long run does not allocate for them every frame.
#include <set>
#include <string>
#include <vector>

namespace VelmoraBuyZone {
class BuyZonePresenter;
}
namespace VelmoraPresenter {
class ChairPresenter;
class ChairPresenterList;
class GuestPresenter;
class TablePresenter;
class WaitingSlot;
}  // namespace VelmoraPresenter

namespace VelmoraProof {

class FloorInvariants {
public:
  std::string Check();

  // Zones seen bought so far (their GUIDs).
  const std::set<std::string>& BoughtZones() const { return _bought; }

private:
  std::string Wallet();
  std::string Zones();
  std::string Queue();
  std::string Guests();
  std::string Belts();
  std::string ActiveBelt();
  std::string Chairs();

  std::set<std::string> _bought;
  std::vector<VelmoraBuyZone::BuyZonePresenter*> _zones;
  std::vector<VelmoraPresenter::WaitingSlot*> _slots;
  std::vector<VelmoraPresenter::GuestPresenter*> _guests;
  std::vector<const VelmoraPresenter::GuestPresenter*> _holders;
  std::vector<VelmoraPresenter::TablePresenter*> _tables;
  std::vector<VelmoraPresenter::ChairPresenterList*> _chairLists;
  std::vector<const VelmoraPresenter::GuestPresenter*> _seated;
  std::vector<std::string> _riding;
  std::vector<std::string> _stored;
};

}  // namespace VelmoraProof
