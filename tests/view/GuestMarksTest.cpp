// The marks over a guest: the pay multiplier, the VIP mark and the dish bubble, driven by stand-in
// event sources.
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"
#include "view/IGuestEvents.h"
#include "view/IPayRateProvider.h"
#include "view/PayRateCanvas.h"
#include "view/RequiredFoodsView.h"
#include "view/VipCanvas.h"

namespace {

using Platform::GameObject;

class FakeGuest : public Platform::Component, public VelmoraView::IGuestEvents, public VelmoraView::IPayRateProvider {
public:
  Platform::Sink<Platform::Transform&> SatDown() override { return satDown; }
  Platform::Sink<> GetUp() override { return getUp; }
  Platform::Sink<> FreeSlot() override { return freeSlot; }
  Platform::Sink<int> Initialized() override { return initialized; }
  Platform::Event<Platform::Transform&> satDown;
  Platform::Event<> getUp;
  Platform::Event<> freeSlot;
  Platform::Event<int> initialized;
};

class GuestMarks : public ::testing::Test {
protected:
  // Created on first use and then shared by all marks of the test, so one invoked event reaches
  // each mark subscribed to it.
  FakeGuest& Guest() {
    if (!_guest) _guest = GameObject::Create("Guest")->AddComponent<FakeGuest>();
    return *_guest;
  }
  static GameObject& Panel(const char* name) {
    GameObject* panel = GameObject::Create(name);
    panel->AddComponent<Platform::RectTransform>();
    panel->AddComponent<Platform::Canvas>()->SetRenderMode(Platform::RenderMode::WorldSpace);
    return *panel;
  }
  // Builds a rate mark on its own panel, with the label as a child. The same guest fills both
  // interface parameters, so its payer event and its slot event both drive the mark.
  VelmoraView::PayRateCanvas& PayMark() {
    GameObject& panel = Panel("Rate");
    GameObject* label = GameObject::Create("Value", &panel.transform());
    label->AddComponent<Platform::RectTransform>();
    auto* text = label->AddComponent<Platform::Text>();
    return *panel.AddComponent<VelmoraView::PayRateCanvas>(text, &Guest(), &Guest());
  }

  VelmoraTest::Harness harness{3};
  FakeGuest* _guest = nullptr;
};

TEST_F(GuestMarks, RateOneShowsNoMarkAndRateFiveReadsX5UntilTheSlotIsGivenUp) {
  VelmoraView::PayRateCanvas& ordinary = PayMark();
  VelmoraView::PayRateCanvas& raised = PayMark();
  // A mark is visible until it hears a rate; it is the rate of 1 that hides it.
  EXPECT_TRUE(ordinary.IsShown());
  // Each mark hears the same payer here; drive them one at a time.
  ordinary.OnPayRateInitialized(1);
  EXPECT_FALSE(ordinary.IsShown());
  // Called directly because invoking the guest's event would give the same rate to both marks.
  raised.OnPayRateInitialized(5);
  EXPECT_TRUE(raised.IsShown());
  EXPECT_EQ(raised.Value()->text(), "x5");
  Guest().freeSlot.Invoke();
  EXPECT_FALSE(raised.IsShown());
}

TEST_F(GuestMarks, ThePayerEventReachesTheMarkAndTheVipMarkHidesWhenTheSlotIsGivenUp) {
  VelmoraView::PayRateCanvas& mark = PayMark();
  // Here the rate travels the whole way, from the guest's event through the mark's subscription to
  // the label.
  Guest().initialized.Invoke(3);
  EXPECT_EQ(mark.Value()->text(), "x3");
  GameObject& vipPanel = Panel("Vip");
  auto* vip = vipPanel.AddComponent<VelmoraView::VipCanvas>(&Guest());
  EXPECT_TRUE(vip->IsShown());
  Guest().freeSlot.Invoke();  // seated (still walking to the chair) or out of patience
  EXPECT_FALSE(vip->IsShown());
  // The one freeSlot event above hides both marks, though they are separate components on separate
  // panels.
  EXPECT_FALSE(mark.IsShown());
}

TEST_F(GuestMarks, TheDishBubbleCountsDownShowsItsTimerAndIsMirroredOnTheLeftHalf) {
  // One position on each side of x = 0, since the sign of x decides whether the bubble is
  // mirrored.
  for (float x : {-1.0f, 1.0f}) {
    GameObject& panel = Panel("Bubble");
    panel.transform().SetPosition(Platform::Vector3(x, 2.0f, 0.0f));
    // Three different values, so the check below can tell which axis is flipped: the left dialog
    // ends up with the panel's own scale and x negated, (-0.01, 0.02, 0.03).
    panel.transform().SetLocalScale(Platform::Vector3(0.01f, 0.02f, 0.03f));
    VelmoraView::RequiredFoodsView::Settings settings;
    // Walks over the addresses of the three settings fields so that one loop can create and assign
    // each image.
    for (Platform::Image** image : {&settings.dialog, &settings.icon, &settings.timer}) {
      GameObject* child = GameObject::Create("Part", &panel.transform());
      child->AddComponent<Platform::RectTransform>();
      *image = child->AddComponent<Platform::Image>();
    }
    GameObject* count = GameObject::Create("Count", &panel.transform());
    count->AddComponent<Platform::RectTransform>();
    settings.valueText = count->AddComponent<Platform::Text>();
    auto* view = panel.AddComponent<VelmoraView::RequiredFoodsView>(settings);

    // A number selects the count form: the label shows it and the icon is switched off.
    view->Init(2);
    EXPECT_EQ(view->ValueText()->text(), "2");
    EXPECT_FALSE(view->Icon()->gameObject().ActiveSelf());
    view->Hide();
    EXPECT_FALSE(view->IsShown());
    view->Show();
    EXPECT_TRUE(view->IsShown());
    const Platform::Vector3 dialogScale = view->Dialog()->transform().localScale();
    if (x < 0.0f) {
      EXPECT_EQ(dialogScale, Platform::Vector3(-0.01f, 0.02f, 0.03f)) << "mirrored at x = -1";
    } else {
      EXPECT_EQ(dialogScale, Platform::Vector3(1.0f)) << "left as it is at x = 1";
    }
    view->UpdateFoodCount(1);
    EXPECT_EQ(view->ValueText()->text(), "1");
    // A part-filled timer is visible and takes the value as its fill, 0.4 here. The full value of
    // 1 below switches it off again.
    view->UpdateTimer(0.4f);
    EXPECT_TRUE(view->Timer()->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(view->Timer()->fillAmount(), 0.4f);
    view->UpdateTimer(1.0f);
    EXPECT_FALSE(view->Timer()->gameObject().ActiveSelf());

    // The overload taking a dish id reverses the earlier Init(2) on the same view: the icon gets
    // its sprite and comes back, and the count label goes away.
    view->Init(std::string("food_maki"));
    EXPECT_EQ(view->Icon()->sprite(), "food_maki");
    EXPECT_TRUE(view->Icon()->gameObject().ActiveSelf());
    EXPECT_FALSE(view->ValueText()->gameObject().ActiveSelf());
  }
}

}  // namespace
