/*
 * Counts the shares of a lifeline, so it outlives its object while a Ref holds one.
 */
#include "platform/scene/Object.h"

namespace Platform {

void Detail::Release(Lifeline* life) noexcept {
  if (life && --life->refs == 0) delete life;
}

Object::Object() : _life(new Detail::Lifeline{}) { _life->target = this; }

Object::~Object() {
  _life->target = nullptr;
  Detail::Release(_life);
}

}  // namespace Platform
