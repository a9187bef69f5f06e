/*
 * Checks the written form of a minutes text before converting it, then the range, and words the
 * refusal.
 */
#include "balance/Minutes.h"

#include "platform/core/FloatText.h"

namespace VelmoraApp {

std::optional<double> ReadMinutes(const std::string& text) {
  const std::size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  // Without a point the fraction counts as "0", so "5" passes, while "5." and ".5" fail on their
  // empty part.
  const std::string fraction = point == std::string::npos ? "0" : text.substr(point + 1);
  const auto digitsOnly = [](const std::string& part) {
    return !part.empty() && part.size() <= 20 && part.find_first_not_of("0123456789") == std::string::npos;
  };
  if (!digitsOnly(whole) || !digitsOnly(fraction)) return std::nullopt;
  double value = 0.0;
  if (!Platform::ParseFloat(text, value)) return std::nullopt;
  if (!(value > 0.0) || value > MaxMinutes) return std::nullopt;
  return value;
}

std::string MinutesError(const std::string& text) {
  // Input beyond 40 characters is cut so the message stays short.
  return "--minutes: expected a decimal number of minutes above 0 and at most " +
         std::to_string(static_cast<int>(MaxMinutes)) + " (such as 1 or 0.5), got '" + text.substr(0, 40) +
         (text.size() > 40 ? "...'" : "'");
}

}  // namespace VelmoraApp
