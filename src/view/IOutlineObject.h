#pragma once
// Something the player may tap next while seating a guest, drawn with an outline when it is a choice.
namespace VelmoraView {

class IOutlineObject {
public:
  virtual ~IOutlineObject() = default;
  // A guest: while it waits. A chair: while it is free.
  virtual bool CanBeOutlined() const = 0;
  virtual void EnableOutline() = 0;
  virtual void DisableOutline() = 0;
};

}  // namespace VelmoraView
