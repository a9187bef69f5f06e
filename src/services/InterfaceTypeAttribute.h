#pragma once
// InterfaceTypeAttribute: marks a designer-set reference to a general scene object whose target must
// implement the interface `type`. The owning component converts the reference when it uses it;
// Convert<I> does that conversion and names the fault when the designer set a wrong object.
#include <string>
#include <typeindex>
#include <typeinfo>

#include "platform/core/Exceptions.h"
#include "platform/scene/Object.h"

struct InterfaceTypeAttribute {
  explicit InterfaceTypeAttribute(std::type_index interfaceType) : type(interfaceType) {}
  template <class I>
  static InterfaceTypeAttribute Of() {
    return InterfaceTypeAttribute(std::type_index(typeid(I)));
  }

  std::type_index type;

  // The target as an I; nullptr for an empty reference; InvalidOperationException naming the object
  // when the target does not implement I.
  template <class I>
  static I* Convert(Platform::Object* target) {
    if (!target) return nullptr;
    if (I* converted = dynamic_cast<I*>(target)) return converted;
    throw Platform::InvalidOperationException("Object '" + target->name() + "' does not implement the required interface");
  }
};
