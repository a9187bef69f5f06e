// velmora_probe: what a browser test reads of the running game, as one JSON object:
//   {"frames":120,"coins":"35","zonesBought":1,"guestsSeated":0,"tutorialStage":"SeatGuest",
//    "tutorialComplete":false,"pointer":{"x":201.5,"y":433.0},"freeChair":{"x":180.0,"y":520.5},
//    "tutorialGuest":{"x":96.0,"y":610.5},"tutorialChair":{"x":250.0,"y":480.0},"guestSelected":false}
// "pointer" is where the tutorial's arrow points and "freeChair" a point a touch would hit a free chair
// at; "tutorialGuest" a point a touch would hit the seating stage's guest at, once it waits in its
// slot, and "tutorialChair" the same for the chair that stage wants it on (the newest); all in CSS
// pixels from the page's top left (what a touch on the page gives), or null when there is none.
// "guestSelected": a waiting guest is selected, the next chair tapped seats it.
// "want": where the tutorial's current stage wants the next tap (TutorialTarget), as {"x","y"} with
// "wantWhat" naming it ("zone", "guest", "chair", "chef", "button", "close", "waiting-guest",
// "free-chair"); null while the stage waits.
// "muted": the sound is off (the M key, when no text field has the focus, or the sound button);
// "soundButton": where a touch hits the sound button, and "soundButtonShowsMuted" whether it shows
// OFF; "chef": a point a touch would hit the first chef at; "dialogOpen": a dialog the back action
// (and the browser's back gesture) closes is open.
// "testCanvas": with the page's ?test-canvas, the points a touch hits its amount field and its Add
// button at ({"field":{...},"add":{...}}), else null.
// A test calls it through Module.ccall('velmora_probe', 'string').
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <optional>
#include <string>
#include <vector>

#include "TutorialTarget.h"
#include "WindowSession.h"
#include "bot/ScreenTargets.h"
#include "buyzone/BuyZonePresenter.h"
#include "currency/CurrencyPresenter.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/json/JsonWriter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "presenter/AIMovement.h"
#include "presenter/ArrowTutorialView.h"
#include "presenter/ChairBindConditionReference.h"
#include "presenter/ChairPresenter.h"
#include "presenter/ChefPresenter.h"
#include "presenter/GuestDistributor.h"
#include "presenter/GuestPresenter.h"
#include "presenter/GuestSelectTutorialView.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "services/SoundButton.h"
#include "tools/TestCanvas.h"
#include "tutorial/TutorialBehaviour.h"
#include "web/WebSession.h"

