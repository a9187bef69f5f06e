// The tap-error cross: the canvas made on first use, kept across scene loads and refused after quitting,
// and crosses that each remove themselves when their own animation ends.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSystem.h"
#include "services/CrossAnimation.h"
#include "services/CrossCanvas.h"
#include "services/CrossPopAnimation.h"
#include "services/CrossTemplates.h"
#include "support/FrameFixture.h"

using namespace Platform;
using VelmoraPresenter::CrossAnimation;
using VelmoraPresenter::CrossCanvas;
using VelmoraPresenter::CrossPopAnimation;

namespace {

// Runs the engine with just the UI system to check how the shared cross canvas is made, found and
// refused, and how long the crosses on it live. Most tests register the templates first, because
// CrossCanvas::Instance() throws without them, and then step frames, since layout, animation and
// removal happen there. The screen is 540 by 960, and the points used for crosses lie within it.
// Engine and resources are global, so they are set up and cleared around each test.
class CrossCanvasTest : public VelmoraTest::FrameFixture {
protected:
  // Resources are cleared so that the test starts without templates; the missing-template test
  // depends on it.
  void SetUp() override {
    Engine::Init(EngineConfig{"", 3, 540, 960});
    Engine::AddSystem(CreateUiSystem());
    Resources::Clear();
  }
  void TearDown() override {
    Engine::Shutdown();
    Resources::Clear();
  }
  static int CountOf() {
    std::vector<CrossCanvas*> found;
    FindObjectsOfType<CrossCanvas>(found, true);
    return static_cast<int>(found.size());
  }
  static std::vector<CrossAnimation*> Crosses() {
    std::vector<CrossAnimation*> found;
    FindObjectsOfType<CrossAnimation>(found, true);
    return found;
  }
};

// Turns seconds into frames at 60 a second. The added half rounds to the nearest frame: 0.25 s
// gives 15.5, cut to 15, and a product that lands just under a whole number is not cut one short.
int FramesFor(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

}  // namespace

TEST_F(CrossCanvasTest, AMissingTemplateIsANullReferenceAndNothingIsCached) {
  try {
    CrossCanvas::Instance();
    // Reached when nothing was thrown; it fails the test and returns at once.
    FAIL() << "no template registered";
  } catch (const NullReferenceException& e) {
    EXPECT_STREQ(e.what(), "Resource by path 'CrossCanvas' not found");
  }
  // The failed call must leave no half-made canvas behind, or the next call could find that one
  // instead of building a proper one.
  EXPECT_EQ(CountOf(), 0);
  // The next call tries again.
  VelmoraPresenter::RegisterCrossTemplates();
  CrossCanvas* canvas = CrossCanvas::Instance();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(CountOf(), 1);
}

TEST_F(CrossCanvasTest, InstanceMakesOneCanvasThatSurvivesSceneLoads) {
  VelmoraPresenter::RegisterCrossTemplates();
  CrossCanvas* first = CrossCanvas::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(CrossCanvas::Instance(), first);
  EXPECT_EQ(CountOf(), 1);
  EXPECT_TRUE(first->gameObject().SurvivesSceneLoad());

  SceneManager::RegisterLoader([](const std::string&) { return true; });
  ASSERT_TRUE(SceneManager::LoadScene("levels/next.json"));
  // A frame runs before the check, so that work the load leaves to the frame is over and a canvas
  // lost to it would show.
  Frames(1);
  EXPECT_EQ(CrossCanvas::Instance(), first);
  EXPECT_EQ(CountOf(), 1);
}

TEST_F(CrossCanvasTest, ACanvasPlacedInTheSceneIsTheInstance) {
  VelmoraPresenter::RegisterCrossTemplates();
  // Placed before the first call of Instance(). The template is registered as well, so the count
  // of one proves that the placed canvas was found and no second one built.
  GameObject* placed = Instantiate(*VelmoraPresenter::MakeCrossCanvasTemplate());
  EXPECT_EQ(CrossCanvas::Instance(), placed->GetComponent<CrossCanvas>());
  EXPECT_EQ(CountOf(), 1);
}

TEST_F(CrossCanvasTest, InstanceAfterQuittingIsNullAndCreatesNothing) {
  // With the template registered, the null below comes from quitting; a missing template would
  // throw instead.
  VelmoraPresenter::RegisterCrossTemplates();
  Engine::Quit();
  EXPECT_EQ(CrossCanvas::Instance(), nullptr);
  EXPECT_EQ(CountOf(), 0);
}

// Quitting wins over an existing canvas, so callers must expect null from Instance() even after it
// worked earlier.
TEST_F(CrossCanvasTest, InstanceAfterQuittingIsNullEvenWhenACanvasExists) {
  VelmoraPresenter::RegisterCrossTemplates();
  ASSERT_NE(CrossCanvas::Instance(), nullptr);
  Engine::Quit();
  EXPECT_EQ(CrossCanvas::Instance(), nullptr);
}

// The refusal after Quit belongs to one run of the engine: Shutdown and a new Init lift it.
TEST_F(CrossCanvasTest, ANewRunOfTheEngineHandsOutCanvasesAgain) {
  VelmoraPresenter::RegisterCrossTemplates();
  ASSERT_NE(CrossCanvas::Instance(), nullptr);
  Engine::Quit();
  Engine::Shutdown();
  Engine::Init(EngineConfig{"", 3, 540, 960});
  VelmoraPresenter::RegisterCrossTemplates();  // shutting down forgets every template
  EXPECT_NE(CrossCanvas::Instance(), nullptr);
}

TEST_F(CrossCanvasTest, CreateCrossPutsTheCrossAtTheScreenPointOnTheCanvas) {
  VelmoraPresenter::RegisterCrossTemplates();
  CrossCanvas* canvas = CrossCanvas::Instance();
  canvas->CreateCross({100, 700, 0});
  // The cross has no position until a frame has laid it out, which is also why isLaidOut is
  // asserted before the pivot is read.
  Frames(1);
  const auto crosses = Crosses();
  ASSERT_EQ(crosses.size(), 1u);
  EXPECT_EQ(crosses[0]->transform().parent(), &canvas->transform());
  const RectTransform* rect = crosses[0]->GetComponent<RectTransform>();
  ASSERT_TRUE(rect->isLaidOut());
  EXPECT_NEAR(rect->canvasPivot().x, 100.0f, 1e-3f);
  EXPECT_NEAR(rect->canvasPivot().y, 700.0f, 1e-3f);
  // It is drawn: a red image in the draw list, over everything else.
  const auto& items = UiLayout::drawList();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.back().graphic, crosses[0]->GetComponent<Image>());
  EXPECT_GT(items.back().color.r, 0.8f);
  EXPECT_LT(items.back().color.g, 0.2f);
}

