/*
 * Records a running game as JSON lines: a periodic sample, and one line for each zone newly found
 * bought. OnFrame drives both at frame ends, with a check every ZoneCheckFrames frames and a
 * sample once game time reaches _nextSample. The checks keep _lastAffordable up to date, from
 * which the sample works out its waiting time; the sample in turn refreshes the next restaurant's
 * price, which the checks reuse. The wallet pointer, its subscription and the list of bought zones
 * belong to one level and are dropped when its scene unloads.
 */
#include "balance/RunTracer.h"

#include <algorithm>
#include <utility>

#include "balance/PlayLedger.h"
#include "buyzone/BuyZonePresenter.h"
#include "currency/Currency.h"
#include "currency/CurrencyPresenter.h"
#include "levels/BootScene.h"
#include "levels/LevelInventory.h"
#include "levels/LevelsDataBase.h"
#include "model/Recipes.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "presenter/ChefPresenter.h"
#include "presenter/CookingTimePresenter.h"

namespace VelmoraApp {

using Platform::BigInteger;

RunTracer::RunTracer(std::shared_ptr<Platform::OutputFile> out, const PlayLedger& ledger)
    : _out(std::move(out)), _ledger(ledger) {}

RunTracer::~RunTracer() = default;

void RunTracer::OnFrame(Platform::FramePhase phase) {
  if (phase != Platform::FramePhase::FrameEnd || !_out) return;
  // The checks run before the sample, so on a frame that does both the sample uses a fresh
  // _lastAffordable.
  if (++_frame % ZoneCheckFrames == 0) {
    CheckZones();
    CheckAffordable();
  }
  // The small tolerance keeps a clock that has summed up to just under 5.0 from delaying the
  // sample by a frame. Slots that were passed over are skipped: at 12 s with _nextSample at 5, one
  // sample is written and the next is due at 15.
  if (Platform::Time::timeAsDouble() + 1e-9 >= _nextSample) {
    WriteSample();
    while (_nextSample <= Platform::Time::timeAsDouble() + 1e-9) _nextSample += SampleSeconds;
  }
}

void RunTracer::OnSceneUnloaded() {
  // The handler dereferences _wallet, so it is disconnected before the pointer is cleared.
  _walletChanged.Reset();
  _wallet = nullptr;
  _bought.clear();
  // Waiting in the old level does not count towards the next one.
  _lastAffordable = Platform::Time::timeAsDouble();
  _zonesSeen = false;
}

void RunTracer::OnQuit() {
  // A sample already written at this very moment is not repeated. _lastWritten starts at -1, so a
  // run that ends at time 0 still gets one.
  if (_out && Platform::Time::timeAsDouble() > _lastWritten) WriteSample();
}

void RunTracer::CheckZones() {
  Platform::FindObjectsOfType(_zones, true);
  if (_zones.empty()) return;  // the boot scene, or a level still loading
  // The first look at a level only fills _bought, as a baseline; later looks report what is not
  // yet in it.
  const bool first = !_zonesSeen;
  _zonesSeen = true;
  for (const VelmoraBuyZone::BuyZonePresenter* zone : _zones) {
    if (!zone->IsUnlocked() || std::find(_bought.begin(), _bought.end(), zone->GUID()) != _bought.end()) continue;
    _bought.push_back(zone->GUID());
    if (first) continue;
    _writer.Clear();
    _writer.BeginObject();
    _writer.Key("t");
    _writer.Double(Platform::Time::timeAsDouble());
    _writer.Key("level");
    _writer.String(Platform::SceneManager::ActiveScenePath());
    _writer.Key("zone");
    _writer.String(zone->GUID());
    _writer.EndObject();
    WriteLine();
  }
}

void RunTracer::OfferChef(const VelmoraPresenter::ChefPresenter& chef, BigInteger& best, bool& any) const {
  // `any` tells whether `best` holds a price yet; without it the initial value would be compared
  // as if it were an offer.
  auto offer = [&](const BigInteger& price) {
    if (!any || price < best) best = price;
    any = true;
  };
  const auto time = chef.CookingTime().Time();
  if (time && !time->MaxLevelReached()) offer(chef.CookingTime().GetPrice(time->CurrentLevel() + 1));
  // The upgrade screen opens the recipes one after another: a row is offered once the one before it
  // is fully upgraded.
  for (const auto& item : chef.Recipes().AllItems()) {
    const auto& cost = item->UpgradableCost();
    if (!item->IsUnlocked()) {
      // Example: with the first recipe at its maximum and the second locked, only the second's
      // unlock price is offered and the third is not looked at.
      offer(chef.GetUnlockPrice(item->ItemID()));
      return;
    }
    if (!cost.MaxLevelReached()) {
      // The price list is indexed by the level to be reached: a recipe at level 2 reads entry 3.
      // The maximum is ruled out first, so there is a next level.
      offer(chef.GetUpgradePrices(item->ItemID())[static_cast<std::size_t>(cost.CurrentLevel() + 1)]);
      return;
    }
  }
}

void RunTracer::ReadNextLevel() {
  _nextLevelForSale = false;
  const auto levels = VelmoraLevels::BootScene::Levels();
  if (!levels) return;
  const auto& data = levels->Data();
  const std::string& open = Platform::SceneManager::ActiveScenePath();
  // Stopping one short keeps data[i + 1] valid. For the last restaurant, or one not in the list,
  // nothing is for sale.
  for (std::size_t i = 0; i + 1 < data.size(); ++i) {
    if (data[i].GetSceneReference().ScenePath() != open) continue;
    VelmoraLevels::LevelInventory inventory;
    inventory.Load();
    _nextLevelForSale = !inventory.Contains(data[i + 1].ID());
    _nextLevelPrice = data[i + 1].Price();
    return;
  }
}

void RunTracer::FollowWallet() {
  if (_wallet) return;
  auto* presenter = Platform::FindObjectOfType<VelmoraCurrency::CurrencyPresenter>(true);
  if (!presenter) return;
  VelmoraCurrency::Currency& wallet = presenter->Model();
  _wallet = &wallet;
  // The baseline is taken before connecting, so the first change is compared with the real
  // balance.
  _lastCoins = wallet.Value();
  _walletChanged = wallet.ValueChanged().Connect([this] {
    // A check alone would miss this: coins that rise to 100 and are spent on a zone for 100
    // between two checks show up only as 0.
    if (_wallet->Value() < _lastCoins) _lastAffordable = Platform::Time::timeAsDouble();
    _lastCoins = _wallet->Value();
  });
}

void RunTracer::CheckAffordable() {
  FollowWallet();
  const auto* wallet = Platform::FindObjectOfType<VelmoraCurrency::CurrencyPresenter>(true);
  if (!wallet) return;
  bool any = false;
  const BigInteger cheapest = CheapestOnOffer(any);
  if (!any || wallet->Model().Value() >= cheapest) _lastAffordable = Platform::Time::timeAsDouble();
}

BigInteger RunTracer::CheapestOnOffer(bool& any) {
  any = false;
  BigInteger best;
  // This refills the list CheckZones used, now without inactive zones.
  Platform::FindObjectsOfType(_zones);  // zones of groups not yet shown are inactive: not on offer
  for (const VelmoraBuyZone::BuyZonePresenter* zone : _zones) {
    if (zone->IsUnlocked() || !zone->isActiveAndEnabled()) continue;
    if (!any || zone->Cost() < best) best = zone->Cost();
    any = true;
  }
  Platform::FindObjectsOfType(_chefs);
  for (const VelmoraPresenter::ChefPresenter* chef : _chefs) OfferChef(*chef, best, any);
  if (_nextLevelForSale && (!any || _nextLevelPrice < best)) {
    best = _nextLevelPrice;
    any = true;
  }
  return best;
}

void RunTracer::WriteSample() {
  if (!_out) return;
  // Must come before CheapestOnOffer, which compares the price read here.
  ReadNextLevel();
  // A separate list, because CheapestOnOffer refills _zones while the total is still needed below.
  std::vector<VelmoraBuyZone::BuyZonePresenter*> all;
  Platform::FindObjectsOfType(all, true);
  int bought = 0;
  for (const auto* zone : all) bought += zone->IsUnlocked() ? 1 : 0;
  const auto* wallet = Platform::FindObjectOfType<VelmoraCurrency::CurrencyPresenter>(true);
  bool any = false;
  const BigInteger cheapest = CheapestOnOffer(any);

  _writer.Clear();
  _writer.BeginObject();
  _writer.Key("t");
  _writer.Double(Platform::Time::timeAsDouble());
  _writer.Key("level");
  _writer.String(Platform::SceneManager::ActiveScenePath());
  _writer.Key("coins");
  _writer.String(wallet ? wallet->Model().Value().ToString() : std::string("0"));
  _writer.Key("cheapest");
  if (any) {
    _writer.String(cheapest.ToString());
  } else {
    _writer.Null();
  }
  _writer.Key("served");
  _writer.Int(_ledger.guestsServed());
  _writer.Key("angry");
  _writer.Int(_ledger.guestsAngry());
  _writer.Key("zones");
  _writer.Int(bought);
  _writer.Key("zones_total");
  _writer.Int(static_cast<long long>(all.size()));
  _writer.Key("waited");
  // Example: last affordable at 22.5 s and sampled at 35 s gives 12.5. It is 0 as soon as the
  // coins cover the cheapest offer.
  _writer.Double(any && wallet && wallet->Model().Value() < cheapest ? Platform::Time::timeAsDouble() - _lastAffordable : 0.0);
  _writer.EndObject();
  WriteLine();
  _lastWritten = Platform::Time::timeAsDouble();
}

void RunTracer::WriteLine() {
  _out->WriteLine(_writer.Text());
}

}  // namespace VelmoraApp
