// The first-play tutorial of restaurant one from a fresh store, through taps: buy a chair, seat the
// scripted guest on it, upgrade the first recipe, upgrade the cooking time. The tutorial is then
// marked complete, the next start runs no stage, and the analytics file holds the four steps.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "MetaScenario.h"
#include "buyzone/BuyZonePresenter.h"
#include "platform/integration/Integration.h"
#include "platform/integration/JsonLinesIntegration.h"
#include "platform/json/JsonReader.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "presenter/AIMovement.h"
#include "presenter/ArrowTutorialView.h"
#include "presenter/ChairBindConditionReference.h"
#include "presenter/ChairPresenter.h"
#include "presenter/ChefUpgradeHandler.h"
#include "presenter/ChefUpgradeTutorialView.h"
#include "presenter/GuestFactory.h"
#include "presenter/GuestPresenter.h"
#include "presenter/GuestSelectTutorialView.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialBehaviour.h"
#include "view/ChefUpgradeCanvas.h"
#include "view/ChefTutorialCanvas.h"
#include "view/CookTimeUpgradeView.h"
#include "view/RecipeItemView.h"

namespace {

using MetaScenario::Fixture;
using Platform::Prefs;

// Plays the first-play tutorial by taps and follows it through the stage index, the arrows and
// highlights, the guest factory and the analytics file. SetUp sends analytics to a file in the
// harness's data folder but does not start the game, so each test calls StartGame itself on a
// store without a finished tutorial. Stages run from 0 to 3 in a fixed order, and a test has to
// complete one before the objects of the next can be checked. Scene objects are found again after
// a restart, since the old ones belong to the earlier run.
class TutorialScenario : public Fixture {
protected:
  // The file's path needs the harness made by Fixture::SetUp, and the integration has to be in
  // place before StartGame so that the first step is recorded too.
  void SetUp() override {
    Fixture::SetUp();
    analyticsFile = harness->dataDir() + "/analytics.jsonl";
    Platform::Integration::Set(std::make_shared<Platform::JsonLinesIntegration>(analyticsFile));
  }
  // The integration is set for the whole process, so it is taken out here; otherwise the next test
  // would go on writing to this test's file.
  void TearDown() override {
    Platform::Integration::Set(nullptr);
    Fixture::TearDown();
  }

  // Looks the behaviour up on each call instead of keeping it, so it stays right after
  // RestartGame. It needs a started game, as the result of Find is used unchecked.
  static VelmoraTutorial::Tutorial& Tutorial() { return Find<VelmoraTutorial::TutorialBehaviour>()->Tutorial(); }
  // Gives -1 when no stage is running, as after a start with the tutorial complete.
  static int Stage() { return Tutorial().CurrentStageIndex(); }
  // "name number" of every tutorial step in the analytics file.
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    std::ifstream in(analyticsFile);
    for (std::string line; std::getline(in, line);) {
      const Platform::JsonValue call = Platform::JsonReader::Parse(line);
      // The file may hold other calls as well; they are passed over so that the list compares
      // exactly with the expected steps.
      if (call.Member("call").AsString() != "TutorialStep") continue;
      steps.push_back(call.Member("name").AsString() + " " + std::to_string(call.Member("number").AsInt()));
    }
    return steps;
  }
  // The highlight of the overlay sits on the button it points at.
  static void ExpectHighlightOn(const Platform::Button& button) {
    auto* overlay = Find<VelmoraView::ChefTutorialCanvas>();
    ASSERT_NE(overlay, nullptr) << "no highlight over the upgrade screen";
    // The layout is brought up to date first, because both rectangles are read straight after a
    // tap that may have created or moved them.
    Platform::UiLayout::Refresh();
    const Platform::Vector2 highlight = overlay->Content()->canvasRect().center();
    const Platform::Vector2 target = button.gameObject().GetComponent<Platform::RectTransform>()->canvasRect().center();
    EXPECT_NEAR(highlight.x, target.x, 2.0f);
    EXPECT_NEAR(highlight.y, target.y, 2.0f);
  }

  std::string analyticsFile;
};

