#pragma once
// The default templates of the tap-error cross: "CrossCanvas", a screen canvas drawn over the rest of
// the interface that never catches a tap, and "CrossAnimation", a red cross that pops up, fades and
// removes itself. The level builder registers them at start; content may register its own instead.
#include "platform/scene/Prefab.h"

namespace VelmoraPresenter {

Platform::PrefabPtr MakeCrossCanvasTemplate();
Platform::PrefabPtr MakeCrossAnimationTemplate();
// Registers both under their resource paths.
void RegisterCrossTemplates();

}  // namespace VelmoraPresenter
