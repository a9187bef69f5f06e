// The wallet on the level: the start coins, what is stored when, and the no-money effect.
#include <gtest/gtest.h>

#include <memory>

#include "currency/CurrencyPresenter.h"
#include "currency/CurrencyView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"

namespace {

using Platform::BigInteger;
using Platform::GameObject;
using Platform::Prefs;

// text and view point into the wallet built last, as Make overwrites them on each call.
class Wallet : public ::testing::Test {
protected:
  void SetUp() override { harness = std::make_unique<VelmoraTest::Harness>(); }
  void TearDown() override { harness.reset(); }

  // Built from the inside out: the view needs the label and the presenter needs the view.
  VelmoraCurrency::CurrencyPresenter& Make() {
    GameObject* object = GameObject::Create("Wallet");
    object->AddComponent<Platform::RectTransform>();
    GameObject* label = GameObject::Create("Amount", &object->transform());
    label->AddComponent<Platform::RectTransform>();
    text = label->AddComponent<Platform::Text>();
    view = object->AddComponent<VelmoraCurrency::CurrencyView>(text);
    return *object->AddComponent<VelmoraCurrency::CurrencyPresenter>("Coins", view);
  }

  std::unique_ptr<VelmoraTest::Harness> harness;
  Platform::Text* text = nullptr;
  VelmoraCurrency::CurrencyView* view = nullptr;
};

TEST_F(Wallet, ANewOrEmptyWalletStartsWith30AndStoresItWithTheFirstChange) {
  struct Case {
    const char* stored;  // nullptr: nothing stored
    const char* shown;
  };
  for (const Case& c : {Case{nullptr, "30"}, Case{"0", "30"}, Case{"12345", "12.345k"}}) {
    // The store is prepared before Make, because the wallet takes its starting value from it.
    if (c.stored) Prefs::SetString("Coins", c.stored); else Prefs::DeleteKey("Coins");
    auto& wallet = Make();
    EXPECT_EQ(text->text(), c.shown);
    EXPECT_EQ(Prefs::GetString("Coins", "absent"), c.stored ? c.stored : "absent") << "the top-up is not stored by itself";
    wallet.Model().Add(BigInteger(5));
    // A missing or zero amount is topped up to 30, and 30 + 5 = 35 is stored. 12345 gets no top-up
    // and becomes 12350.
    const std::string expected = c.stored && std::string(c.stored) != "0" ? "12350" : "35";
    EXPECT_EQ(Prefs::GetString("Coins"), expected);
    // The old wallet goes, with a step to let that happen, before the next case rewrites the same
    // key.
    Platform::Destroy(&wallet.gameObject());
    harness->Step(1);
  }
}

TEST_F(Wallet, AmountsTypedInTheSuffixFormAreAdded) {
  auto& wallet = Make();
  wallet.Add("1.5k");
  // 1.5k is 1500, on top of the 30 start coins. The text that can't be parsed below leaves this
  // sum alone.
  EXPECT_EQ(wallet.Model().Value(), BigInteger(1530));
  EXPECT_EQ(text->text(), "1530");
  EXPECT_ANY_THROW(wallet.Add("abc"));
  EXPECT_EQ(wallet.Model().Value(), BigInteger(1530));
}

TEST_F(Wallet, TwoNoMoneyEffectsInARowEndWhiteAndAtRest) {
  auto& wallet = Make();
  harness->Step(1);
  wallet.PlayNoMoneyEffect();
  harness->Step(3);
  EXPECT_LT(text->color().g, 1.0f);
  // Starts while the first effect still has the text tinted. If it took the current colour and
  // scale as its resting state, the text would end tinted or out of size.
  wallet.PlayNoMoneyEffect();
  harness->Step(3);
  harness->Step(30);
  EXPECT_EQ(text->color(), Platform::Color(1.0f));
  EXPECT_EQ(view->transform().localScale(), Platform::Vector3(1.0f));
}

}  // namespace
