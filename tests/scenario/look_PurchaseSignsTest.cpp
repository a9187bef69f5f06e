// What the player sees around purchases, through taps on restaurant one: every buy spot shows a
// picture of what it buys beside its price, the wallet shows its coin, and a new chef or a new piece of
// belt is celebrated with confetti while a chair is not, nor anything restored at the next start.
#include <map>
#include <string>
#include <vector>

#include "MetaScenario.h"
#include "buyzone/BuyZonePresenter.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/store/Prefs.h"
#include "tutorial/Tutorial.h"
#include "services/Celebration.h"

namespace {

using MetaScenario::Fixture;

class PurchaseSigns : public Fixture {
protected:
  void SetUp() override {
    Fixture::SetUp();
    Platform::Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);
    StartGame();
  }

  // The pictures drawn on the interface now, each with the canvas object it is drawn on.
  static std::vector<std::pair<std::string, const Platform::GameObject*>> DrawnPictures() {
    Platform::UiLayout::BuildDrawList();
    std::vector<std::pair<std::string, const Platform::GameObject*>> pictures;
    for (const Platform::UiDrawItem& item : Platform::UiLayout::drawList()) {
      if (item.kind != Platform::UiDrawItem::Kind::Image || !item.sprite || item.sprite->empty()) continue;
      pictures.emplace_back(*item.sprite, item.canvas ? &item.canvas->gameObject() : nullptr);
    }
    return pictures;
  }

  // The picture drawn on a zone's price sign, or "" when it shows none.
  static std::string SignPicture(const VelmoraBuyZone::BuyZonePresenter& zone) {
    for (const auto& [sprite, canvasObject] : DrawnPictures()) {
      if (!canvasObject || !canvasObject->transform().IsChildOf(zone.transform())) continue;
      if (sprite != "RoundedRect" && sprite != "Circle") return sprite;
    }
    return "";
  }

  static int ConfettiDrawn() {
    Platform::UiLayout::BuildDrawList();
    int pieces = 0;
    for (const Platform::UiDrawItem& item : Platform::UiLayout::drawList()) {
      const bool inCelebration = item.canvas && item.canvas->gameObject().GetComponent<VelmoraPresenter::Celebration>();
      pieces += inCelebration && item.kind == Platform::UiDrawItem::Kind::Image && item.color.a > 0.0f;
    }
    return pieces;
  }

  static int Celebrations() {
    std::vector<VelmoraPresenter::Celebration*> all;
    Platform::FindObjectsOfType<VelmoraPresenter::Celebration>(all);
    return static_cast<int>(all.size());
  }
};

TEST_F(PurchaseSigns, EverySpotForSaleShowsWhatItBuysBesideItsPrice) {
  const std::map<std::string, std::string> expected = {{"r1-zone-chair-e1", "BuyChair"},
                                                       {"r1-zone-slot-2", "BuyWaitingSlot"},
                                                       {"r1-zone-chef-ramen", "BuyChef"}};
  for (const auto& [guid, sprite] : expected) {
    EXPECT_EQ(SignPicture(Zone(guid)), sprite) << guid;
    const int id = Platform::SpriteLibrary::Find(sprite);
    ASSERT_GE(id, 0) << sprite << " was never painted";
    int opaque = 0;
    const Platform::Bitmap& picture = Platform::SpriteLibrary::Get(id);
    for (std::size_t p = 3; p < picture.rgba.size(); p += 4) opaque += picture.rgba[p] > 128;
    EXPECT_GT(opaque, picture.width * picture.height / 6) << sprite << " is nearly empty";
  }
  // The belt's pieces come up for sale once the second chef is bought.
  Earn(200);
  harness->TapWorld(Zone("r1-zone-chef-ramen").gameObject());
  harness->Step(2);
  EXPECT_EQ(SignPicture(Zone("r1-zone-table-west")), "BuyTableSection");
  // A bought spot shows neither price nor picture.
  EXPECT_EQ(SignPicture(Zone("r1-zone-chef-ramen")), "");
}

TEST_F(PurchaseSigns, TheWalletShowsItsCoin) {
  bool coin = false;
  for (const auto& [sprite, canvasObject] : DrawnPictures()) {
    coin = coin || (sprite == "Coin" && canvasObject && canvasObject->transform().Find("Wallet"));
  }
  EXPECT_TRUE(coin);
  EXPECT_TRUE(Drawn("30"));
}

TEST_F(PurchaseSigns, ANewChefOrPieceOfBeltIsCelebratedAChairIsNot) {
  Earn(500);
  harness->TapWorld(Zone("r1-zone-chair-e1").gameObject());
  ASSERT_TRUE(Zone("r1-zone-chair-e1").IsUnlocked());
  EXPECT_EQ(Celebrations(), 0);

  harness->TapWorld(Zone("r1-zone-chef-ramen").gameObject());
  ASSERT_TRUE(Zone("r1-zone-chef-ramen").IsUnlocked());
  EXPECT_EQ(Celebrations(), 1);
  harness->Step(2);
  EXPECT_EQ(ConfettiDrawn(), VelmoraPresenter::Celebration::PieceCount) << "the confetti is on the screen";
  harness->TapWorld(Zone("r1-zone-table-west").gameObject());
  ASSERT_TRUE(Zone("r1-zone-table-west").IsUnlocked());
  EXPECT_EQ(Celebrations(), 2);

  // The confetti falls and is gone, even while the world stands still.
  PauseManagerUtil::PauseManager::Pause();
  harness->StepSeconds(VelmoraPresenter::Celebration::Seconds + 0.2f);
  EXPECT_EQ(Celebrations(), 0);
  PauseManagerUtil::PauseManager::Unpause();

  RestartGame();
  harness->Step(3);
  EXPECT_TRUE(Zone("r1-zone-chef-ramen").IsUnlocked());
  EXPECT_EQ(Celebrations(), 0) << "what was bought before comes back quietly";
}

}  // namespace
