/*
 * Works out which point the player should tap next for the current tutorial stage. Find reads the
 * stage, then asks its helpers in order: an open screen, a floor arrow, the seating arrow, the
 * chef arrow, and last the ordinary seating of guests. A helper that returns true ends the search
 * even when it leaves the tap empty, which means that its part of the game is in charge but offers
 * nothing to tap in this frame. The helpers fill one shared TutorialTarget and look their objects
 * up in the scene on each call.
 */
#include "TutorialTarget.h"

#include <vector>

#include "bot/ScreenTargets.h"
#include "buyzone/BuyZonePresenter.h"
#include "levels/SelectLevelsCanvas.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "presenter/AIMovement.h"
#include "presenter/ArrowTutorialView.h"
#include "presenter/ChairPresenter.h"
#include "presenter/ChefPresenter.h"
#include "presenter/ChefUpgradeTutorialView.h"
#include "presenter/GuestDistributor.h"
#include "presenter/GuestPresenter.h"
#include "presenter/GuestSelectTutorialView.h"
#include "tutorial/TutorialBehaviour.h"
#include "view/ChefTutorialCanvas.h"
#include "view/ChefUpgradeCanvas.h"

namespace VelmoraApp {

namespace {

// A screen over the floor takes every tap: the tutorial's highlighted button, or its way out.
bool OnScreen(ScreenTargets& targets, TutorialTarget& out) {
  if (const auto* screen = Platform::FindObjectOfType<VelmoraView::ChefUpgradeCanvas>()) {
    const auto* overlay = Platform::FindObjectOfType<VelmoraView::ChefTutorialCanvas>();
    const Platform::RectTransform* highlight = overlay ? overlay->Content() : nullptr;
    // The highlighted button is looked for on the parent of the overlay's content. A null at any
    // step leaves the close button as the target.
    const Platform::Transform* slot = highlight ? highlight->transform().parent() : nullptr;
    const auto* button = slot ? slot->gameObject().GetComponent<Platform::Button>() : nullptr;
    // A highlight on the close button itself goes to the branch below, so it is reported as
    // "close".
    if (button && button != screen->CloseButton()) {
      out.what = "button";
      out.tap = targets.ButtonPoint(*button);
    } else if (screen->CloseButton()) {
      out.what = "close";
      out.tap = targets.ButtonPoint(*screen->CloseButton());
    }
    // True even when no button was found, so no floor target is offered under the open screen.
    return true;
  }
  if (const auto* levels = Platform::FindObjectOfType<VelmoraLevels::SelectLevelsCanvas>()) {
    out.what = "close";
    if (levels->CloseButton()) out.tap = targets.ButtonPoint(*levels->CloseButton());
    return true;
  }
  return false;
}

// Names the target before its point is sought, so the name can stand with an empty tap. The test
// passed along picks out objects, other than the target, that act on a touch.
void World(ScreenTargets& targets, TutorialTarget& out, const char* what, const Platform::GameObject& target) {
  out.what = what;
  out.tap = targets.WorldPoint(target, [&target](const Platform::GameObject& hit) {
    return &hit != &target && ScreenTargets::ActsOnTouch(hit);
  });
}

bool OnFloorArrow(ScreenTargets& targets, TutorialTarget& out) {
  std::vector<VelmoraPresenter::ArrowTutorialView*> arrows;
  Platform::FindObjectsOfType(arrows);
  for (const auto* view : arrows) {
    // Views without an arrow are passed over; the first one with an arrow decides the answer.
    if (!view->Arrow()) continue;
    const Platform::Transform* root = view->Root();
    if (const auto* zone = root ? root->gameObject().GetComponent<VelmoraBuyZone::BuyZonePresenter>() : nullptr) {
      World(targets, out, "zone", zone->gameObject());
    } else {
      // An arrow that does not belong to a buy zone is aimed at by its own projected position,
      // without the touch test used in World.
      out.what = "point";
      out.tap = ScreenTargets::Project(view->Arrow()->transform().position());
    }
    return true;
  }
  return false;
}

bool OnSeating(ScreenTargets& targets, TutorialTarget& out) {
  std::vector<VelmoraPresenter::GuestSelectTutorialView*> views;
  Platform::FindObjectsOfType(views);
  for (const auto* view : views) {
    if (!view->Arrow()) continue;
    const Platform::GameObject* guestObject = view->Guest();
    const auto* guest = guestObject ? guestObject->GetComponent<VelmoraPresenter::GuestPresenter>() : nullptr;
    const auto* distributor = Platform::FindObjectOfType<VelmoraPresenter::GuestDistributor>();
    const VelmoraPresenter::ChairPresenter* chair = view->StageChair();
    // Seating takes two taps: the guest, then the stage's chair once the distributor has that
    // guest selected. A guest who is not selected and still walking matches neither branch, so the
    // tap stays empty while the function still returns true.
    if (guest && chair && distributor && distributor->SelectedPresenter() == guest) {
      World(targets, out, "chair", chair->gameObject());
    } else if (guest && guest->IsWaiting() && guest->Movement().Completed()) {
      World(targets, out, "guest", *guestObject);
    }
    return true;
  }
  return false;
}

bool OnChef(ScreenTargets& targets, TutorialTarget& out) {
  std::vector<VelmoraPresenter::ChefUpgradeTutorialView*> views;
  Platform::FindObjectsOfType(views);
  for (const auto* view : views) {
    if (!view->Arrow() || !view->Chef()) continue;
    World(targets, out, "chef", view->Chef()->gameObject());
    return true;
  }
  return false;
}

// While a stage waits for coins the game asks what it always asks: seat the waiting guests (the
// selected one is lit with the chairs it may take).
void OnFloor(ScreenTargets& targets, TutorialTarget& out) {
  const auto* distributor = Platform::FindObjectOfType<VelmoraPresenter::GuestDistributor>();
  const VelmoraPresenter::GuestPresenter* selected = distributor ? distributor->SelectedPresenter() : nullptr;
  if (selected && selected->IsWaiting()) {
    std::vector<VelmoraPresenter::ChairPresenter*> chairs;
    Platform::FindObjectsOfType(chairs);
    for (const auto* chair : chairs) {
      if (!chair->Takes(*selected)) continue;
      World(targets, out, "free-chair", chair->gameObject());
      // A chair that gives no point does not end the search; the next one that takes the guest is
      // tried.
      if (out.tap) return;
    }
  }
  std::vector<VelmoraPresenter::GuestPresenter*> guests;
  Platform::FindObjectsOfType(guests);
  for (const auto* guest : guests) {
    // Also reached when the selected guest has no chair to tap, so that guest is left out, as are
    // those still on their way.
    if (guest == selected || !guest->IsWaiting() || !guest->Movement().Completed()) continue;
    World(targets, out, "waiting-guest", guest->gameObject());
    if (out.tap) return;
  }
  // World may have left a name behind for a target without a point; clearing it keeps the name and
  // the tap in step.
  out.what = nullptr;
}

}  // namespace

TutorialTarget TutorialTarget::Find(ScreenTargets& targets) {
  TutorialTarget out;
  const auto* behaviour = Platform::FindObjectOfType<VelmoraTutorial::TutorialBehaviour>();
  if (!behaviour) return out;
  const VelmoraTutorial::Tutorial& tutorial = behaviour->Tutorial();
  out.complete = tutorial.IsCompleted();
  const int stage = tutorial.CurrentStageIndex();
  // Both ends are checked before indexing: with 5 stages, -1 and 5 return here with the stage name
  // empty.
  if (out.complete || stage < 0 || stage >= static_cast<int>(tutorial.Stages().size())) return out;
  out.stage = tutorial.Stages()[static_cast<std::size_t>(stage)].Name;
  if (OnScreen(targets, out) || OnFloorArrow(targets, out) || OnSeating(targets, out)) return out;
  if (!OnChef(targets, out)) OnFloor(targets, out);
  return out;
}

}  // namespace VelmoraApp
