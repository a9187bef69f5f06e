// "wallet": the screen canvas with the coin counter at the top.
#include "currency/CurrencyPresenter.h"
#include "currency/CurrencyView.h"
#include "levels/IconPainter.h"
#include "levels/LevelContext.h"
#include "levels/LevelFormat.h"
#include "levels/LevelJson.h"
#include "levels/LevelSections.h"
#include "tools/InterfaceBar.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VelmoraLevels {

namespace {

// Checks the level's "wallet" object and builds the on-screen coin counter from it. Validate
// stores the currency ID and Build hands it to the presenter, so Validate has to run first on the
// same object. Build nests the plate under a new HUD canvas, lays the coin and the amount text
// side by side on it, then joins text, view and presenter in that order, each needing the one
// before. The presenter is left in the context, where the zone taps section picks it up.
class WalletSection : public LevelSection {
public:
  std::vector<std::string> Members() const override { return {"wallet"}; }

  void Validate(LevelContext& context) override {
    const Platform::JsonValue* wallet = LevelJson::Require(context.Level(), "", "wallet", "the wallet (an object)", context.Faults());
    if (!wallet || !LevelJson::ExpectObject(*wallet, "/wallet", context.Faults(), LevelFormat::Members("/wallet"))) return;
    // The ID is declared as a store key only once it has been read as a valid identifier, so a
    // malformed one is not declared as well.
    if (LevelJson::Identifier(*wallet, "/wallet", "currencyID", _currencyID, context.Faults())) {
      context.DeclareStoreKey(_currencyID, "/wallet/currencyID");
    }
  }

  void Build(LevelContext& context) override {
    Platform::GameObject* hud = Platform::GameObject::Create("HUD");
    hud->SetLayer("UI");
    hud->AddComponent<Platform::RectTransform>();
    hud->AddComponent<Platform::Canvas>();

    Platform::GameObject* wallet = Platform::GameObject::Create("Wallet", &hud->transform());
    wallet->SetLayer("UI");
    auto* rect = wallet->AddComponent<Platform::RectTransform>();
    // Anchors and pivot are both at the top centre, so the offset of -40 is the gap between the
    // screen's top edge and the plate, which reaches from 40 to 150 units down.
    rect->SetAnchors(Platform::Vector2(0.5f, 1.0f), Platform::Vector2(0.5f, 1.0f));
    rect->SetPivot(Platform::Vector2(0.5f, 1.0f));
    rect->SetAnchoredPosition(Platform::Vector2(0.0f, -40.0f));
    rect->SetSizeDelta(Platform::Vector2(WalletWidth, WalletHeight));
    wallet->AddComponent<VelmoraUtils::InterfaceBar>();
    auto* backdrop = wallet->AddComponent<Platform::Image>();
    backdrop->SetColor(Platform::Color(0.12f, 0.12f, 0.16f, 0.8f));

    // The coin at the left says what the number counts; the amount fills the rest.
    Platform::GameObject* coin = Platform::GameObject::Create("Coin", &wallet->transform());
    coin->SetLayer("UI");
    auto* coinRect = coin->AddComponent<Platform::RectTransform>();
    // Anchored by its left middle, the coin covers 14 to 98 across the plate, with (110 - 84) / 2
    // = 13 units free above and below.
    coinRect->SetAnchors(Platform::Vector2(0.0f, 0.5f), Platform::Vector2(0.0f, 0.5f));
    coinRect->SetPivot(Platform::Vector2(0.0f, 0.5f));
    coinRect->SetAnchoredPosition(Platform::Vector2(CoinMargin, 0.0f));
    coinRect->SetSizeDelta(Platform::Vector2(CoinSize));
    auto* coinImage = coin->AddComponent<Platform::Image>();
    coinImage->SetSprite(CoinSprite);
    coinImage->SetRaycastTarget(false);
    // The painter is registered under the same name the image asks for; the two must stay equal
    // for the coin to get its picture.
    IconPainter::Register(CoinSprite, [] { return IconPainter::Coin(); });

    Platform::GameObject* amount = Platform::GameObject::Create("Amount", &wallet->transform());
    amount->SetLayer("UI");
    auto* amountRect = amount->AddComponent<Platform::RectTransform>();
    amountRect->Stretch();
    const float left = CoinMargin + CoinSize;
    // The stretched width shrinks by 98 on the left and 14 on the right: 460 - 112 = 348 units.
    // The shift below, 0.5 * (98 - 14) = 42, moves the centre from 230 to 272, so the text spans
    // 98 to 446 and keeps the margin at the right end.
    amountRect->SetSizeDelta(Platform::Vector2(-left - CoinMargin, 0.0f));
    amountRect->SetAnchoredPosition(Platform::Vector2(0.5f * (left - CoinMargin), 0.0f));
    auto* text = amount->AddComponent<Platform::Text>();
    text->SetFontSize(64.0f);
    text->SetBold(true);
    // A long amount ("107.030k") is drawn smaller rather than over the coin.
    text->SetShrinkToFit(true);

    auto* view = wallet->AddComponent<VelmoraCurrency::CurrencyView>(text);
    context.wallet = wallet->AddComponent<VelmoraCurrency::CurrencyPresenter>(_currencyID, view);
  }

private:
  static constexpr const char* CoinSprite = "Coin";
  static constexpr float WalletWidth = 460.0f;
  static constexpr float WalletHeight = 110.0f;
  static constexpr float CoinSize = 84.0f;
  static constexpr float CoinMargin = 14.0f;

  std::string _currencyID;
};

}  // namespace

std::unique_ptr<LevelSection> CreateWalletSection() { return std::make_unique<WalletSection>(); }

}  // namespace VelmoraLevels
