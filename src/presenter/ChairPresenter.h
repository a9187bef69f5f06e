#pragma once
// The scene side of one chair: owns the chair model, seats a guest when the model allows it, and
// passes dishes to the seated guest.
#include <memory>
#include <string>
#include <vector>

#include "model/Chair.h"
#include "platform/core/Event.h"
#include "view/IChairOutlineObject.h"
#include "view/OutlineObject.h"

namespace VelmoraPresenter {

class FoodPresenter;
class GuestPresenter;

class ChairPresenter : public VelmoraView::OutlineObject, public VelmoraView::IChairOutlineObject {
public:
  ChairPresenter() = default;
  explicit ChairPresenter(std::vector<Platform::Outline*> outlines) : OutlineObject(std::move(outlines)) {}

  // Raised with the guest just bound.
  Platform::Sink<GuestPresenter&> Binded() { return _binded; }

  // Creates the model under the GUID of the zone that created the chair.
  void Init(const std::string& guid);
  // The model decides (ChairBindException / BindRequiredChairException on a refusal), then Binded.
  void Bind(GuestPresenter& guest);
  void Free();
  bool CanServe(const FoodPresenter& food) const;
  void Serve(const FoodPresenter& food);

  const std::string& GUID() const override;
  bool IsBinded() const;
  bool CanBeOutlined() const override { return !IsBinded(); }
  bool HasModel() const { return _chair != nullptr; }
  // Free, and in the guest's chair group when it has one: a seating here would be taken.
  bool Takes(const GuestPresenter& guest) const;

  void EnableOutline() override { OutlineObject::EnableOutline(); }
  void DisableOutline() override { OutlineObject::DisableOutline(); }

private:
  VelmoraModel::Chair& Model() const;

  std::unique_ptr<VelmoraModel::Chair> _chair;
  Platform::Event<GuestPresenter&> _binded;
};

}  // namespace VelmoraPresenter
