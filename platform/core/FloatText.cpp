#include "platform/core/FloatText.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace Platform {
namespace {

// The shortest digits of a number and where its decimal point goes: value = 0.digits × 10^point.
struct Decimal {
  bool negative = false;
  char digits[24] = {};
  int count = 0;
  int point = 0;
};

// The exponent after the 'e' of fmt's text: a sign, then digits.
int ExponentOf(const char* at, const char* end) {
  const bool negative = at != end && *at == '-';
  if (at != end && (*at == '-' || *at == '+')) ++at;
  int exponent = 0;
  for (; at != end; ++at) exponent = exponent * 10 + (*at - '0');
  return negative ? -exponent : exponent;
}

// fmt finds the shortest digits that read back to the same value; it lays them out by a rule of its own
// (plain up to 16 integer digits), so the digits are taken from its text and laid out again here.
template <class Number>
Decimal ShortestDigits(Number value) {
  char text[64];
  const auto written = fmt::format_to_n(text, sizeof text, "{}", value);
  const char* end = written.out;
  const char* at = text;
  Decimal decimal;
  if (at != end && *at == '-') {
    decimal.negative = true;
    ++at;
  }
  int integerDigits = 0;
  bool afterPoint = false;
  for (; at != end && *at != 'e'; ++at) {
    if (*at == '.') {
      afterPoint = true;
      continue;
    }
    if (!afterPoint) ++integerDigits;
    if (decimal.count == 0 && *at == '0') {
      // leading zeros only move the point
      if (!afterPoint) --integerDigits;
      else --decimal.point;
      continue;
    }
    decimal.digits[decimal.count++] = *at;
  }
  while (decimal.count > 0 && decimal.digits[decimal.count - 1] == '0') --decimal.count;
  decimal.point += integerDigits;
  if (at != end) decimal.point += ExponentOf(at + 1, end);
  return decimal;
}

int DigitsOf(int n) {
  int count = 1;
  while (n >= 10) {
    n /= 10;
    ++count;
  }
  return count;
}

// fmt writes fixed digits exactly, as many as the number has: 1e+30f is 1000000015047466219876688855040.
template <class Number>
void AppendExactWhole(std::string& out, Number value) {
  fmt::format_to(std::back_inserter(out), "{:.0f}", value);
}

template <class Number>
void AppendLaidOut(std::string& out, Number value) {
  const Decimal d = ShortestDigits(value);
  if (d.negative) out += '-';
  if (d.count == 0) {
    out += '0';
    return;
  }
  const int exponent = d.point - 1;
  const int exponentDigits = DigitsOf(std::abs(exponent));
  const int scientificLength = d.count + (d.count > 1 ? 1 : 0) + 2 + (exponentDigits < 2 ? 2 : exponentDigits);
  int plainLength = 0;
  if (d.point <= 0) plainLength = 2 - d.point + d.count;  // 0.00ddd
  else if (d.point >= d.count) plainLength = d.point;    // ddd000
  else plainLength = d.count + 1;                        // dd.ddd
  if (plainLength <= scientificLength) {
    if (d.point <= 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-d.point), '0');
      out.append(d.digits, static_cast<std::size_t>(d.count));
    } else if (d.point >= d.count) {
      // A whole number: of the texts this long, its own exact digits are the closest to it
      // (134217728, not 134217730).
      if (d.negative) out.pop_back();
      AppendExactWhole(out, value);
    } else {
      out.append(d.digits, static_cast<std::size_t>(d.point));
      out += '.';
      out.append(d.digits + d.point, static_cast<std::size_t>(d.count - d.point));
    }
    return;
  }
  out += d.digits[0];
  if (d.count > 1) {
    out += '.';
    out.append(d.digits + 1, static_cast<std::size_t>(d.count - 1));
  }
  out += exponent < 0 ? "e-" : "e+";
  if (exponentDigits < 2) out += '0';
  char digits[4];
  int count = 0;
  for (int rest = std::abs(exponent); count == 0 || rest > 0; rest /= 10) digits[count++] = static_cast<char>('0' + rest % 10);
  while (count > 0) out += digits[--count];
}

template <class Number>
bool ParseDecimal(std::string_view text, Number& value) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  Number read = 0;
  const auto result = fast_float::from_chars(begin, end, read, fast_float::chars_format::general);
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(read)) return false;
  if (read == 0) {
    // Digits that are not all zero and still read as zero are below the smallest number of the type.
    for (const char* at = begin; at != end && *at != 'e' && *at != 'E'; ++at)
      if (*at >= '1' && *at <= '9') return false;
  }
  value = read;
  return true;
}

}  // namespace

void AppendShortest(std::string& out, float value) { AppendLaidOut(out, value); }
void AppendShortest(std::string& out, double value) { AppendLaidOut(out, value); }
void AppendWhole(std::string& out, float value) { AppendExactWhole(out, value); }
void AppendWhole(std::string& out, double value) { AppendExactWhole(out, value); }

std::string ShortestText(float value) {
  std::string text;
  AppendShortest(text, value);
  return text;
}

std::string ShortestText(double value) {
  std::string text;
  AppendShortest(text, value);
  return text;
}

bool ParseFloat(std::string_view text, float& value) { return ParseDecimal(text, value); }
bool ParseFloat(std::string_view text, double& value) { return ParseDecimal(text, value); }

}  // namespace Platform
