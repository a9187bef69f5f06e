/*
 * Leaves each body empty, so a timed call costs its dispatch alone.
 */
#include "EmptyComponent.h"

void EmptyComponent::Tick() {}
void EmptyComponent::Update() {}
void SmallTicker::Tick() {}
