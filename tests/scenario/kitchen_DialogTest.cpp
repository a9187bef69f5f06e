// The bubble over a chef counts the kinds of purchase the wallet affords, one frame after each change.
#include "KitchenScenario.h"
#include "view/ChefDialogView.h"

namespace {

using KitchenScenario::Fixture;
using Platform::BigInteger;

class KitchenDialog : public Fixture {
protected:
  static VelmoraView::ChefDialogView& Bubble(VelmoraPresenter::ChefPresenter& chef) {
    return *chef.GetComponentInChildren<VelmoraView::ChefDialogView>(true);
  }
};

TEST_F(KitchenDialog, CountsZeroOneAndTwoAsTheWalletChanges) {
  harness->Step(2);
  VelmoraView::ChefDialogView& bubble = Bubble(*Chef("sushi"));
  // 30 coins: the maki upgrade (20) yes, the cooking time (35) no.
  EXPECT_TRUE(bubble.BubbleShown());
  EXPECT_EQ(bubble.Label()->text(), "1");

  Wallet().Model().Spend(BigInteger(25));
  EXPECT_EQ(bubble.Label()->text(), "1") << "the recount comes one frame later";
  harness->Step(1);
  EXPECT_EQ(bubble.Label()->text(), "0");
  EXPECT_FALSE(bubble.BubbleShown());

  Wallet().Model().Add(BigInteger(30));  // 35: both
  harness->Step(1);
  EXPECT_EQ(bubble.Label()->text(), "2");
  EXPECT_TRUE(bubble.BubbleShown());

  // Two changes in one frame: two recounts on the next, with the same result.
  Wallet().Model().Spend(BigInteger(1));
  Wallet().Model().Spend(BigInteger(10));  // 24: only the recipe
  harness->Step(1);
  EXPECT_EQ(bubble.Label()->text(), "1");
}

TEST_F(KitchenDialog, ALockedRecipeWhoseUnlockIsCoveredCounts) {
  harness->Step(1);
  VelmoraPresenter::ChefPresenter& chef = *Chef("sushi");
  // Maki to its last level: the next chance is unlocking nigiri (40).
  for (int i = 0; i < 3; ++i) chef.Upgrade("r1-maki");
  Wallet().Model().Add(BigInteger(9));  // 39
  harness->Step(1);
  EXPECT_EQ(Bubble(chef).Label()->text(), "1") << "only the cooking time";
  Wallet().Model().Add(BigInteger(1));  // 40
  harness->Step(1);
  EXPECT_EQ(Bubble(chef).Label()->text(), "2");
}

}  // namespace
