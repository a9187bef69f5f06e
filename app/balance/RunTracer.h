#pragma once
// RunTracer: writes what a run looks like over time to a JSON-lines file, for the balancing report.
// It only reads the floor, like the run report; it never changes the game.
//
// Every SampleSeconds of game time (and once more when the run stops), one sample:
//   {"t":35.0,"level":"content/levels/restaurant1.json","coins":"120","cheapest":"45","served":4,
//    "angry":0,"zones":5,"zones_total":15,"waited":12.5}
// "cheapest" is the lowest price of anything the player could buy right now (a zone on offer, a chef's
// next upgrade as the upgrade screen offers it, the next restaurant), or null when nothing is left.
// "waited" is how long the wallet has held less than every offer: the game seconds since something
// was last affordable (or nothing was left to buy), looked at four times a second.
// When a zone of the open level turns bought, one event:
//   {"t":41.2,"level":"content/levels/restaurant1.json","zone":"r1-zone-chair-e1"}
// Zones already bought when the level opens (always open, or bought in an earlier run) are no events.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/BigInteger.h"
#include "platform/core/Event.h"
#include "platform/core/OutputFile.h"
#include "platform/json/JsonWriter.h"
#include "platform/scene/System.h"

namespace VelmoraBuyZone {
class BuyZonePresenter;
}
namespace VelmoraPresenter {
class ChefPresenter;
}
namespace VelmoraCurrency {
class Currency;
}

namespace VelmoraApp {

class PlayLedger;

class RunTracer final : public Platform::System {
public:
  static constexpr double SampleSeconds = 5.0;
  // Zones and offers are looked at this often (frames): a purchase shows within a quarter of a second.
  static constexpr int ZoneCheckFrames = 15;

  // Writes to `out`. `ledger` counts the guests and must outlive the tracer.
  RunTracer(std::shared_ptr<Platform::OutputFile> out, const PlayLedger& ledger);
  ~RunTracer() override;
  RunTracer(const RunTracer&) = delete;
  RunTracer& operator=(const RunTracer&) = delete;

  void OnFrame(Platform::FramePhase phase) override;
  void OnSceneUnloaded() override;
  void OnQuit() override;

  // The last sample, also written when the run ends between two samples.
  void WriteSample();

private:
  void CheckZones();
  void CheckAffordable();
  void FollowWallet();
  Platform::BigInteger CheapestOnOffer(bool& any);
  void OfferChef(const VelmoraPresenter::ChefPresenter& chef, Platform::BigInteger& best, bool& any) const;
  // The next restaurant's price while it is not owned, read from the store at each sample (the
  // checks in between use the last reading).
  void ReadNextLevel();
  void WriteLine();

  std::shared_ptr<Platform::OutputFile> _out;
  const PlayLedger& _ledger;
  Platform::JsonWriter _writer;
  double _nextSample = 0.0;
  double _lastAffordable = 0.0;
  bool _nextLevelForSale = false;
  Platform::BigInteger _nextLevelPrice;
  // Spending shows that something was affordable, however briefly.
  Platform::Connection _walletChanged;
  const VelmoraCurrency::Currency* _wallet = nullptr;
  Platform::BigInteger _lastCoins;
  double _lastWritten = -1.0;
  int _frame = 0;
  bool _zonesSeen = false;  // the open level's zones have been looked at once
  std::vector<std::string> _bought;  // GUIDs of the open level's bought zones
  std::vector<VelmoraBuyZone::BuyZonePresenter*> _zones;  // reused
  std::vector<VelmoraPresenter::ChefPresenter*> _chefs;   // reused
};

}  // namespace VelmoraApp
