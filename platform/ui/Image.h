#pragma once
// Image: a sprite (by name; empty draws a plain quad) tinted by its colour. A filled image shows only
// fillAmount of itself (see ImageFill); pointer hits test the whole rectangle, shown part or not.
#include <string>

#include "platform/ui/FillMethod.h"
#include "platform/ui/Graphic.h"

namespace Platform {

class Image : public Graphic {
public:
  enum class Type { Simple, Filled };

  const std::string& sprite() const { return _sprite; }
  void SetSprite(std::string name) { _sprite = std::move(name); }
  Type type() const { return _type; }
  void SetType(Type type) { _type = type; }
  FillMethod fillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);  // clamped to [0, 1]
  int fillOrigin() const { return _fillOrigin; }
  bool fillClockwise() const { return _fillClockwise; }

  void FillDrawItem(UiDrawItem& item) const override;

private:
  std::string _sprite;
  Type _type = Type::Simple;
  FillMethod _fillMethod = FillMethod::Radial360;
  float _fillAmount = 1.0f;
  int _fillOrigin = FillOrigin::Top;
  bool _fillClockwise = true;
};

}  // namespace Platform
