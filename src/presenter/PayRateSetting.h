#pragma once
// One row of a guest's pay-rate table: a multiplier and its share of the draw.
namespace VelmoraPresenter {

class PayRateSetting {
public:
  PayRateSetting() = default;
  PayRateSetting(int value, float chance) : _value(value), _chance(chance) {}

  int Value() const { return _value; }
  float Chance() const { return _chance; }

private:
  int _value = 1;
  float _chance = 0.0f;
};

}  // namespace VelmoraPresenter
