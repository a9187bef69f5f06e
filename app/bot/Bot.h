#pragma once
// Bot: a built-in player for the headless game and for watching in the window. It reads the floor to
// decide, the way a player looks at the screen, and acts only by touching the screen: it works out
// where an object or a button is shown and delivers a touch there through the engine's input (down on
// one frame, up on the next). It never calls game code to act.
//
// What it does, most urgent first:
//   - on the level selection screen: enter the next restaurant once bought, buy it when affordable,
//     else close the screen;
//   - on a chef's upgrade screen: press the button the tutorial highlights, else one affordable
//     upgrade, then close;
//   - buy the host the moment it is on offer and affordable: it takes the seating over;
//   - buy a zone that has been affordable for ZoneNoticeSeconds: a player busy seating still notices
//     a price sign that can be paid, so a floor that never runs out of guests is no reason never
//     to buy again;
//   - seat guests: a selected guest goes to a free chair it accepts; otherwise it selects the best
//     waiting guest that has such a chair — VIPs first, then higher pay rates, then the least patience
//     left;
//   - follow the tutorial's arrows (the zone it points at, the chef it points at);
//   - buy the cheapest affordable zone;
//   - once every zone is bought, open the level selection screen when the next restaurant is owned or
//     affordable;
//   - now and then, when no zone is affordable, look at a chef's upgrades, or the host's, in turn.
//
// Its pace is a machine's by default: it decides every few frames and taps at once. At a person's
// pace (Pace::Person) it looks at the floor every few seconds, taps only after a reaction of one to
// four seconds (and decides again then, on what the floor shows by that time), and plays sessions
// of about six minutes with breaks between them. A break is the game sent to the background: focus
// lost and returned (the game hears both), with no game time passing while it is away, and the
// player comes back with a fresh look.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <vector>

#include "bot/ScreenTargets.h"
#include "platform/core/BigInteger.h"
#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "platform/scene/System.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace VelmoraBuyZone {
class BuyZonePresenter;
}
namespace VelmoraPresenter {
class ChairPresenter;
class ChairPresenterList;
class ChefPresenter;
class HostPresenter;
class GuestPresenter;
class ArrowTutorialView;
class ChefUpgradeTutorialView;
}  // namespace VelmoraPresenter

namespace VelmoraApp {

class Bot final : public Platform::System {
public:
  enum class Pace { Machine, Person };
  // A person's timings, in game seconds.
  static constexpr double ReactionMin = 1.0, ReactionMax = 4.0;
  static constexpr double LookMin = 2.0, LookMax = 5.0;
  static constexpr double SessionMin = 5.0 * 60.0, SessionMax = 7.0 * 60.0;

  explicit Bot(Pace pace = Pace::Machine, std::uint32_t seed = 0);

  // Game seconds between two looks at a chef's upgrades while no zone is affordable.
  static constexpr double ChefVisitInterval = 20.0;
  // Frames to let the game answer a touch before the next decision.
  static constexpr int SettleFrames = 4;
  // Game seconds a zone stays affordable before the bot buys it ahead of seating a guest.
  static constexpr double ZoneNoticeSeconds = 15.0;
  // Frames between two looks at the floor when the last look found nothing to do.
  static constexpr int IdleFrames = 6;

  void OnFrame(Platform::FramePhase phase) override;
  void OnSceneUnloaded() override;

  enum class Intent { None, Seat, Select, Zone, Chef, Upgrade, CloseUpgrade, OpenLevels, BuyLevel, EnterLevel, CloseLevels };

  int tapsDelivered() const { return _taps; }
  Pace pace() const { return _pace; }
  // Breaks taken between sessions (person pace only).
  int breaksTaken() const { return _breaks; }
  // A paused bot makes no new decisions (a touch already down still lifts).
  void SetPlaying(bool playing) { _playing = playing; }
  bool playing() const { return _playing; }
  static constexpr const char* OpenLevelsButtonName = "OpenLevels";
  // The level scene's button that opens the level selection screen, or nullptr.
  static Platform::Button* FindOpenLevelsButton();

private:
  // What a dry look must leave as it was: the choices that a tap would change.
  struct Memory {
    int upgradesToBuy;
    double lastChefVisit;
    bool wantsNextLevel;
    int chefTurn;
    bool saveForTutorial;
  };