// Goes through the four stages in order and then restarts, checking at each border that the old
// stage's pointer is gone and the next stage has begun.
TEST_F(TutorialScenario, AFreshGameRunsTheWholeTutorialThroughTaps) {
  StartGame();
  ASSERT_EQ(Stage(), 0);
  auto* factory = Find<VelmoraPresenter::GuestFactory>();
  EXPECT_FALSE(factory->IsSpawning()) << "ordinary guests wait for the scripted one";
  EXPECT_NE(Find<VelmoraPresenter::ArrowTutorialView>()->Arrow(), nullptr);

  // 1. Buy the chair the arrow shows.
  harness->TapWorld(Zone("r1-zone-chair-e1").gameObject());
  harness->Step(1);
  ASSERT_EQ(Stage(), 1);
  EXPECT_EQ(Find<VelmoraPresenter::ArrowTutorialView>()->Arrow(), nullptr) << "the arrow goes with its stage";

  // 2. The scripted guest comes to a waiting slot; seat it on the new chair.
  auto* guestView = Find<VelmoraPresenter::GuestSelectTutorialView>();
  ASSERT_NE(guestView->Guest(), nullptr);
  auto* guest = guestView->Guest()->GetComponent<VelmoraPresenter::GuestPresenter>();
  // Both conditions are needed: the guest has to be in its waiting state and also have finished
  // walking, so that the later tap finds it standing at its slot. The wait gives up after 20
  // seconds.
  ASSERT_TRUE(StepUntil([&] { return guest->IsWaiting() && guest->Movement().Completed(); }, 20.0f));
  EXPECT_EQ(factory->SpawnedCount(), 0);
  EXPECT_EQ(guest->TargetFoodCount(), 1) << "the scripted guest wants one dish";
  // A full minute passes to show that this guest does not lose patience and that the factory still
  // sends nobody.
  harness->StepSeconds(60.0f);
  EXPECT_TRUE(guest->IsWaiting()) << "and waits without a timeout";
  EXPECT_EQ(factory->SpawnedCount(), 0);
  VelmoraPresenter::ChairPresenter* chair = Find<VelmoraPresenter::ChairBindConditionReference>()->Chair();
  ASSERT_NE(chair, nullptr);
  EXPECT_EQ(chair->GUID(), "r1-zone-chair-e1") << "the newest chair";
  // Seating takes two taps in this order: the guest to select it, then the chair to send it there.
  harness->TapWorld(guest->gameObject());
  harness->TapWorld(chair->gameObject());
  ASSERT_TRUE(StepUntil([&] { return Stage() == 2; }, 2.0f));
  EXPECT_TRUE(factory->IsSpawning()) << "ordinary guests come again";

  // 3. Upgrade the first recipe: the screen opens with the hint on its button.
  auto* handler = Find<VelmoraPresenter::ChefUpgradeHandler>();
  VelmoraPresenter::ChefPresenter* chef = Chef("sushi");
  harness->TapWorld(chef->gameObject());
  ASSERT_TRUE(handler->IsOpen());
  std::vector<VelmoraView::RecipeItemView*> rows;
  handler->Canvas()->gameObject().GetComponentsInChildren<VelmoraView::RecipeItemView>(rows);
  ExpectHighlightOn(*rows[0]->UpgradeButton());
  TapButton(*rows[0]->UpgradeButton());
  TapButton(*handler->Canvas()->CloseButton());
  ASSERT_EQ(Stage(), 3);
  EXPECT_EQ(Find<VelmoraView::ChefTutorialCanvas>(), nullptr);

  // 4. Earn the cooking-time price; the arrow over the chef shows, the screen's hint sits on the
  // cooking-time button.
  auto* cookHint = Find<VelmoraPresenter::ChefCookTimeTotorialUpgradeView>();
  EXPECT_EQ(cookHint->Arrow(), nullptr);
  // 35 is the full price of the first cooking-time level, so the arrow's condition is met whatever
  // the earlier stages left in the wallet.
  Earn(35);
  EXPECT_NE(cookHint->Arrow(), nullptr);
  harness->TapWorld(chef->gameObject());
  // Asks the handler for the canvas again, since the one used for the recipe was closed and its
  // rows went with it.
  auto* cookRow = handler->Canvas()->gameObject().GetComponentInChildren<VelmoraView::CookTimeUpgradeView>();
  ExpectHighlightOn(*cookRow->UpgradeButton());
  TapButton(*cookRow->UpgradeButton());
  harness->Step(1);
  EXPECT_TRUE(Tutorial().IsCompleted());
  EXPECT_EQ(Prefs::GetInt(VelmoraTutorial::Tutorial::SaveKey), 1);
  EXPECT_EQ(cookHint->Arrow(), nullptr);
  // Checked before the close button is tapped, so the hint must have been removed by the end of
  // the stage and not along with the screen.
  EXPECT_EQ(Find<VelmoraView::ChefTutorialCanvas>(), nullptr) << "the hint goes with its stage, screen open or not";
  TapButton(*handler->Canvas()->CloseButton());

  // The numbers match the stage indexes 0 to 3. Comparing the whole list also fails on a step that
  // is repeated, missing or out of order.
  EXPECT_EQ(Steps(), (std::vector<std::string>{"BuyChair 0", "SeatGuest 1", "UpgradeRecipe 2", "UpgradeCookTime 3"}));

  // The next start runs no stage: ordinary guests from the first frame, no arrow, no new steps.
  RestartGame();
  EXPECT_TRUE(Tutorial().IsCompleted());
  EXPECT_EQ(Stage(), -1);
  EXPECT_TRUE(Find<VelmoraPresenter::GuestFactory>()->IsSpawning());
  EXPECT_EQ(Find<VelmoraPresenter::GuestSelectTutorialView>()->Guest(), nullptr);
  harness->StepSeconds(5.0f);
  // Still the four steps of the first run: the restarted game has added none after five seconds.
  EXPECT_EQ(Steps().size(), 4u);
}

