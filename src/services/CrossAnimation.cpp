/*
 * Destroys the component's whole object; the Platform:: prefix is needed because the member
 * Destroy hides that function.
 */
#include "services/CrossAnimation.h"

#include "platform/scene/Scene.h"

namespace VelmoraPresenter {

void CrossAnimation::Destroy() { Platform::Destroy(&gameObject()); }

}  // namespace VelmoraPresenter
