// Coin popups of neighbouring chairs never cover each other: a label that rises while a close
// neighbour's still shows takes the next free row above it; far chairs and finished labels leave the
// row free.
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "support/Harness.h"
#include "view/PayEffect.h"

namespace {

VelmoraView::PayEffect* ChairAt(float x) {
  Platform::GameObject* chair = Platform::GameObject::Create("Chair");
  chair->transform().SetPosition(Platform::Vector3(x, 0.0f, 0.0f));
  Platform::GameObject* label = Platform::GameObject::Create("CoinLabel", &chair->transform());
  label->AddComponent<Platform::RectTransform>();
  Platform::Text* text = Platform::UiObjects::CreateText("Amount", label->transform(), Platform::Vector2(160.0f, 60.0f), "");
  return chair->AddComponent<VelmoraView::PayEffect>(text, nullptr, nullptr);
}

TEST(PayPopups, NeighboursStackAndFarOrFinishedLabelsShareTheFirstRow) {
  VelmoraTest::Harness harness;
  VelmoraView::PayEffect* left = ChairAt(0.0f);
  VelmoraView::PayEffect* middle = ChairAt(1.2f);
  VelmoraView::PayEffect* right = ChairAt(2.4f);
  VelmoraView::PayEffect* far = ChairAt(8.0f);
  harness.Step(1);

  left->Play(Platform::BigInteger(5400));
  middle->Play(Platform::BigInteger(1800));
  right->Play(Platform::BigInteger(60));
  far->Play(Platform::BigInteger(7));
  EXPECT_EQ(left->Row(), 0);
  EXPECT_EQ(middle->Row(), 1) << "beside a showing label";
  EXPECT_EQ(right->Row(), 0) << "its only close neighbour holds row 1";
  EXPECT_EQ(far->Row(), 0);
  EXPECT_EQ(middle->Label()->rectTransform()->anchoredPosition().y, VelmoraView::PayEffect::RowHeight);

  harness.StepSeconds(VelmoraView::PayEffect::ShowSeconds + 0.1f);
  middle->Play(Platform::BigInteger(9));
  EXPECT_EQ(middle->Row(), 0) << "the neighbours' labels are gone";
  EXPECT_EQ(middle->Label()->rectTransform()->anchoredPosition().y, 0.0f);
}

}  // namespace