// Offers the selected guest a wrong chair first and the right one afterwards, to show that the
// refusal changes neither the guest nor the stage.
TEST_F(TutorialScenario, TheSelectedScriptedGuestIsPointedToTheStagesChairAndTakesNoOther) {
  StartGame();
  harness->TapWorld(Zone("r1-zone-chair-e1").gameObject());
  harness->Step(1);
  ASSERT_EQ(Stage(), 1);
  auto* guestView = Find<VelmoraPresenter::GuestSelectTutorialView>();
  auto* guest = guestView->Guest()->GetComponent<VelmoraPresenter::GuestPresenter>();
  ASSERT_TRUE(StepUntil([&] { return guest->IsWaiting() && guest->Movement().Completed(); }, 20.0f));
  // This chair is there without the test having bought it, so it is a real second choice beside
  // the one just bought.
  VelmoraPresenter::ChairPresenter* older = nullptr;
  std::vector<VelmoraPresenter::ChairPresenter*> chairs;
  Platform::FindObjectsOfType<VelmoraPresenter::ChairPresenter>(chairs);
  for (auto* chair : chairs) {
    if (chair->GUID() == "r1-zone-chair-w1") older = chair;
  }
  ASSERT_NE(older, nullptr);
  VelmoraPresenter::ChairPresenter* newest = Find<VelmoraPresenter::ChairBindConditionReference>()->Chair();
  ASSERT_NE(newest, nullptr);
  ASSERT_NE(newest, older);
  // Drops the height, so that the arrow may hover above its target and still count as pointing at
  // it.
  const auto floor = [](Platform::Vector3 v) { return Platform::Vector2(v.x, v.z); };
  EXPECT_EQ(floor(guestView->Arrow()->transform().position()), floor(guest->transform().position()));

  harness->TapWorld(guest->gameObject());
  harness->Step(1);
  EXPECT_EQ(floor(guestView->Arrow()->transform().position()), floor(newest->transform().position()))
      << "once the guest is selected the arrow shows the chair the stage counts";
  harness->TapWorld(older->gameObject());
  // Several frames pass so that a wrongly accepted seating would have time to show.
  harness->Step(5);
  EXPECT_FALSE(older->IsBinded()) << "the scripted guest takes no chair but the stage's";
  EXPECT_TRUE(guest->IsWaiting());
  EXPECT_EQ(Stage(), 1);
  EXPECT_EQ(Find<VelmoraPresenter::GuestFactory>()->SpawnedCount(), 0) << "ordinary guests wait for the stage's end";

  // The guest is not tapped again, so its selection must have survived the refused chair.
  harness->TapWorld(newest->gameObject());
  ASSERT_TRUE(StepUntil([&] { return Stage() == 2; }, 2.0f));
  EXPECT_EQ(guestView->GuestsSent(), 1);
}

}  // namespace
