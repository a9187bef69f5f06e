/*
 * Plays the game through simulated touches: at a frame end it reads the scene, chooses one action
 * and presses, and the following frame end releases the press. Think tries the possible actions in
 * order of priority, and they reach the input through Press. At the Person pace Think first runs
 * dry to learn whether there is anything to react to, then for real after a reaction delay. Object
 * lists are queried anew before use, while plans such as _upgradesToBuy and _wantsNextLevel carry
 * over from one press to later ones.
 */
#include "bot/Bot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "buyzone/BuyZonePresenter.h"
#include "presenter/HostPresenter.h"
#include "presenter/UnlockableHostPresenter.h"
#include "currency/CurrencyPresenter.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"
#include "presenter/ArrowTutorialView.h"
#include "presenter/ChairPresenter.h"
#include "presenter/ChairPresenterList.h"
#include "presenter/ChefPresenter.h"
#include "presenter/ChefUpgradeTutorialView.h"
#include "presenter/GuestDistributor.h"
#include "presenter/GuestPayer.h"
#include "presenter/GuestPresenter.h"
#include "presenter/GuestTimeout.h"
#include "levels/BootScene.h"
#include "levels/LevelInventory.h"
#include "levels/LevelItemView.h"
#include "levels/SelectLevelsCanvas.h"
#include "view/ChefTutorialCanvas.h"
#include "view/EventButton.h"
#include "view/ChefUpgradeCanvas.h"
#include "view/VipCanvas.h"

