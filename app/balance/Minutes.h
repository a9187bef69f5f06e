#pragma once
// Minutes: a number of game minutes as the command lines (velmora --minutes, velmora balance --minutes)
// read it.
#include <optional>
#include <string>

namespace VelmoraApp {

// The longest run --minutes asks for (about 69 days of game time).
constexpr double MaxMinutes = 100000.0;

// A number of minutes as a person writes it: decimal digits with an optional fraction ("1", "0.5",
// "90.25"), above 0 and at most MaxMinutes; nothing for any other text (a sign, an exponent,
// hexadecimal, "nan", "inf").
std::optional<double> ReadMinutes(const std::string& text);
// The one-line error for a text ReadMinutes refuses.
std::string MinutesError(const std::string& text);

}  // namespace VelmoraApp
