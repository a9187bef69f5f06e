/*
 * Checks the engine's frame loop and its start and stop through the order of entries in one
 * journal. Components, a routine and a system write to the same list, so it shows how their steps
 * interleave within a frame. Other tests feed chosen frame times, focus changes and quit calls to
 * the engine, or shut it down and start it again to see which state is reset. Creating objects can
 * also write entries, so tests empty the journal before the part they compare.
 */
#include "SceneTestSupport.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "platform/scene/Application.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"

using namespace Platform;
using SceneTest::EngineFixture;
using SceneTest::Journal;
using SceneTest::Recorder;
using Strings = std::vector<std::string>;

namespace {

// The "sys." prefix keeps system entries apart from those of components, which begin with an
// object's name. A value outside the five phases gives "?".
const char* PhaseName(FramePhase phase) {
  switch (phase) {
    case FramePhase::Input: return "sys.Input";
    case FramePhase::AfterUpdate: return "sys.AfterUpdate";
    case FramePhase::AfterLateUpdate: return "sys.AfterLateUpdate";
    case FramePhase::FrameEnd: return "sys.FrameEnd";
    case FramePhase::Render: return "sys.Render";
  }
  return "?";
}

class PhaseRecorder : public System {
public:
  void OnFrame(FramePhase phase) override { Journal().push_back(PhaseName(phase)); }
  void OnQuit() override { Journal().push_back("sys.Quit"); }
};

class Waiter : public Recorder {
public:
  using Recorder::Recorder;
  // Both waits fit into one frame: the routine resumes after Update, then again after LateUpdate,
  // and waits for the next frame. It notes nothing before its first wait.
  Coroutine Loop() {
    while (true) {
      co_await NextFrame{};
      Note("routine");
      co_await WaitForEndOfFrame{};
      Note("endOfFrame");
    }
  }
};

class SelfDestroyer : public Component {
protected:
  void Update() override {
    Journal().push_back("destroyer.Update");
    // Only marks the object, so the rest of the frame still runs before OnDestroy is noted.
    Destroy(&gameObject());
  }
  void OnDestroy() override { Journal().push_back("destroyer.OnDestroy"); }
};

}  // namespace

class EngineTest : public EngineFixture {};

TEST_F(EngineTest, OneFrameRunsItsStepsInOrder) {
  Engine::AddSystem(std::make_unique<PhaseRecorder>());
  auto* waiter = GameObject::Create("c")->AddComponent<Waiter>();
  GameObject::Create("d")->AddComponent<SelfDestroyer>();
  waiter->StartCoroutine(waiter->Loop());
  TakeJournal();
  Frames(1);
  // Updates of all components come before the first routine resumes. The destroyed object is taken
  // down after the end-of-frame routines but before the system's FrameEnd.
  EXPECT_EQ(TakeJournal(), (Strings{"sys.Input", "c.Focus:true", "c.Start", "c.Update", "destroyer.Update", "c.routine",
                                    "sys.AfterUpdate", "c.LateUpdate", "sys.AfterLateUpdate", "c.endOfFrame",
                                    "destroyer.OnDestroy", "sys.FrameEnd", "sys.Render"}));
}

TEST_F(EngineTest, GameTimeAdvancesByTheClampedFrameTime) {
  struct Case {
    float dt;
    float expectedDelta;
  };
  // Times above 1/3 s are cut to 1/3 and negative ones become 0, while 0.25 passes unchanged. The
  // whole list adds up to about 1.267 s of game time.
  const Case cases[] = {{1.0f / 60.0f, 1.0f / 60.0f}, {0.25f, 0.25f}, {1.0f / 3.0f, 1.0f / 3.0f}, {0.5f, 1.0f / 3.0f},
                        {30.0f, 1.0f / 3.0f},          {0.0f, 0.0f},   {-1.0f, 0.0f}};
  double expectedTime = 0.0;
  int frame = 0;
  for (const Case& c : cases) {
    Engine::Step(c.dt);
    ++frame;
    expectedTime += c.expectedDelta;
    EXPECT_FLOAT_EQ(Time::deltaTime(), c.expectedDelta) << c.dt;
    EXPECT_NEAR(Time::time(), expectedTime, 1e-5) << c.dt;
    EXPECT_EQ(Time::frameCount(), frame);
  }
  // The last step was given -1, so this shows that the unscaled time does not go negative either.
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.0f);
}