namespace VelmoraApp {
namespace {

using VelmoraBuyZone::BuyZonePresenter;
using VelmoraPresenter::ChairPresenter;
using VelmoraPresenter::ChefPresenter;
using VelmoraPresenter::GuestPresenter;

// How far (floor units) a tutorial arrow may stand from the thing it points at.
constexpr float ArrowReach = 3.0f;

// Height is ignored: points at (0, 5, 0) and (3, 0, 4) are 5 apart.
float FloorDistance(Platform::Vector3 a, Platform::Vector3 b) { return glm::length(Platform::Vector2(a.x - b.x, a.z - b.z)); }

bool IsVip(const GuestPresenter& guest) { return guest.GetComponentInChildren<VelmoraView::VipCanvas>(true) != nullptr; }

// A guest without a payer component counts as paying the plain rate of 1.
int PayRate(const GuestPresenter& guest) {
  const auto* payer = guest.GetComponentInChildren<VelmoraPresenter::GuestPayer>(true);
  return payer ? payer->PayRate() : 1;
}

float PatienceLeft(const GuestPresenter& guest) { return guest.Timeout() - guest.Patience().Elapsed(); }

// True when guest a should be seated before guest b.
bool Before(const GuestPresenter& a, const GuestPresenter& b) {
  // Each criterion decides only when the ones before it tie. Of two ordinary guests with rates 2
  // and 1, the first goes ahead even if the second is about to run out of patience. A full tie
  // gives false both ways, so the guest found first keeps its place in SeatGuests.
  const bool vipA = IsVip(a), vipB = IsVip(b);
  if (vipA != vipB) return vipA;
  const int rateA = PayRate(a), rateB = PayRate(b);
  if (rateA != rateB) return rateA > rateB;
  return PatienceLeft(a) < PatienceLeft(b);
}

bool Usable(const GuestPresenter* guest) {
  // The order matters: null and destroyed guests are ruled out before the other members are asked.
  return guest && !guest->Destroyed() && guest->isActiveAndEnabled() && guest->IsWaiting() && guest->Model();
}

}  // namespace

Bot::Bot(Pace pace, std::uint32_t seed) : _pace(pace), _random(seed ^ 0x9E3779B9u) {}

void Bot::OnFrame(Platform::FramePhase phase) {
  if (phase != Platform::FramePhase::FrameEnd) return;
  // The release comes before the _playing test, so a touch still held when play stops is let go.
  // The settle frames then give the game time to answer before the next decision.
  if (_holding) {
    Platform::Input::EndTouch();
    _holding = false;
    _settle = SettleFrames;
    return;
  }
  if (!_playing) return;
  if (_settle > 0) {
    --_settle;
    return;
  }
  if (_pace == Pace::Person) {
    PlayAsPerson();
    return;
  }
  // Think returns nothing, so a changed tap count is how the caller learns that it pressed.
  const int taps = _taps;
  Think();
  // Nothing to do: look again a moment later, as a player glances at the floor.
  if (_taps == taps) _settle = IdleFrames;
}

// The standard does not fix the distribution's algorithm, so the same seed may give other draws
// with another standard library.
double Bot::Draw(double low, double high) { return std::uniform_real_distribution<double>(low, high)(_random); }

void Bot::PlayAsPerson() {
  const double now = Platform::Time::timeAsDouble();
  // A negative value means no session has begun yet; the first look starts one.
  if (_sessionEnd < 0.0) _sessionEnd = now + Draw(SessionMin, SessionMax);
  if (now >= _sessionEnd) {
    TakeBreak(now);
    return;
  }
  if (now < _nextLook) return;
  if (_reacting) {
    // The reaction is over: decide again on what the floor shows now, and tap.
    _reacting = false;
    const int taps = _taps;
    // The floor may have changed during the reaction, so this can end without a tap; the bot then
    // waits a full look interval again.
    Think();
    // After a tap the next look follows as soon as the game has answered it.
    _nextLook = _taps != taps ? now : now + Draw(LookMin, LookMax);
    return;
  }
  if (WouldAct()) {
    _reacting = true;
    _nextLook = now + Draw(ReactionMin, ReactionMax);
  } else {
    _nextLook = now + Draw(LookMin, LookMax);
  }
}

bool Bot::WouldAct() {
  // Think alters its plans even when nothing is pressed, so these are put back after the dry run.
  // Otherwise a dry VisitChef would set _lastChefVisit to now, which blocks the real visit, and
  // would move _chefTurn on, which skips a chef.
  const Memory kept{_upgradesToBuy, _lastChefVisit, _wantsNextLevel, _chefTurn, _saveForTutorial};
  _dryRun = true;
  _wouldPress = false;
  Think();
  _dryRun = false;
  _upgradesToBuy = kept.upgradesToBuy;
  _lastChefVisit = kept.lastChefVisit;
  _wantsNextLevel = kept.wantsNextLevel;
  _chefTurn = kept.chefTurn;
  _saveForTutorial = kept.saveForTutorial;
  return _wouldPress;
}

void Bot::TakeBreak(double now) {
  // The game goes to the background and comes back; no game time passes while it is away.
  Platform::Engine::SetFocus(false);
  Platform::Engine::SetFocus(true);
  ++_breaks;
  // A reaction begun before the break is forgotten; the bot must notice its reason anew.
  _reacting = false;
  _sessionEnd = now + Draw(SessionMin, SessionMax);
  _nextLook = now + Draw(ReactionMin, ReactionMax);  // a fresh look at the floor first
  if (_trace) std::fprintf(stderr, "bot %8.2f s  break %d\n", now, _breaks);
}

// Plans made for the old level must not act on the next one: a leftover _wantsNextLevel would make
// the bot move on the next time the level screen opens.
void Bot::OnSceneUnloaded() {
  _upgradesToBuy = 0;
  _wantsNextLevel = false;
  _zoneAffordableSince = -1.0;
  _tutorialChair = Platform::Ref<ChairPresenter>();
  _saveForTutorial = false;
}

void Bot::Think() {
  // A headless run lays the interface out only when someone looks at it: the bot, now.
  if (!Platform::UiLayout::frameLayout()) Platform::UiLayout::Refresh();
  // An open screen takes the whole turn, even if none of its buttons could be pressed.
  if (OnLevelScreen() || OnUpgradeScreen()) return;
  ReadTutorial();
  // These stand ahead of seating because a steady stream of guests would otherwise keep the
  // purchases from getting a turn. The tutorial has been read by now, as seating and
  // FollowTutorial depend on it.
  if (BuyHost() || (ZoneLongAffordable() && BuyZone())) return;
  // The chain stops at the first action that presses, so one Think makes at most one press. The
  // chef comes last and gets coins only when nothing else wanted a touch.
  if (SeatGuests() || FollowTutorial() || BuyZone() || GoToNextRestaurant()) return;
  VisitChef();
}

namespace {
const char* IntentName(Bot::Intent intent) {
  static const char* names[] = {"none", "seat", "select", "zone", "chef", "upgrade", "close-upgrade", "open-levels",
                                "buy-level", "enter-level", "close-levels"};
  // The enum value is the index, so a new Intent needs its name at the matching place in the list.
  return names[static_cast<int>(intent)];
}
}  // namespace

void Bot::Press(Platform::Vector2 point, Intent intent) {
  // The touch helpers still report success, so a dry Think stops at the same action as a real one,
  // but no touch, log line or tap count results.
  if (_dryRun) {
    _wouldPress = true;
    return;
  }
  if (_trace) {
    std::fprintf(stderr, "bot %8.2f s  %-13s at %6.1f %6.1f  coins %s\n", Platform::Time::timeAsDouble(), IntentName(intent),
                 point.x, point.y, Coins().ToString().c_str());
  }
  Platform::Input::BeginTouch(point);
  _holding = true;
  _lastIntent = intent;
  ++_taps;
}

bool Bot::TouchWorld(const Platform::GameObject& target, Intent intent) {
  // No point means the target cannot be touched now. The caller gets false and may try something
  // else.
  const std::optional<Platform::Vector2> point = _targets.WorldPoint(target, &ScreenTargets::ActsOnTouch);
  if (!point) return false;
  Press(*point, intent);
  return true;
}

bool Bot::TouchButton(const Platform::Button* button, Intent intent) {
  if (!button) return false;
  const std::optional<Platform::Vector2> point = _targets.ButtonPoint(*button);
  if (!point) return false;
  Press(*point, intent);
  return true;
}

// Without an active wallet the balance reads as 0, so nothing with a price above that is
// attempted.
Platform::BigInteger Bot::Coins() const {
  const auto* wallet = Platform::FindObjectOfType<VelmoraCurrency::CurrencyPresenter>();
  return wallet ? wallet->Model().Value() : Platform::BigInteger(0);
}

bool Bot::OnLevelScreen() {
  auto* screen = Platform::FindObjectOfType<VelmoraLevels::SelectLevelsCanvas>();
  if (!screen) return false;
  const auto& rows = screen->Views();
  // If no row is the open scene this stays -1, and current + 1 is then the first row.
  int current = -1;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    if (rows[i] && rows[i]->IsOpenScene()) current = i;
  }
  if (_wantsNextLevel && current + 1 < static_cast<int>(rows.size()) && rows[current + 1]) {
    const VelmoraLevels::View::LevelItemView* next = rows[current + 1];
    // Entering is tried before buying. After a purchase _wantsNextLevel stays set, so a later look
    // at this screen can enter the restaurant just bought.
    if (TouchButton(next->SelectButton(), Intent::EnterLevel)) return true;
    if (TouchButton(next->UnlockButton(), Intent::BuyLevel)) return true;
  }
  // Neither button could be touched: the wish is dropped and the screen closed, so the bot does
  // not wait here for good.
  _wantsNextLevel = false;
  TouchButton(screen->CloseButton(), Intent::CloseLevels);
  return true;  // nothing else can be touched while the screen is open
}

