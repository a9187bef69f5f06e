#include "platform/scene/Object.h"

namespace Platform {

Object::Object() : _life(new Detail::Lifeline{}) { _life->target = this; }

Object::~Object() {
  _life->target = nullptr;
  Detail::Release(_life);
}

}  // namespace Platform
