// What a player without a keyboard has: the sound button at the top left turns the sound (effects and
// music) off and on, shows which, and the save keeps the choice; the M key goes the same way; and a
// tap beside an open screen (outside its panel) closes it as its X does, while a tap on the panel
// does not. Each open screen counts as one thing the back action closes, which the page turns into
// one entry of the browser's history.
#include <string>

#include "MetaScenario.h"
#include "levels/SelectLevelsCanvas.h"
#include "levels/SelectLevelsPresenter.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/store/Prefs.h"
#include "presenter/ChefUpgradeHandler.h"
#include "services/SoundButton.h"
#include "services/SoundSetting.h"
#include "tutorial/Tutorial.h"
#include "view/ChefUpgradeCanvas.h"

namespace {

using MetaScenario::Fixture;
using Platform::Prefs;
using VelmoraPresenter::SoundSetting;

class SoundAndDialogs : public Fixture {
protected:
  void SetUp() override {
    Fixture::SetUp();
    Platform::Audio::SetMuted(false);
    Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);
    StartGame();
  }
  void TearDown() override {
    Platform::Audio::SetMuted(false);
    Fixture::TearDown();
  }

  static Platform::Button& SoundButton() {
    auto* sound = Find<VelmoraPresenter::SoundButton>();
    if (!sound) throw std::runtime_error("no sound button on the floor");
    return *sound->gameObject().GetComponent<Platform::Button>();
  }
  // A tap at a screen point given as shares of the screen (0..1 from the lower left).
  void TapAt(float x, float y) { harness->TapScreen(Platform::Vector2(1080.0f * x, 1920.0f * y)); }
  // A tap inside the open screen's panel, away from its buttons (its lower left corner).
  void TapPanel(Platform::Component& screen) {
    Platform::UiLayout::Refresh();
    const auto* panel = screen.transform().Find("Panel")->gameObject().GetComponent<Platform::RectTransform>();
    harness->TapScreen(panel->canvasRect().min() + Platform::Vector2(15.0f));
  }
};

TEST_F(SoundAndDialogs, TheSoundButtonTurnsTheSoundOffAndOnShowsWhichAndTheSaveKeepsIt) {
  EXPECT_TRUE(Drawn("ON"));
  EXPECT_FALSE(Prefs::HasKey(SoundSetting::Key)) << "nothing is stored before the player chooses";

  TapButton(SoundButton());
  EXPECT_TRUE(Platform::Audio::IsMuted());
  EXPECT_TRUE(Drawn("OFF"));
  EXPECT_FALSE(Drawn("ON"));
  EXPECT_EQ(Prefs::GetInt(SoundSetting::Key, -1), 1);

  // M goes the same way, and the button follows it.
  SoundSetting::Toggle();
  harness->Step(1);
  EXPECT_FALSE(Platform::Audio::IsMuted());
  EXPECT_TRUE(Drawn("ON"));
  EXPECT_EQ(Prefs::GetInt(SoundSetting::Key, -1), 0);

  // A mute from elsewhere (`--mute` at the start) shows as well, and is not stored.
  Platform::Audio::SetMuted(true);
  harness->Step(1);
  EXPECT_TRUE(Drawn("OFF"));
  EXPECT_EQ(Prefs::GetInt(SoundSetting::Key, -1), 0);

  // The button is in every restaurant and shows the same after a restart.
  RestartGame();
  EXPECT_TRUE(Drawn("OFF"));
  TapButton(SoundButton());
  EXPECT_TRUE(Drawn("ON"));
}

TEST_F(SoundAndDialogs, OnlyTheValueTheButtonWritesReadsAsMuted) {
  struct Case {
    const char* what;
    std::function<void()> store;
    bool muted;
  };
  const Case cases[] = {
      {"no key", [] { Prefs::DeleteKey(SoundSetting::Key); }, false},
      {"1", [] { Prefs::SetInt(SoundSetting::Key, 1); }, true},
      {"0", [] { Prefs::SetInt(SoundSetting::Key, 0); }, false},
      {"2", [] { Prefs::SetInt(SoundSetting::Key, 2); }, false},
      {"the text \"1\"", [] { Prefs::SetString(SoundSetting::Key, "1"); }, false},
  };
  for (const Case& c : cases) {
    c.store();
    EXPECT_EQ(SoundSetting::StoredMuted(), c.muted) << c.what;
  }
}

TEST_F(SoundAndDialogs, ATapBesideTheChefScreenClosesItAndATapOnItsPanelDoesNot) {
  auto* handler = Find<VelmoraPresenter::ChefUpgradeHandler>();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(Platform::Input::backTargets(), 0);
  harness->TapWorld(Chef("sushi")->gameObject());
  ASSERT_TRUE(handler->IsOpen());
  EXPECT_EQ(Platform::Input::backTargets(), 1);

  TapPanel(*handler->Canvas());
  EXPECT_TRUE(handler->IsOpen()) << "a tap on the panel is no tap outside";
  TapAt(0.5f, 0.01f);  // below the panel
  EXPECT_FALSE(handler->IsOpen());
  EXPECT_FALSE(PauseManagerUtil::PauseManager::IsPaused());
  harness->Step(1);
  EXPECT_EQ(Find<VelmoraView::ChefUpgradeCanvas>(), nullptr);
  EXPECT_EQ(Platform::Input::backTargets(), 0);
}

TEST_F(SoundAndDialogs, ATapBesideTheRestaurantListClosesIt) {
  Earn(100);
  for (const char* guid : {"r1-zone-chair-e1", "r1-zone-chair-w2"}) harness->TapWorld(Zone(guid).gameObject());
  Earn(1);
  harness->Step(2);
  auto* presenter = Find<VelmoraPresenter::SelectLevelsPresenter>();
  ASSERT_NE(presenter, nullptr);
  TapButton(*presenter->gameObject().GetComponentInChildren<Platform::Animator>()->gameObject().GetComponent<Platform::Button>());
  ASSERT_NE(presenter->CanvasInstance(), nullptr);
  EXPECT_EQ(Platform::Input::backTargets(), 1);

  TapPanel(*presenter->CanvasInstance());
  EXPECT_NE(Find<VelmoraLevels::SelectLevelsCanvas>(), nullptr);
  TapAt(0.01f, 0.5f);  // left of the panel
  harness->Step(1);
  EXPECT_EQ(Find<VelmoraLevels::SelectLevelsCanvas>(), nullptr);
  EXPECT_FALSE(PauseManagerUtil::PauseManager::IsPaused());
  EXPECT_EQ(Platform::Input::backTargets(), 0);
}

}  // namespace
