#pragma once
// The table section behind a buy zone: a piece of counter that appears when the zone is bought. The
// switch to the larger table itself is the table groups' work.
#include "platform/render/MeshRenderer.h"
#include "presenter/UnlockableReference.h"

namespace VelmoraPresenter {

class TableSectionReference : public UnlockableReference<Platform::MeshRenderer> {
public:
  using UnlockableReference<Platform::MeshRenderer>::UnlockableReference;
};

}  // namespace VelmoraPresenter