TEST_F(CrossCanvasTest, TwoCrossesInQuickSuccessionBothShowAndEachRemovesItself) {
  VelmoraPresenter::RegisterCrossTemplates();
  CrossCanvas* canvas = CrossCanvas::Instance();
  canvas->CreateCross({100, 100, 0});
  Frames(6);  // a tenth of a second later
  canvas->CreateCross({400, 800, 0});
  Frames(1);
  std::vector<CrossAnimation*> both = Crosses();
  ASSERT_EQ(both.size(), 2u);
  // Ref turns false once its object is gone, so it can be tested after the removal, where the
  // plain pointers in the list would dangle.
  Ref<CrossAnimation> first = both[0], second = both[1];
  // The search is not relied on to return creation order, so the two are told apart by position:
  // the first was put at x 100, the second at x 400.
  if (first->GetComponent<RectTransform>()->canvasPivot().x > 200) std::swap(first, second);

  // The first ends its animation and goes; the second is still on screen.
  Frames(FramesFor(CrossPopAnimation::Duration) - 7 + 2);
  EXPECT_FALSE(first);
  ASSERT_TRUE(second);
  EXPECT_EQ(Crosses().size(), 1u);
  // Then the second.
  Frames(8);
  EXPECT_FALSE(second);
  EXPECT_TRUE(Crosses().empty());
  // The canvas stays for the next crosses.
  EXPECT_EQ(CrossCanvas::Instance(), canvas);
}

// A cross appears right where the player tapped, so one that took hits would block the next tap on
// the button beneath it.
TEST_F(CrossCanvasTest, CrossesDoNotCatchTaps) {
  VelmoraPresenter::RegisterCrossTemplates();
  CrossCanvas::Instance()->CreateCross({270, 480, 0});
  std::vector<UIHit> hits;
  EventSystem::RaycastAll({270, 480}, hits);
  EXPECT_TRUE(hits.empty());
}

// The curves are plain functions of time, so no frames are needed: the scale starts at 0.6,
// overshoots 1.1 halfway through the pop and settles at 1, then the alpha stays full to the end of
// the hold and reaches 0 at Duration.
TEST_F(CrossCanvasTest, TheDefaultAnimationPopsHoldsAndFades) {
  EXPECT_FLOAT_EQ(CrossPopAnimation::ScaleAt(0.0f), 0.6f);
  EXPECT_GT(CrossPopAnimation::ScaleAt(CrossPopAnimation::PopSeconds * 0.5f), 1.1f);
  EXPECT_FLOAT_EQ(CrossPopAnimation::ScaleAt(CrossPopAnimation::PopSeconds), 1.0f);
  EXPECT_FLOAT_EQ(CrossPopAnimation::AlphaAt(CrossPopAnimation::PopSeconds + CrossPopAnimation::HoldSeconds), 1.0f);
  EXPECT_FLOAT_EQ(CrossPopAnimation::AlphaAt(CrossPopAnimation::Duration), 0.0f);
}

// Destroy marks the object at once but leaves it in memory until the frame ends, so go may still
// be read before Frames(1) and must not be afterwards.
TEST_F(CrossCanvasTest, CrossAnimationDestroyRemovesItsObjectAtTheEndOfTheFrame) {
  GameObject* go = GameObject::Create("Cross");
  Ref<GameObject> ref(go);
  go->AddComponent<CrossAnimation>()->Destroy();
  EXPECT_TRUE(go->IsDestroyed());
  Frames(1);
  EXPECT_FALSE(ref);
}
