/*
 * Keeps running totals of guests served, guests out of patience and guests seated by a host, by
 * connecting to their events. On every fifteenth frame end it first drops entries whose guest is
 * gone, then scans for newcomers. Unloading a scene lets go of guests and host but keeps the
 * totals, which span the whole run.
 */
#include "balance/PlayLedger.h"

#include <algorithm>

#include "model/Guest.h"
#include "platform/scene/Scene.h"
#include "presenter/GuestPresenter.h"
#include "presenter/GuestTimeout.h"
#include "presenter/HostPresenter.h"

namespace VelmoraApp {

namespace {
// Guests take seconds to walk in; a look four times a second misses none.
constexpr int ScanEveryFrames = 15;
}  // namespace

void PlayLedger::OnFrame(Platform::FramePhase phase) {
  if (phase != Platform::FramePhase::FrameEnd) return;
  if (++_frame % ScanEveryFrames != 0) return;
  DropGone();
  Scan();
}

void PlayLedger::OnSceneUnloaded() {
  _followed.clear();
  _hostSeated.Reset();
  _host = nullptr;
}

bool PlayLedger::IsFollowed(const VelmoraPresenter::GuestPresenter* guest) const {
  for (const Followed& f : _followed) {
    if (f.guest.Get() == guest) return true;
  }
  return false;
}

void PlayLedger::Scan() {
  Platform::FindObjectsOfType<VelmoraPresenter::GuestPresenter>(_found);
  for (VelmoraPresenter::GuestPresenter* guest : _found) {
    if (!guest->Model() || IsFollowed(guest)) continue;  // a guest is followed once it has its appetite
    Follow(*guest);
  }
  // One host is followed at a time; the search resumes only once this reference is empty, as after
  // a scene unload.
  if (_host) return;
  Platform::FindObjectsOfType<VelmoraPresenter::HostPresenter>(_hostsFound);
  if (_hostsFound.empty()) return;
  _host = _hostsFound.front();
  _hostSeated = _host->Seated().Connect([this](VelmoraPresenter::GuestPresenter&, VelmoraPresenter::ChairPresenter&) { ++_seatedByHost; });
}

void PlayLedger::Follow(VelmoraPresenter::GuestPresenter& guest) {
  Followed f;
  f.guest = Platform::Ref<VelmoraPresenter::GuestPresenter>(&guest);
  std::shared_ptr<VelmoraModel::Guest> model = guest.Model();
  // The handler sits in the model's own event, so capturing the shared pointer there would let the
  // model keep itself alive.
  VelmoraModel::Guest* raw = model.get();
  f.ate = model->Eated().Connect([this, raw](const std::string&) {
    // Equality counts a guest once: with a target of 3, an event at 2 or 4 eaten adds nothing.
    if (raw->EatenCount() == raw->TargetFoodCount) ++_served;
  });
  f.gaveUp = guest.Patience().Completed().Connect([this] { ++_angry; });
  _followed.push_back(std::move(f));
}

void PlayLedger::DropGone() {
  _followed.erase(std::remove_if(_followed.begin(), _followed.end(), [](const Followed& f) { return !f.guest; }),
                  _followed.end());
}

}  // namespace VelmoraApp