bool Bot::OnUpgradeScreen() {
  auto* screen = Platform::FindObjectOfType<VelmoraView::ChefUpgradeCanvas>();
  if (!screen) return false;
  std::vector<Platform::Button*>& buttons = _buttons;
  screen->gameObject().GetComponentsInChildren(buttons);
  // Only the rows' purchase buttons buy; a LOCKED sign only explains itself.
  buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                               [screen](const Platform::Button* b) {
                                 // The close button also passes this filter, which is why the
                                 // loops below leave it out by comparison.
                                 return b != screen->CloseButton() && !dynamic_cast<const VelmoraView::EventButton*>(b);
                               }),
                buttons.end());
  // The tutorial's highlight sits on the button it wants pressed.
  if (const auto* overlay = Platform::FindObjectOfType<VelmoraView::ChefTutorialCanvas>()) {
    if (const Platform::RectTransform* content = overlay->Content(); content && content->isLaidOut()) {
      // The button whose rectangle holds the highlight's centre is taken as the one meant. Such a
      // press does not use up _upgradesToBuy.
      const Platform::Vector2 spot = content->canvasRect().center();
      for (const Platform::Button* b : buttons) {
        const auto* rect = b->GetComponent<Platform::RectTransform>();
        if (b != screen->CloseButton() && rect && rect->isLaidOut() && rect->canvasRect().Contains(spot) &&
            TouchButton(b, Intent::Upgrade)) {
          return true;
        }
      }
    }
  }
  // VisitChef sets this budget to 1, so an ordinary visit buys one upgrade, and the next look at
  // the screen closes it.
  if (_upgradesToBuy > 0) {
    for (const Platform::Button* b : buttons) {
      if (b != screen->CloseButton() && TouchButton(b, Intent::Upgrade)) {
        --_upgradesToBuy;
        return true;
      }
    }
  }
  // An upgrade that could not be bought is not carried over to the next visit.
  _upgradesToBuy = 0;
  TouchButton(screen->CloseButton(), Intent::CloseUpgrade);
  return true;
}

