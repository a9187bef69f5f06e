/*
 * Writes the stored angles again each frame, replacing any rotation set since.
 */
#include "tools/FixedRotation.h"

#include "platform/scene/Transform.h"

namespace VelmoraUtils {

void FixedRotation::Update() { transform().SetEulerAngles(_eulerRotation); }

}  // namespace VelmoraUtils
