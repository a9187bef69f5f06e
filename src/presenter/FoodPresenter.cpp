/*
 * Guards the two parts a dish may lack: reading the food before Init throws, while missing
 * metadata reads as empty.
 */
#include "presenter/FoodPresenter.h"

#include "platform/core/Exceptions.h"

namespace VelmoraPresenter {

namespace {
const FoodPresenter::Metadata& EmptyMetadata() {
  // The static lives on after the call, so Meta can return a reference to it.
  static const FoodPresenter::Metadata empty;
  return empty;
}
}  // namespace

FoodPresenter::FoodPresenter(std::shared_ptr<const Metadata> metadata) : _metadata(std::move(metadata)) {}

const VelmoraModel::Food& FoodPresenter::CookedFood() const {
  if (!_food) throw Platform::NullReferenceException("The dish has not been cooked: it carries no food");
  return *_food;
}

const std::string& FoodPresenter::GUID() const { return CookedFood().ItemID; }

const Platform::BigInteger& FoodPresenter::CurrentCost() const { return CookedFood().Cost; }

const FoodPresenter::Metadata& FoodPresenter::Meta() const { return _metadata ? *_metadata : EmptyMetadata(); }

}  // namespace VelmoraPresenter