void Bot::ReadTutorial() {
  // All three targets are found anew at each look, so a target whose arrow has gone is not
  // followed any longer.
  _tutorialChair = Platform::Ref<ChairPresenter>();
  _tutorialZone = Platform::Ref<BuyZonePresenter>();
  _tutorialChef = Platform::Ref<ChefPresenter>();
  Platform::FindObjectsOfType(_arrows);
  for (const auto* view : _arrows) {
    const Platform::GameObject* arrow = view->Arrow();
    if (!arrow) continue;
    const Platform::Vector3 at = arrow->transform().position();
    Platform::FindObjectsOfType(_zones);
    // Starting at the reach makes it the upper limit as well: of zones 2.5, 1.0 and 3.4 units
    // away, the one at 1.0 is taken and the one at 3.4 could never be.
    float best = ArrowReach;
    for (BuyZonePresenter* zone : _zones) {
      const float d = FloorDistance(zone->transform().position(), at);
      if (!zone->IsUnlocked() && d <= best) {
        best = d;
        _tutorialZone = Platform::Ref<BuyZonePresenter>(zone);
      }
    }
    Platform::FindObjectsOfType(_allChairs);
    // Chairs get the full reach again, so one arrow may yield both a zone and a chair. With
    // several arrows a later match replaces an earlier one.
    best = ArrowReach;
    for (ChairPresenter* chair : _allChairs) {
      const float d = FloorDistance(chair->transform().position(), at);
      if (chair->HasModel() && !chair->IsBinded() && d <= best) {
        best = d;
        _tutorialChair = Platform::Ref<ChairPresenter>(chair);
      }
    }
  }
  Platform::FindObjectsOfType(_chefViews);
  for (const auto* view : _chefViews) {
    if (view->Arrow() && view->Chef()) _tutorialChef = Platform::Ref<ChefPresenter>(view->Chef());
  }
}

bool Bot::Accepts(const GuestPresenter& guest, const ChairPresenter& chair) {
  const auto& group = guest.RequiredChairs();
  // A guest without a required group takes any chair; an empty group would match none.
  return !group || std::find(group->begin(), group->end(), chair.GUID()) != group->end();
}

ChairPresenter* Bot::ChairFor(const GuestPresenter& guest) {
  // The tutorial's chair goes ahead of the newest one. ReadTutorial found it free earlier in the
  // same look.
  if (ChairPresenter* chair = _tutorialChair.Get(); chair && Accepts(guest, *chair)) return chair;
  // _chairs must have been filled by CollectChairs beforehand; its order decides which chair is
  // chosen.
  for (ChairPresenter* chair : _chairs) {
    if (chair->isActiveAndEnabled() && chair->HasModel() && !chair->IsBinded() && Accepts(guest, *chair)) return chair;
  }
  return nullptr;
}

void Bot::CollectChairs() {
  // Newest chair first: the tutorial asks for a guest on the chair just bought, and a player looks
  // at what they just bought.
  _chairs.clear();
  Platform::FindObjectsOfType(_chairLists);
  for (const auto* list : _chairLists) {
    const auto& chairs = list->ChairPresenters();
    // Walking backwards gives newest first as long as the lists append new chairs at their end.
    for (auto it = chairs.rbegin(); it != chairs.rend(); ++it) {
      if (*it && !(*it)->IsDestroyed()) _chairs.push_back(*it);
    }
  }
}

