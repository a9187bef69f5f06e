/*
 * Inspects the running scene and reports the first broken rule as a sentence, or an empty string
 * when all rules hold. Check runs the separate checks in a fixed order, from the wallet through
 * zones, queue, guests and belts to the chairs. The guest check reuses the list that the queue
 * check gathered, so these two must stay in that order. The set of bought zones is kept between
 * calls, which lets a later call notice a zone that went back on sale; the other lists are
 * refilled where they are used.
 */
#include "proof/FloorInvariants.h"

#include <algorithm>

#include "buyzone/BuyZonePresenter.h"
#include "currency/CurrencyPresenter.h"
#include "platform/scene/Scene.h"
#include "presenter/ChairPresenter.h"
#include "presenter/ChairPresenterList.h"
#include "presenter/EatingMediator.h"
#include "presenter/FoodPresenter.h"
#include "presenter/GuestPresenter.h"
#include "presenter/GuestTimeout.h"
#include "presenter/TableParts.h"
#include "presenter/TablePresenter.h"
#include "presenter/WaitingSlot.h"
#include "view/TableStripMovement.h"

namespace VelmoraProof {

using VelmoraPresenter::GuestPresenter;

// Stops at the first fault, so later checks do not run in that call and their lists keep what the
// previous call left.
std::string FloorInvariants::Check() {
  if (std::string fault = Wallet(); !fault.empty()) return fault;
  if (std::string fault = Zones(); !fault.empty()) return fault;
  if (std::string fault = Queue(); !fault.empty()) return fault;
  if (std::string fault = Guests(); !fault.empty()) return fault;
  if (std::string fault = Belts(); !fault.empty()) return fault;
  if (std::string fault = ActiveBelt(); !fault.empty()) return fault;
  return Chairs();
}

std::string FloorInvariants::Wallet() {
  const auto* wallet = Platform::FindObjectOfType<VelmoraCurrency::CurrencyPresenter>(true);
  if (!wallet) return "the level has no wallet";
  // Zero is a valid balance; only a negative one is a fault.
  if (wallet->Model().Value() < Platform::BigInteger(0)) return "the wallet is below zero: " + wallet->Model().Value().ToString();
  return {};
}

std::string FloorInvariants::Zones() {
  Platform::FindObjectsOfType(_zones, true);
  for (const auto* zone : _zones) {
    const std::string& id = zone->GUID();
    if (zone->IsUnlocked()) {
      // IDs are added and never taken out here, so an object of this class should watch one
      // playthrough: a zone legitimately reset to unsold would be reported.
      _bought.insert(id);
    } else if (_bought.count(id)) {
      return "zone " + id + " was bought and is for sale again";
    }
  }
  return {};
}

std::string FloorInvariants::Queue() {
  Platform::FindObjectsOfType(_slots);
  _holders.clear();
  for (const auto* slot : _slots) {
    if (slot->Free()) continue;
    const auto* guest = dynamic_cast<const GuestPresenter*>(slot->Item());
    // An occupied slot without an item ends here too, as the cast of a null pointer gives null.
    if (!guest) return "a waiting slot holds something that is not a guest";
    if (!guest->IsWaiting()) return "a waiting slot holds a guest that no longer waits";
    _holders.push_back(guest);
  }
  Platform::FindObjectsOfType(_guests);
  for (const GuestPresenter* guest : _guests) {
    // Guests without a model are left out, here and in Guests().
    if (!guest->IsWaiting() || !guest->Model()) continue;
    const auto held = std::count(_holders.begin(), _holders.end(), guest);
    // Both directions are faults: 0 means the guest waits without a place, 2 that it blocks a
    // place for someone else.
    if (held != 1) return "a waiting guest holds " + std::to_string(held) + " waiting slots";
  }
  return {};
}

std::string FloorInvariants::Guests() {
  for (const GuestPresenter* guest : _guests) {  // filled by Queue()
    if (!guest->Model()) continue;
    if (guest->EatenFoodCount() > guest->TargetFoodCount()) return "a guest ate more dishes than it came for";
    // The margin allows for the elapsed time passing the limit slightly before the guest reacts:
    // with a timeout of 10, 10.04 passes and 10.06 is a fault.
    if (guest->IsWaiting() && guest->Patience().Elapsed() > guest->Timeout() + 0.05f) {
      return "a guest still waits after its patience ran out";
    }
  }
  return {};
}

std::string FloorInvariants::Belts() {
  Platform::FindObjectsOfType(_tables);
  for (const auto* table : _tables) {
    if (static_cast<int>(table->FoodPresenters().size()) > table->Capacity()) {
      return "a belt carries more dishes than it has slots";
    }
  }
  return {};
}

// What rides the active belt is the table's dish list, and its storage holds the same item IDs (in its
// own order: a removal takes the first equal ID out).
std::string FloorInvariants::ActiveBelt() {
  const auto* parts = Platform::FindObjectOfType<VelmoraPresenter::TableParts>(true);
  // Having no active table is no fault; there is just nothing to compare.
  if (!parts || !parts->Active()) return {};
  const VelmoraPresenter::TablePresenter& table = *parts->Active();
  const auto& dishes = table.FoodPresenters();
  const auto& ids = table.Foods();
  if (dishes.size() != ids.size()) {
    return "the table lists " + std::to_string(dishes.size()) + " dishes but stores " + std::to_string(ids.size());
  }
  const auto* strip = table.GetComponentInChildren<VelmoraView::TableStripMovement>(true);
  if (!strip) return "the active table has no belt";
  std::size_t bound = 0;
  for (const auto& slot : strip->Items()) bound += slot.IsFree() ? 0 : 1;
  // Equal counts alone prove little, but together with the search below they also expose a slot
  // bound to something that is not a listed dish.
  if (bound != dishes.size()) {
    return "the belt has " + std::to_string(bound) + " bound slots for " + std::to_string(dishes.size()) + " dishes";
  }
  _riding.clear();
  for (const auto& dish : dishes) {
    // Must come before the transform and the ID are read, since both go through the dish itself.
    if (!dish.IsLive()) return "the table lists a destroyed dish";
    bool onSlot = false;
    for (const auto& slot : strip->Items()) onSlot = onSlot || slot.Binded() == &dish->transform();
    if (!onSlot) return "a dish of the table rides on no belt slot";
    _riding.push_back(dish->GUID());
  }
  // Sorted as copies, because the table's own order must not change. Repeated IDs count: soup,
  // tea, soup matches soup, soup, tea but not soup, tea, tea.
  _stored.assign(ids.begin(), ids.end());
  std::sort(_riding.begin(), _riding.end());
  std::sort(_stored.begin(), _stored.end());
  if (_riding != _stored) return "the table's storage holds other dishes than the belt carries";
  return {};
}

std::string FloorInvariants::Chairs() {
  Platform::FindObjectsOfType(_chairLists);
  // Cleared once for all lists, so a guest seated in two different lists is found as well.
  _seated.clear();
  for (const auto* list : _chairLists) {
    for (VelmoraPresenter::ChairPresenter* chair : list->ChairPresenters()) {
      const auto* mediator = chair->GetComponent<VelmoraPresenter::EatingMediator>();
      if (!mediator) return "chair " + chair->GUID() + " has no eating flow";
      const GuestPresenter* guest = mediator->Guest();
      // The two sides must agree: a bound chair needs a guest and a free one must have none. The
      // message tells which way it failed.
      if (chair->IsBinded() != (guest != nullptr)) {
        return "chair " + chair->GUID() + (guest ? " is free while a guest eats there" : " is bound with nobody eating");
      }
      if (!guest) continue;
      if (std::count(_seated.begin(), _seated.end(), guest)) return "a guest sits on two chairs";
      _seated.push_back(guest);
    }
  }
  return {};
}

}  // namespace VelmoraProof
