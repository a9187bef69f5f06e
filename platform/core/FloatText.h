#pragma once

#include <string>
#include <string_view>

namespace Platform {

// Numbers as text for records, level files and messages, the same on every platform the game runs on.
//
// AppendShortest writes the fewest digits that read back to the same value, in plain or exponent form,
// whichever is shorter (plain on a tie): 0.1, 0.001, 1e-04, 1.5e+16, 3e+10, -0. AppendWhole writes a whole
// number's exact digits without an exponent: 100000, 16777216, -0. Neither takes a number that is not finite.
void AppendShortest(std::string& out, float value);
void AppendShortest(std::string& out, double value);
void AppendWhole(std::string& out, float value);
void AppendWhole(std::string& out, double value);

std::string ShortestText(float value);
std::string ShortestText(double value);

// Reads a decimal number ("-12.5", "3e+10", "0.001") to the nearest float or double. False when the text
// is not one whole decimal number (no sign '+', white space, "inf" or hex), or when the number is beyond
// the type's range: too large, or too small to be told from zero.
bool ParseFloat(std::string_view text, float& value);
bool ParseFloat(std::string_view text, double& value);

}  // namespace Platform