bool Bot::SeatGuests() {
  const auto* distributor = Platform::FindObjectOfType<VelmoraPresenter::GuestDistributor>();
  if (!distributor) return false;
  CollectChairs();
  Platform::FindObjectsOfType(_guests);
  GuestPresenter* selected = distributor->SelectedPresenter();
  if (!Usable(selected)) selected = nullptr;
  if (selected) {
    // Seating takes two presses: one selects the guest and a later one touches the chair. If the
    // chair cannot be reached, the code goes on to look for another guest.
    if (ChairPresenter* chair = ChairFor(*selected); chair && TouchWorld(chair->gameObject(), Intent::Seat)) return true;
  }
  GuestPresenter* best = nullptr;      // the best guest that has a chair to go to
  GuestPresenter* anyGuest = nullptr;  // the best guest at all
  for (GuestPresenter* guest : _guests) {
    if (!Usable(guest) || guest == selected) continue;
    if (!anyGuest || Before(*guest, *anyGuest)) anyGuest = guest;
    // Kept apart from anyGuest so that a guest without a chair does not hold up the rest: if a VIP
    // has no free chair but an ordinary guest has one, the ordinary guest is selected.
    if (ChairFor(*guest) && (!best || Before(*guest, *best))) best = guest;
  }
  if (best && TouchWorld(best->gameObject(), Intent::Select)) return true;
  // Nothing to seat yet: have the next guest ready (the tutorial's first step asks exactly this).
  if (!selected && anyGuest && TouchWorld(anyGuest->gameObject(), Intent::Select)) return true;
  return false;
}

bool Bot::FollowTutorial() {
  if (BuyZonePresenter* zone = _tutorialZone.Get()) {
    if (zone->Cost() <= Coins() && TouchWorld(zone->gameObject(), Intent::Zone)) return true;
    // Also reached when the coins suffice but the zone cannot be touched. Returning false lets the
    // look go on, while BuyZone and VisitChef hold back because of this flag.
    _saveForTutorial = true;  // keep the coins for the zone the tutorial points at
    return false;
  }
  // The flag lasts between looks, since Think may ask BuyZone before it gets here. It is lifted
  // once no arrow points at a zone.
  _saveForTutorial = false;
  if (ChefPresenter* chef = _tutorialChef.Get()) {
    _upgradesToBuy = 0;  // the screen's highlight says what to press
    if (TouchWorld(chef->gameObject(), Intent::Chef)) return true;
  }
  return false;
}

bool Bot::BuyZone() {
  if (_saveForTutorial) return false;
  Platform::FindObjectsOfType(_zones);
  // Cheapest first makes the break below correct. With 60 coins and prices 30, 80 and 50, it tries
  // 30, then 50 if 30 cannot be touched, and stops at 80.
  std::sort(_zones.begin(), _zones.end(), [](const BuyZonePresenter* a, const BuyZonePresenter* b) { return a->Cost() < b->Cost(); });
  const Platform::BigInteger coins = Coins();
  for (const BuyZonePresenter* zone : _zones) {
    if (zone->IsUnlocked() || !zone->isActiveAndEnabled()) continue;
    if (coins < zone->Cost()) break;
    if (TouchWorld(zone->gameObject(), Intent::Zone)) return true;
  }
  return false;
}

bool Bot::ZoneLongAffordable() {
  Platform::FindObjectsOfType(_zones);
  const Platform::BigInteger coins = Coins();
  const bool affordable = std::any_of(_zones.begin(), _zones.end(), [&coins](const BuyZonePresenter* zone) {
    return !zone->IsUnlocked() && zone->isActiveAndEnabled() && zone->Cost() <= coins;
  });
  const double now = Platform::Time::timeAsDouble();
  if (!affordable) {
    // One look without an affordable zone restarts the count.
    _zoneAffordableSince = -1.0;
    return false;
  }
  // The time runs for the zones as a group, not for each: buying one while another stays
  // affordable does not reset it here. First noticed at 20 s, the answer is true from 20 s plus
  // ZoneNoticeSeconds on, and then a full wait must pass again.
  if (_zoneAffordableSince < 0.0) _zoneAffordableSince = now;
  if (now - _zoneAffordableSince < ZoneNoticeSeconds) return false;
  // Once per notice: a zone the touch does not reach (a guest standing on its pad) must not keep the
  // player from seating.
  _zoneAffordableSince = now;
  return true;
}

