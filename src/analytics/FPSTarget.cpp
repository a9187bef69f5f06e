/*
 * Applies the header's constant to the whole application once, when Start runs.
 */
#include "analytics/FPSTarget.h"

#include "platform/scene/Application.h"

void FPSTarget::Start() { Platform::Application::SetTargetFrameRate(TargetFrameRate); }