  void PlayAsPerson();
  // Runs the decision without touching anything: whether a tap would follow now.
  bool WouldAct();
  void TakeBreak(double now);
  double Draw(double low, double high);

  void Think();
  bool TouchWorld(const Platform::GameObject& target, Intent intent);
  bool TouchButton(const Platform::Button* button, Intent intent);
  void Press(Platform::Vector2 point, Intent intent);

  void ReadTutorial();
  bool OnLevelScreen();
  bool OnUpgradeScreen();
  void CollectChairs();
  bool SeatGuests();
  bool FollowTutorial();
  bool BuyZone();
  bool BuyHost();
  // True once some zone on offer has been affordable for ZoneNoticeSeconds (then again after as long).
  bool ZoneLongAffordable();
  bool GoToNextRestaurant();
  bool VisitChef();
  bool AllZonesBought() const;
  bool NextRestaurantReachable() const;

  Platform::BigInteger Coins() const;
  static bool Accepts(const VelmoraPresenter::GuestPresenter& guest, const VelmoraPresenter::ChairPresenter& chair);
  VelmoraPresenter::ChairPresenter* ChairFor(const VelmoraPresenter::GuestPresenter& guest);

  ScreenTargets _targets;
  bool _playing = true;
  Pace _pace = Pace::Machine;
  std::mt19937 _random;  // the person's timings; the game's own draws stay the game's
  bool _dryRun = false;    // a look: Press notes the tap instead of making it
  bool _wouldPress = false;
  bool _reacting = false;  // a tap is coming once the reaction time is over
  double _nextLook = 0.0;  // game time of the person's next look or tap
  double _sessionEnd = -1.0;
  int _breaks = 0;
  // VELMORA_BOT_TRACE=1 prints every touch and its purpose on stderr.
  bool _trace = std::getenv("VELMORA_BOT_TRACE") != nullptr;
  bool _holding = false;       // a touch is down and lifts at the end of the next frame
  int _settle = 0;
  int _taps = 0;
  Intent _lastIntent = Intent::None;
  int _upgradesToBuy = 0;      // on the open upgrade screen
  double _lastChefVisit = -1e9;
  bool _wantsNextLevel = false;  // the level screen was opened to move on
  int _chefTurn = 0;             // chefs are visited in turn
  // What the tutorial's arrows point at, read before each decision.
  Platform::Ref<VelmoraBuyZone::BuyZonePresenter> _tutorialZone;
  Platform::Ref<VelmoraPresenter::ChairPresenter> _tutorialChair;
  Platform::Ref<VelmoraPresenter::ChefPresenter> _tutorialChef;
  bool _saveForTutorial = false;  // the arrow's zone is not yet affordable: buy nothing else
  double _zoneAffordableSince = -1.0;  // game time since a zone on offer is affordable; -1: none is
  std::vector<VelmoraPresenter::GuestPresenter*> _guests;  // reused
  std::vector<VelmoraPresenter::ChairPresenter*> _chairs;  // reused, newest first
  std::vector<VelmoraPresenter::ChairPresenterList*> _chairLists;  // reused
  // Reused by the looks at the floor, so a look allocates nothing once the lists reached their size.
  mutable std::vector<VelmoraBuyZone::BuyZonePresenter*> _zones;
  std::vector<VelmoraPresenter::ChairPresenter*> _allChairs;
  std::vector<VelmoraPresenter::ChefPresenter*> _chefs;
  std::vector<VelmoraPresenter::HostPresenter*> _hosts;
  std::vector<const Platform::GameObject*> _upgradable;  // the chefs, then the host
  std::vector<VelmoraPresenter::ArrowTutorialView*> _arrows;
  std::vector<VelmoraPresenter::ChefUpgradeTutorialView*> _chefViews;
  std::vector<Platform::Button*> _buttons;  // reused: the chef screen's buttons
};

}  // namespace VelmoraApp