bool Bot::BuyHost() {
  Platform::FindObjectsOfType(_zones);
  for (const BuyZonePresenter* zone : _zones) {
    if (zone->IsUnlocked() || !zone->isActiveAndEnabled() || !zone->GetComponent<VelmoraPresenter::UnlockableHostPresenter>()) continue;
    // The first host zone on offer settles the answer; if it is too dear or out of reach, no other
    // is tried.
    return zone->Cost() <= Coins() && TouchWorld(zone->gameObject(), Intent::Zone);
  }
  return false;
}

bool Bot::AllZonesBought() const {
  // Inactive zones are included, so groups not yet shown keep the restaurant unfinished.
  Platform::FindObjectsOfType(_zones, true);
  for (const BuyZonePresenter* zone : _zones) {
    if (!zone->IsUnlocked()) return false;
  }
  // No zones at all means there is nothing to judge by, not that the level is complete.
  return !_zones.empty();
}

bool Bot::NextRestaurantReachable() const {
  const auto levels = VelmoraLevels::BootScene::Levels();
  const auto& data = levels->Data();
  const std::string& open = Platform::SceneManager::ActiveScenePath();
  for (std::size_t i = 0; i + 1 < data.size(); ++i) {
    if (data[i].GetSceneReference().ScenePath() != open) continue;
    const VelmoraLevels::Data::LevelData& next = data[i + 1];
    VelmoraLevels::LevelInventory inventory;
    inventory.Load();
    // A restaurant already owned can be entered whatever the balance.
    return inventory.Contains(next.ID()) || next.Price() <= Coins();
  }
  return false;  // the last restaurant, or one the database does not list
}

bool Bot::GoToNextRestaurant() {
  // Both conditions are tested before the screen is opened, so the bot does not open it with
  // nowhere to go.
  if (!AllZonesBought() || !NextRestaurantReachable()) return false;
  Platform::Button* open = FindOpenLevelsButton();
  if (!open || !TouchButton(open, Intent::OpenLevels)) return false;
  // Set only once the press is made; OnLevelScreen reads it at a later look to enter or buy the
  // next row.
  _wantsNextLevel = true;
  return true;
}

bool Bot::VisitChef() {
  if (_saveForTutorial || Platform::Time::timeAsDouble() - _lastChefVisit < ChefVisitInterval) return false;
  Platform::FindObjectsOfType(_chefs);
  Platform::FindObjectsOfType(_hosts);
  _upgradable.clear();
  // Chefs and hosts share one round, chefs first, so hosts get their turn through the same
  // counter.
  for (const ChefPresenter* chef : _chefs) _upgradable.push_back(&chef->gameObject());
  for (const VelmoraPresenter::HostPresenter* host : _hosts) _upgradable.push_back(&host->gameObject());
  if (_upgradable.empty()) return false;
  // The time is noted before the touch, so a target out of reach also costs a full interval
  // instead of being retried at every look.
  _lastChefVisit = Platform::Time::timeAsDouble();
  // The counter moves on even if the touch then fails, so the next visit tries another target.
  // With three targets, turn 4 picks index 1.
  const Platform::GameObject* visited = _upgradable[static_cast<std::size_t>(_chefTurn++) % _upgradable.size()];
  if (!TouchWorld(*visited, Intent::Chef)) return false;
  _upgradesToBuy = 1;
  return true;
}

}  // namespace VelmoraApp
namespace VelmoraApp {

Platform::Button* Bot::FindOpenLevelsButton() {
  // The level scene names its button that opens the level selection screen "OpenLevels".
  std::vector<Platform::Button*> buttons;
  Platform::FindObjectsOfType(buttons);
  for (Platform::Button* button : buttons) {
    // The name is the only link to the scene. If no active button bears it, the result is null and
    // GoToNextRestaurant gives up, leaving the bot in the current restaurant.
    if (button->gameObject().Name() == OpenLevelsButtonName) return button;
  }
  return nullptr;
}

}  // namespace VelmoraApp
