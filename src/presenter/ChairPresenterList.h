/*
 * Keeps the chairs of one area in two parallel lists, one of presenters and one of the outline
 * interface, and relays the unlock events of its chair references. OnChairUnlocked appends to both
 * lists before raising the event, so an index names the same chair in both.
 */
#pragma once
// The chairs of one seating area in creation order; announces each new chair with its zone's GUID.
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "presenter/ChairPresenter.h"
#include "presenter/ChairPresenterReference.h"
#include "view/IChairList.h"

namespace VelmoraPresenter {

class ChairPresenterList : public Platform::Component, public VelmoraView::IChairList {
public:
  Platform::Sink<ChairPresenter&, const std::string&> Unlocked() { return _unlocked; }

  const std::vector<VelmoraView::IChairOutlineObject*>& Chairs() const override { return _outlineChairs; }
  const std::vector<ChairPresenter*>& ChairPresenters() const { return _chairs; }

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnChairUnlocked(ChairPresenter& chair, const std::string& guid);

  std::vector<Platform::Ref<ChairPresenterReference>> _chairReferences;
  // Non-owning pointers, appended in unlock order and kept when the component is disabled.
  std::vector<ChairPresenter*> _chairs;
  std::vector<VelmoraView::IChairOutlineObject*> _outlineChairs;
  // One connection per live reference, held only while the component is enabled.
  std::vector<Platform::Connection> _connections;
  Platform::Event<ChairPresenter&, const std::string&> _unlocked;
};

}  // namespace VelmoraPresenter