namespace {

using Platform::Vector2;

// A screen point (drawable pixels from the bottom left) in CSS pixels from the canvas's top left.
Vector2 ToCss(Vector2 screen) {
  double cssWidth = 0.0, cssHeight = 0.0;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  const float sx = static_cast<float>(cssWidth) / static_cast<float>(Platform::Screen::width());
  const float sy = static_cast<float>(cssHeight) / static_cast<float>(Platform::Screen::height());
  return {screen.x * sx, (static_cast<float>(Platform::Screen::height()) - screen.y) * sy};
}

void WritePoint(Platform::JsonWriter& json, const char* key, std::optional<Vector2> screen) {
  json.Key(key);
  if (!screen) {
    json.Null();
    return;
  }
  const Vector2 css = ToCss(*screen);
  json.BeginObject();
  json.Key("x");
  json.Double(static_cast<double>(css.x));
  json.Key("y");
  json.Double(static_cast<double>(css.y));
  json.EndObject();
}

// The tutorial's arrow now on the floor, if a stage shows one.
const Platform::GameObject* TutorialArrow() {
  std::vector<VelmoraPresenter::ArrowTutorialView*> arrows;
  Platform::FindObjectsOfType(arrows);
  for (const auto* view : arrows) {
    if (view->Arrow()) return view->Arrow();
  }
  std::vector<VelmoraPresenter::GuestSelectTutorialView*> guestViews;
  Platform::FindObjectsOfType(guestViews);
  for (const auto* view : guestViews) {
    if (view->Arrow()) return view->Arrow();
  }
  return nullptr;
}

// The seating stage's guest, once it stands waiting in its slot.
const Platform::GameObject* WaitingTutorialGuest() {
  std::vector<VelmoraPresenter::GuestSelectTutorialView*> guestViews;
  Platform::FindObjectsOfType(guestViews);
  for (const auto* view : guestViews) {
    const Platform::GameObject* guest = view->Guest();
    const auto* presenter = guest ? guest->GetComponent<VelmoraPresenter::GuestPresenter>() : nullptr;
    if (presenter && presenter->IsWaiting() && presenter->Movement().Completed()) return guest;
  }
  return nullptr;
}

// The chair the seating stage wants its guest on, while it is free.
const Platform::GameObject* TutorialChair() {
  const auto* condition = Platform::FindObjectOfType<VelmoraPresenter::ChairBindConditionReference>();
  const VelmoraPresenter::ChairPresenter* chair = condition ? condition->Chair() : nullptr;
  return chair && chair->HasModel() && !chair->IsBinded() ? &chair->gameObject() : nullptr;
}

// The middle of a screen-canvas element: where a touch lands on it.
std::optional<Vector2> MiddleOf(const Platform::GameObject& element) {
  const auto* rect = element.GetComponent<Platform::RectTransform>();
  if (!rect || !rect->isLaidOut() || !element.ActiveInHierarchy()) return std::nullopt;
  Platform::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  const Platform::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
  return Vector2(middle.x, middle.y);
}

void WriteTestCanvas(Platform::JsonWriter& json) {
  json.Key("testCanvas");
  const auto* panel = Platform::FindObjectOfType<VelmoraUtils::TestCanvas>();
  const auto* field = panel ? panel->gameObject().GetComponentInChildren<Platform::InputField>() : nullptr;
  const auto* add = panel ? panel->gameObject().GetComponentInChildren<Platform::Button>() : nullptr;
  if (!field || !add) {
    json.Null();
    return;
  }
  json.BeginObject();
  WritePoint(json, "field", MiddleOf(field->gameObject()));
  WritePoint(json, "add", MiddleOf(add->gameObject()));
  json.EndObject();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* velmora_probe() {
  static std::string text;
  Platform::JsonWriter json;
  const VelmoraApp::WindowSession* session = VelmoraApp::CurrentWebSession();
  json.BeginObject();
  json.Key("frames");
  json.Int(session ? session->frames() : 0);
  json.Key("coins");
  const auto* wallet = session ? Platform::FindObjectOfType<VelmoraCurrency::CurrencyPresenter>(true) : nullptr;
  if (wallet) json.String(wallet->Model().Value().ToString());
  else json.Null();

  std::vector<VelmoraBuyZone::BuyZonePresenter*> zones;
  std::vector<VelmoraPresenter::ChairPresenter*> chairs;
  if (session) {
    Platform::FindObjectsOfType(zones, true);
    Platform::FindObjectsOfType(chairs);
  }
  int bought = 0;
  for (const auto* zone : zones) bought += zone->IsUnlocked() ? 1 : 0;
  json.Key("zonesBought");
  json.Int(bought);
  int seated = 0;
  VelmoraPresenter::ChairPresenter* freeChair = nullptr;
  for (auto* chair : chairs) {
    if (!chair->HasModel()) continue;
    if (chair->IsBinded()) ++seated;
    else if (!freeChair) freeChair = chair;
  }
  json.Key("guestsSeated");
  json.Int(seated);

  const auto* behaviour = session ? Platform::FindObjectOfType<VelmoraTutorial::TutorialBehaviour>() : nullptr;
  const VelmoraTutorial::Tutorial* tutorial = behaviour ? &behaviour->Tutorial() : nullptr;
  json.Key("tutorialStage");
  const int stage = tutorial ? tutorial->CurrentStageIndex() : -1;
  if (tutorial && !tutorial->IsCompleted() && stage >= 0 && stage < static_cast<int>(tutorial->Stages().size())) {
    json.String(tutorial->Stages()[static_cast<std::size_t>(stage)].Name);
  } else {
    json.Null();
  }
  json.Key("tutorialComplete");
  json.Bool(tutorial && tutorial->IsCompleted());

  const Platform::GameObject* arrow = session ? TutorialArrow() : nullptr;
  WritePoint(json, "pointer", arrow ? VelmoraApp::ScreenTargets::Project(arrow->transform().position()) : std::nullopt);
  VelmoraApp::ScreenTargets targets;
  WritePoint(json, "freeChair",
             freeChair ? targets.WorldPoint(freeChair->gameObject(), [](const Platform::GameObject&) { return false; })
                       : std::nullopt);
  const auto noConflict = [](const Platform::GameObject&) { return false; };
  const Platform::GameObject* guest = session ? WaitingTutorialGuest() : nullptr;
  WritePoint(json, "tutorialGuest", guest ? targets.WorldPoint(*guest, noConflict) : std::nullopt);
  const Platform::GameObject* tutorialChair = session ? TutorialChair() : nullptr;
  WritePoint(json, "tutorialChair", tutorialChair ? targets.WorldPoint(*tutorialChair, noConflict) : std::nullopt);
  const auto* distributor = session ? Platform::FindObjectOfType<VelmoraPresenter::GuestDistributor>() : nullptr;
  json.Key("guestSelected");
  json.Bool(distributor && distributor->SelectedPresenter() != nullptr);
  const VelmoraApp::TutorialTarget want = session ? VelmoraApp::TutorialTarget::Find(targets) : VelmoraApp::TutorialTarget{};
  WritePoint(json, "want", want.tap);
  json.Key("wantWhat");
  if (want.tap && want.what) json.String(want.what);
  else json.Null();
  json.Key("muted");
  json.Bool(Platform::Audio::IsMuted());
  const auto* sound = session ? Platform::FindObjectOfType<VelmoraPresenter::SoundButton>() : nullptr;
  WritePoint(json, "soundButton", sound ? MiddleOf(sound->gameObject()) : std::nullopt);
  json.Key("soundButtonShowsMuted");
  json.Bool(sound && sound->ShowsMuted());
  const auto* chef = session ? Platform::FindObjectOfType<VelmoraPresenter::ChefPresenter>() : nullptr;
  WritePoint(json, "chef", chef ? targets.WorldPoint(chef->gameObject(), noConflict) : std::nullopt);
  json.Key("dialogOpen");
  json.Bool(Platform::Input::backTargets() > 0);
  if (session) WriteTestCanvas(json);
  else {
    json.Key("testCanvas");
    json.Null();
  }
  json.EndObject();
  text = json.Take();
  return text.c_str();
}
