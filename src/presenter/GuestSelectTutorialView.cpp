/*
 * Holds back the factory from OnAwake to OnEnd and meanwhile keeps one scripted guest going.
 * OnStart places the first guest and the arrow; OnUpdate replaces a guest that is gone, ties the
 * current one to the chair from the chair condition and picks what the arrow points at. The
 * distributor tells whether the guest is selected, and that moves the arrow from guest to chair.
 */
#include "presenter/GuestSelectTutorialView.h"

#include <limits>

#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presenter/GuestPayer.h"
#include "presenter/WaitingSlot.h"

namespace VelmoraPresenter {

GuestSelectTutorialView::GuestSelectTutorialView(Settings settings)
    : _arrow(std::move(settings.arrow)),
      _factory(settings.factory),
      _guestTemplate(std::move(settings.guestTemplate)),
      _slotList(settings.slotList),
      _spawnPoint(settings.spawnPoint),
      _chairCondition(settings.chairCondition),
      _distributor(settings.distributor) {
  _exitAreas.assign(settings.exitAreas.begin(), settings.exitAreas.end());
}

void GuestSelectTutorialView::OnAwake() {
  if (!_factory) throw Platform::NullReferenceException("GuestSelectTutorialView has no guest factory");
  // Stop is an error when nothing spawns, so the factory must be running by now; StartSpawn in
  // OnEnd is its counterpart and just as strict.
  _factory->Stop();
}

void GuestSelectTutorialView::OnStart() {
  if (!_slotList || !_guestTemplate) throw Platform::NullReferenceException("GuestSelectTutorialView has no slots or guest");
  if (!SpawnGuest()) throw Platform::InvalidOperationException("The tutorial guest has no free waiting slot");
  if (_arrow) _arrowInstance = Platform::Instantiate(*_arrow);
}

bool GuestSelectTutorialView::SpawnGuest() {
  std::vector<WaitingSlot*> free;
  for (WaitingSlot* slot : _slotList->Data()) {
    if (slot && !slot->IsDestroyed() && slot->Free()) free.push_back(slot);
  }
  if (free.empty()) return false;
  // The empty list is ruled out above; with 3 free slots the index has to be 0, 1 or 2, so Range
  // must leave out its upper bound.
  WaitingSlot& slot = *free[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(free.size())))];

  const Platform::Vector3 at = _spawnPoint ? _spawnPoint->position() : transform().position();
  Platform::GameObject* guestObject =
      Platform::Instantiate(*_guestTemplate, nullptr, at, Platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  auto* guest = guestObject->GetComponent<GuestPresenter>();
  if (!guest) throw Platform::NullReferenceException("The tutorial guest template carries no GuestPresenter");
  guest->Init(slot.transform().position(), _exitAreas, std::numeric_limits<float>::infinity(), 1, RecipeItemMetadata{});
  if (auto* payer = guestObject->GetComponentInChildren<GuestPayer>()) payer->Init(0.0f);
  slot.Bind(*guest);
  // Recorded only once the guest is bound; with no slot free _guest stays as it was and OnUpdate
  // tries again next frame.
  _guest = guestObject;
  ++_guestsSent;
  return true;
}

void GuestSelectTutorialView::OnUpdate(float) {
  // A scripted guest seated on another chair than the stage asks for eats and leaves; ordinary guests
  // stay away while the stage runs, so another scripted guest comes, or the restaurant would stay empty.
  if (!_guest.IsLive()) SpawnGuest();
  auto* guest = _guest ? _guest->GetComponent<GuestPresenter>() : nullptr;
  ChairPresenter* chair = guest ? KeepToStageChair(*guest) : nullptr;
  const bool selected = guest && _distributor && _distributor->SelectedPresenter() == guest;
  // A chair that is already bound is no target, so once the guest has been given it the arrow goes
  // back to the guest. With neither to point at, the arrow stays where it was.
  Platform::Transform* target = selected && chair && !chair->IsBinded() ? &chair->transform()
                                : _guest                                 ? &_guest->transform()
                                                                         : nullptr;
  if (_arrowInstance && target) _arrowInstance->transform().SetPosition(target->position());
}

ChairPresenter* GuestSelectTutorialView::StageChair() const {
  ChairPresenter* chair = _chairCondition ? _chairCondition->Chair() : nullptr;
  return chair && chair->HasModel() && !chair->IsBinded() ? chair : nullptr;
}

ChairPresenter* GuestSelectTutorialView::KeepToStageChair(GuestPresenter& guest) {
  ChairPresenter* chair = _chairCondition ? _chairCondition->Chair() : nullptr;
  // A guest that has stopped waiting keeps the group it was seated with, even if a newer chair is
  // announced.
  if (!chair || !guest.IsWaiting()) return chair;
  // Once per new chair: the same list read each frame allocates nothing.
  const auto& kept = guest.RequiredChairs();
  // SetRequiredChairs also raises an event, so without this check its listeners would be called
  // every frame.
  if (!kept || kept->size() != 1 || kept->front() != chair->GUID()) {
    guest.SetRequiredChairs(ChairGroup::Data(std::string(), {chair->GUID()}));
  }
  return chair;
}

void GuestSelectTutorialView::OnEnd() {
  if (_arrowInstance) Platform::Destroy(_arrowInstance.Get());
  _arrowInstance = nullptr;
  if (_factory) _factory->StartSpawn();
}

}  // namespace VelmoraPresenter
