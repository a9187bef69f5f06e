/*
 * Turns a tap that hits a host into an open upgrade screen and ties that screen to the host's pace
 * and the player's wallet. Raycast hits arrive while the component is enabled; Open builds the
 * screen, subscribes to it and to the balance, and pauses the world as its last step. Purchases
 * run through OnUpgradeClicked, and closing runs OnClosed, which drops the screen's subscriptions
 * and lifts the pause. Whether a screen is open is read from the canvas reference being live, not
 * from a separate flag.
 */
#include "presenter/HostUpgradeHandler.h"

#include <memory>

#include "platform/audio/Audio.h"
#include "platform/core/Exceptions.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "presenter/CookTimeDataProvider.h"
#include "services/CrossCanvas.h"
#include "services/PauseManager.h"

namespace VelmoraPresenter {

VelmoraCurrency::CurrencyPresenter& HostUpgradeHandler::Wallet() const {
  if (!_currency) throw Platform::NullReferenceException("HostUpgradeHandler has no wallet");
  return *_currency;
}

void HostUpgradeHandler::OnEnable() {
  if (!_raycaster) throw Platform::NullReferenceException("HostUpgradeHandler has no raycaster");
  _raycasted = _raycaster->Raycasted().Connect([this](const std::vector<Platform::RaycastHit>& hits) { OnRaycasted(hits); });
}

void HostUpgradeHandler::OnDisable() { _raycasted.Reset(); }

void HostUpgradeHandler::OnRaycasted(const std::vector<Platform::RaycastHit>& hits) {
  // Taps that arrive while a screen is live are dropped, so they can't stack a second screen and a
  // second Pause on the first.
  if (IsOpen()) return;
  for (const Platform::RaycastHit& hit : hits) {
    if (!hit.collider) continue;
    if (auto* host = hit.collider->gameObject().GetComponent<HostPresenter>()) {
      Open(*host);
      return;
    }
  }
}

void HostUpgradeHandler::Open(HostPresenter& host) {
  if (!_upgradeCanvas) throw Platform::NullReferenceException("HostUpgradeHandler has no screen template");
  // Fetched before the template is copied, so a missing wallet throws while there is no screen yet
  // and the world still runs.
  VelmoraCurrency::CurrencyPresenter& wallet = Wallet();
  auto* canvas = Platform::InstantiateAs<VelmoraView::ChefUpgradeCanvas>(*_upgradeCanvas);
  if (!canvas) throw Platform::NullReferenceException("The upgrade screen template carries no ChefUpgradeCanvas");
  _host = &host;
  _canvas = canvas;
  canvas->Init(_name, _icon);
  _closed = canvas->Closed().Connect([this](VelmoraView::ChefUpgradeCanvas&) { OnClosed(); });
  _balance = wallet.Model().ValueChanged().Connect([this] {
    if (_canvas) _canvas->UpdateContentInteractable(Wallet().Model().Value());
  });

  VelmoraView::ICookTimeUpgradeView& row = canvas->CreateCookTimeUpgrade(std::make_shared<CookTimeDataProvider>(host.Pace()));
  // The row is known only by its interface; it is relabelled when it is also a component with a
  // "Title" child carrying a Text, and otherwise keeps the template's label.
  if (auto* rowObject = dynamic_cast<Platform::Component*>(&row)) {
    if (Platform::Transform* title = rowObject->transform().Find("Title")) {
      if (auto* text = title->gameObject().GetComponent<Platform::Text>()) text->SetText(Title);
    }
  }
  _click = row.UpgradeButtonClick().Connect([this](VelmoraView::ICookTimeUpgradeView& v) { OnUpgradeClicked(v); });
  _refused = row.Refused().Connect(&CrossCanvas::CrossAtPointer);
  row.Render();
  canvas->UpdateContentInteractable(wallet.Model().Value());
  PauseManagerUtil::PauseManager::Pause();
}

void HostUpgradeHandler::OnUpgradeClicked(VelmoraView::ICookTimeUpgradeView& view) {
  // The price is read and paid before the level moves; if Spend throws, the pace stays as it was.
  Wallet().Model().Spend(view.DataProvider().Price());
  if (_host) _host->Pace().Upgrade();
  Platform::Audio::Play(Platform::Sound::Purchase);
  view.Render();
  if (_canvas) _canvas->UpdateContentInteractable(Wallet().Model().Value());
}

void HostUpgradeHandler::OnClosed() {
  _host = nullptr;
  _balance.Reset();
  _closed.Reset();
  _click.Reset();
  _refused.Reset();
  PauseManagerUtil::PauseManager::Unpause();
}

}  // namespace VelmoraPresenter
