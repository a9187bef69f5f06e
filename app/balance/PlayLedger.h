#pragma once
// PlayLedger: counts what happened to the guests of a run — served (ate every dish it came for) and
// angry (ran out of patience) — by listening to each guest it finds on the floor, and the guests a
// host seated, by listening to the host. It only listens; it never changes the game.
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/System.h"

namespace VelmoraPresenter {
class GuestPresenter;
class HostPresenter;
}

namespace VelmoraApp {

class PlayLedger final : public Platform::System {
public:
  void OnFrame(Platform::FramePhase phase) override;
  void OnSceneUnloaded() override;

  int guestsServed() const { return _served; }
  int guestsAngry() const { return _angry; }
  int guestsSeatedByHost() const { return _seatedByHost; }

  // Looks for guests not yet followed (also called by OnFrame every few frames).
  void Scan();

private:
  struct Followed {
    Platform::Ref<VelmoraPresenter::GuestPresenter> guest;
    Platform::Connection ate;
    Platform::Connection gaveUp;
  };
  bool IsFollowed(const VelmoraPresenter::GuestPresenter* guest) const;
  void Follow(VelmoraPresenter::GuestPresenter& guest);
  void DropGone();

  std::vector<Followed> _followed;
  std::vector<VelmoraPresenter::GuestPresenter*> _found;  // reused by Scan
  std::vector<VelmoraPresenter::HostPresenter*> _hostsFound;
  Platform::Ref<VelmoraPresenter::HostPresenter> _host;
  Platform::Connection _hostSeated;
  int _seatedByHost = 0;
  int _served = 0;
  int _angry = 0;
  int _frame = 0;
};

}  // namespace VelmoraApp
