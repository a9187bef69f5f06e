/*
 * Passes the shared currency model to the dialog beneath a newly created chef; without a dialog or
 * a currency it does nothing.
 */
#include "presenter/UnlockableChefPresenter.h"

#include "presenter/ChefDialog.h"

namespace VelmoraPresenter {

void UnlockableChefPresenter::OnUnlocked(ChefPresenter& instance) {
  ChefDialog* dialog = instance.GetComponentInChildren<ChefDialog>(true);
  if (dialog && _currency) dialog->Init(_currency->SharedModel());
}

}  // namespace VelmoraPresenter
