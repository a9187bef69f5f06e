// Colour tweens on the interface's own graphics.
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/FrameFixture.h"

namespace Platform {
namespace {

class TweenGraphicTest : public VelmoraTest::FrameFixture {
protected:
  void SetUp() override {
    Engine::Init(EngineConfig{});
    // The system is added after Init, because it joins the engine that Init has set up.
    Engine::AddSystem(CreateTweenSystem());
  }
  void TearDown() override { Engine::Shutdown(); }
};

// 0.2 s is 12 frames of 1/60 s. After 6 of them the default ease-out has covered three quarters of
// the way, so green is near 0.25 while red stays at 1. After 12 the colour is exactly red, and 12
// more bring it back to white.
TEST_F(TweenGraphicTest, WarningFlashTurnsTheBackgroundRedThenWhite) {
  GameObject* object = GameObject::Create("Background");
  object->AddComponent<RectTransform>();
  Image* background = object->AddComponent<Image>();
  Tween::Color(*background, {1, 0, 0, 1}, 0.2f).OnComplete([background] {
    Tween::Color(*background, {1, 1, 1, 1}, 0.2f);
  });
  Frames(6);
  EXPECT_EQ(background->color().r, 1.0f);
  EXPECT_LT(background->color().g, 1.0f);
  Frames(6);
  // The callback starts the white tween within this frame. It must not advance yet, or the colour
  // would already have left pure red.
  EXPECT_EQ(background->color(), Color(1, 0, 0, 1));
  Frames(12);
  EXPECT_EQ(background->color(), Color(1, 1, 1, 1));
  EXPECT_FALSE(Tween::IsTweening(*background));
}

TEST_F(TweenGraphicTest, CompletingTheLabelsTweensIsKeyedOnTheGraphicItself) {
  GameObject* object = GameObject::Create("Label");
  object->AddComponent<RectTransform>();
  Text* label = object->AddComponent<Text>();
  // The tween is started through the Text and completed through its Graphic base, so both views
  // must lead to the same target.
  Graphic& asGraphic = *label;
  Tween::Color(*label, {1, 0, 0, 1}, 0.1f);
  Tween::PunchScale(object->transform(), {0.1f, 0.1f, 0.1f}, 0.2f);
  EXPECT_EQ(Tween::Complete(asGraphic, false), 1) << "the transform's punch is not the label's";
  // No frame has run, so the red comes from the jump alone.
  EXPECT_EQ(label->color(), Color(1, 0, 0, 1));
  EXPECT_TRUE(Tween::IsTweening(object->transform()));
}

}  // namespace
}  // namespace Platform