TEST_F(EngineTest, FocusIsReportedOnceAtStartThenOnEveryChange) {
  GameObject::Create("a")->AddComponent<Recorder>();
  GameObject* off = GameObject::Create("off", nullptr, false);
  off->AddComponent<Recorder>();
  TakeJournal();
  Frames(1);
  Frames(1);
  Strings journal = TakeJournal();
  // Two frames were stepped but the report came once. The inactive object got none.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Focus:true"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "off.Focus:true"), 0);
  Engine::SetFocus(false);
  Engine::SetFocus(false);
  Engine::SetFocus(true);
  // The second SetFocus(false) changes nothing and leaves no entry. The reports come from the
  // calls themselves, with no frame stepped.
  EXPECT_EQ(TakeJournal(), (Strings{"a.Focus:false", "a.Focus:true"}));
  EXPECT_TRUE(Application::isFocused());
}

TEST_F(EngineTest, WindowThatOpensUnfocusedReportsNothingUntilFocused) {
  GameObject::Create("a")->AddComponent<Recorder>();
  // Set before the first frame, which would otherwise report focus to the component.
  Engine::SetFocus(false);
  Frames(1);
  Strings journal = TakeJournal();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Focus:true"), 0);
  Engine::SetFocus(true);
  EXPECT_EQ(TakeJournal(), Strings{"a.Focus:true"});
}

TEST_F(EngineTest, QuitReachesComponentsBeforeSystemsAndOnlyOnce) {
  Engine::AddSystem(std::make_unique<PhaseRecorder>());
  GameObject::Create("a")->AddComponent<Recorder>();
  TakeJournal();
  EXPECT_FALSE(Application::IsQuitting());
  Engine::Quit();
  EXPECT_TRUE(Application::IsQuitting());
  Engine::Quit();
  EXPECT_EQ(TakeJournal(), (Strings{"a.Quit", "sys.Quit"}));
}

TEST_F(EngineTest, ShutdownTakesTheSceneDownAndInitStartsANewRun) {
  GameObject::Create("a")->AddComponent<Recorder>();
  Frames(3);
  // Changed from its default so that the check for -1 after the restart shows a real reset.
  Application::SetTargetFrameRate(60);
  TakeJournal();
  const auto run = Application::runId();
  Engine::Shutdown();
  // Shutdown runs the callbacks itself; no frame is needed to finish the destruction.
  EXPECT_EQ(TakeJournal(), (Strings{"a.OnDisable", "a.OnDestroy"}));
  // Between Shutdown and the next Init, stepping is an error and not a silent no-op.
  EXPECT_THROW(Engine::Step(0.1f), InvalidOperationException);
  Engine::Init(EngineConfig{"", 7, 720, 1280});
  EXPECT_EQ(Application::runId(), run + 1);
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(Application::targetFrameRate(), -1);
  EXPECT_EQ(Screen::width(), 720);
  EXPECT_EQ(Screen::height(), 1280);
  EXPECT_EQ(Scene::Current().objectCount(), 0);
}

TEST_F(EngineTest, SameSeedGivesTheSameDraws) {
  float first[4];
  for (float& f : first) f = Random::value();
  Engine::Shutdown();
  Engine::Init(EngineConfig{"", 7, 1080, 1920});
  // The floats are compared exactly, because the restarted generator must repeat the sequence bit
  // for bit. This needs the fixture's first Init to have used the same seed, 7.
  for (float f : first) EXPECT_EQ(Random::value(), f);
}
