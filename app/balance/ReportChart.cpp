/*
 * Draws a balance report as one SVG string. ChartSvg writes two heading lines and then calls the
 * panel functions from top to bottom; each takes the y where its plot starts and returns the y
 * below its axis captions, so the last return value becomes the picture height. The panels share
 * one Svg object, where later elements cover earlier ones, and one minute scale, so a given minute
 * has the same x in all of them.
 */
#include "balance/ReportChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "currency/BigIntegerExtention.h"

namespace VelmoraApp::Balance {
namespace {

constexpr double Width = 960.0;
constexpr double Left = 90.0;   // room for the axis labels
constexpr double Right = 30.0;
constexpr double PlotWidth = Width - Left - Right;

std::string Num(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", v);
  return buffer;
}

std::string Whole(double v) { return std::to_string(static_cast<long long>(std::llround(v))); }

// Works in one pass over the input, so the ampersand of an entity just added is not escaped again.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

// Coin amounts in the game's own suffix form (1.5k, 3M), for the axis.
std::string CoinLabel(double value) {
  if (value < 1.0) return "0";
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.0f", value);
  Platform::BigInteger amount;
  if (!Platform::BigInteger::TryParse(digits, amount)) return digits;
  return VelmoraCurrency::Utils::BigIntegerExtention::FormatWithSuffix(amount);
}

// Collects elements in one string; Finish puts the opening tag in front at the end, because the
// height is known only after the last panel. Text escapes its content, while colours and anchors
// go in as given.
class Svg {
public:
  void Line(double x1, double y1, double x2, double y2, const char* colour, double width = 1.0) {
    _text += "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) +
             "\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) + "\"/>\n";
  }
  void Text(double x, double y, const std::string& text, const char* anchor = "start", int size = 12) {
    _text += "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" font-size=\"" + std::to_string(size) +
             "\" text-anchor=\"" + anchor + "\">" + Escape(text) + "</text>\n";
  }
  void Circle(double x, double y, double r, const char* colour) {
    _text += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" r=\"" + Num(r) + "\" fill=\"" + colour + "\"/>\n";
  }
  void Polyline(const std::vector<std::pair<double, double>>& points, const char* colour, double width) {
    if (points.empty()) return;
    _text += "<polyline fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"" + Num(width) + "\" points=\"";
    for (const auto& [x, y] : points) _text += Num(x) + "," + Num(y) + " ";
    _text += "\"/>\n";
  }
  // A band between two lines over the same x positions.
  void Band(const std::vector<double>& xs, const std::vector<double>& lower, const std::vector<double>& upper,
            const char* colour, double opacity) {
    if (xs.empty()) return;
    _text += "<polygon fill=\"" + std::string(colour) + "\" fill-opacity=\"" + Num(opacity) + "\" stroke=\"none\" points=\"";
    // The outline runs along the upper edge from left to right and back along the lower one, which
    // gives a closed ring. All three vectors need the same length.
    for (std::size_t i = 0; i < xs.size(); ++i) _text += Num(xs[i]) + "," + Num(upper[i]) + " ";
    for (std::size_t i = xs.size(); i-- > 0;) _text += Num(xs[i]) + "," + Num(lower[i]) + " ";
    _text += "\"/>\n";
  }
  std::string Finish(double height) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(Width) + "\" height=\"" + Num(height) +
           "\" viewBox=\"0 0 " + Num(Width) + " " + Num(height) + "\" font-family=\"DejaVu Sans, sans-serif\">\n" +
           "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n" + _text + "</svg>\n";
  }

private:
  std::string _text;
};

// Minute 15 of 60 lands at 90 + 840 * 0.25 = 300. A report of zero minutes puts everything at the
// left edge instead of dividing by zero.
double MinuteX(double minute, double minutes) { return Left + PlotWidth * (minutes > 0 ? minute / minutes : 0.0); }

void MinuteAxis(Svg& svg, double minutes, double top, double bottom) {
  svg.Line(Left, bottom, Left + PlotWidth, bottom, "#444");
  // A 45-minute report takes step 10 and gets ticks at 0, 10, 20, 30 and 40. The small tolerance
  // in the loop keeps a last tick that rounding would push just past the end.
  const double step = minutes <= 20 ? 2 : minutes <= 40 ? 5 : minutes <= 100 ? 10 : 20;
  for (double m = 0; m <= minutes + 1e-9; m += step) {
    const double x = MinuteX(m, minutes);
    svg.Line(x, top, x, bottom, "#eee");
    svg.Text(x, bottom + 16, Whole(m), "middle", 11);
  }
  svg.Text(Left + PlotWidth / 2, bottom + 32, "minutes of play", "middle", 11);
}

double CoinsPanel(Svg& svg, const BalanceReport& report, double top) {
  const double height = 300.0, bottom = top + height;
  svg.Text(Left, top - 8, "Coins (median line; quartiles dark, full range light; logarithmic)", "start", 13);
  // Starting from 10 gives at least two decades, so y has a usable scale even when no run earned
  // anything.
  double highest = 10.0;
  for (const MinuteRow& m : report.perMinute) highest = std::max(highest, m.coins.high);
  const double decades = std::ceil(std::log10(highest + 1.0));
  // The added 1 puts zero coins exactly on the bottom line. With a highest value of 5000,
  // log10(5001) is about 3.7, so there are 4 decades and 99 coins sit 300 * 2 / 4 = 150 above the
  // bottom.
  auto y = [&](double coins) { return bottom - height * std::log10(std::max(coins, 0.0) + 1.0) / decades; };
  for (int d = 0; d <= static_cast<int>(decades); ++d) {
    // The lowest grid line stands for 0 coins, not 1; the others are 10, 100 and so on.
    const double v = std::pow(10.0, d) - (d == 0 ? 1.0 : 0.0);
    svg.Line(Left, y(v), Left + PlotWidth, y(v), "#eee");
    svg.Text(Left - 6, y(v) + 4, CoinLabel(v), "end", 11);
  }
  MinuteAxis(svg, report.minutes, top, bottom);
  std::vector<double> xs, low, q1, q3, high;
  std::vector<std::pair<double, double>> median;
  for (const MinuteRow& m : report.perMinute) {
    // A minute without data is left out of all the vectors together, so they stay parallel and the
    // lines run straight across the gap.
    if (m.coins.count == 0) continue;
    xs.push_back(MinuteX(m.minute, report.minutes));
    low.push_back(y(m.coins.low));
    q1.push_back(y(m.coins.q1));
    q3.push_back(y(m.coins.q3));
    high.push_back(y(m.coins.high));
    median.emplace_back(xs.back(), y(m.coins.median));
  }
  // The widest shape goes first, so the quartiles and then the median stay visible on top of it.
  svg.Band(xs, low, high, "#d9a520", 0.18);
  svg.Band(xs, q1, q3, "#d9a520", 0.35);
  svg.Polyline(median, "#8a5a00", 2.0);
  return bottom + 50;
}

double ZonesPanel(Svg& svg, const BalanceReport& report, double top) {
  const double row = 16.0;
  const double height = std::max(1.0, static_cast<double>(report.zones.size())) * row;
  const double bottom = top + height;
  svg.Text(Left, top - 8, "Minute each zone was bought (range bar, median dot)", "start", 13);
  MinuteAxis(svg, report.minutes, top, bottom);
  for (std::size_t i = 0; i < report.zones.size(); ++i) {
    const ZoneRow& z = report.zones[i];
    const double y = top + row * (static_cast<double>(i) + 0.5);
    std::string label = z.zone;
    // A zone bought in 3 of 5 runs gets (3/5) after its name.
    if (z.minute.count < static_cast<int>(report.runs.size())) {
      label += " (" + std::to_string(z.minute.count) + "/" + std::to_string(report.runs.size()) + ")";
    }
    svg.Line(MinuteX(z.minute.low, report.minutes), y, MinuteX(z.minute.high, report.minutes), y, "#6a8fc7", 4.0);
    svg.Circle(MinuteX(z.minute.median, report.minutes), y, 3.5, "#1d3f73");
    const double labelX = MinuteX(z.minute.high, report.minutes) + 8;
    // A label goes right of its bar only if it starts before x 770. For a bar ending at minute 50
    // of 60 it would start at 798, so it goes left of the bar, right-aligned.
    if (labelX < Left + PlotWidth - 160) svg.Text(labelX, y + 4, label, "start", 10);
    else svg.Text(MinuteX(z.minute.low, report.minutes) - 8, y + 4, label, "end", 10);
  }
  return bottom + 50;
}

double GuestsPanel(Svg& svg, const BalanceReport& report, double top) {
  const double height = 220.0, bottom = top + height;
  svg.Text(Left, top - 8, "Guests per minute: served (green) and angry (red), median with quartiles", "start", 13);
  double highest = 4.0;
  for (const MinuteRow& m : report.perMinute) highest = std::max({highest, m.served.q3, m.angry.q3, m.served.median});
  // A peak of 9.5 becomes 12 and gives grid lines at 0, 3, 6, 9 and 12. The starting value of 4
  // keeps the scale above zero when no guests came.
  highest = std::ceil(highest / 4.0) * 4.0;  // four whole-number steps
  auto y = [&](double v) { return bottom - height * v / highest; };
  for (double v = 0; v <= highest + 1e-9; v += highest / 4) {
    svg.Line(Left, y(v), Left + PlotWidth, y(v), "#eee");
    svg.Text(Left - 6, y(v) + 4, Whole(v), "end", 11);
  }
  MinuteAxis(svg, report.minutes, top, bottom);
  auto series = [&](const std::function<const Spread&(const MinuteRow&)>& pick, const char* colour) {
    std::vector<double> xs, q1, q3;
    std::vector<std::pair<double, double>> median;
    for (const MinuteRow& m : report.perMinute) {
      const Spread& s = pick(m);
      if (s.count == 0) continue;
      // The count of a minute is drawn at the middle of that minute.
      xs.push_back(MinuteX(m.minute - 0.5, report.minutes));
      q1.push_back(y(s.q1));
      q3.push_back(y(s.q3));
      median.emplace_back(xs.back(), y(s.median));
    }
    svg.Band(xs, q1, q3, colour, 0.2);
    svg.Polyline(median, colour, 2.0);
  };
  // The explicit reference return type matters: without it the lambda would return a copy, and the
  // reference handed on by std::function would dangle.
  series([](const MinuteRow& m) -> const Spread& { return m.served; }, "#2e8b3e");
  series([](const MinuteRow& m) -> const Spread& { return m.angry; }, "#c8323c");
  return bottom + 50;
}

std::string Headline(const BalanceReport& report) {
  std::string text = std::to_string(report.runs.size()) + " runs of " + Whole(report.minutes) +
                     " min; all zones bought in " + std::to_string(report.fullyBoughtMinute.count) + " runs";
  if (report.fullyBoughtMinute.count > 0) {
    text += ", median minute " + Num(report.fullyBoughtMinute.median) + " (" + Num(report.fullyBoughtMinute.low) + " to " +
            Num(report.fullyBoughtMinute.high) + ")";
  }
  // The share is a fraction: 0.125 prints as 12.5 %.
  text += "; angry " + Num(report.angryShare.median * 100.0) + " %";
  text += report.HasDeadEnd() ? "; DEAD END in " + std::to_string(report.deadEndRuns) + " runs" : "; no dead end";
  text += report.HasRunaway() ? "; RUNAWAY in " + std::to_string(report.runawayRuns) + " runs" : "; no runaway";
  return text;
}

}  // namespace

std::string ChartSvg(const BalanceReport& report) {
  Svg svg;
  svg.Text(Left, 28, report.level, "start", 16);
  svg.Text(Left, 48, Headline(report), "start", 12);
  // With 10 zones the coins panel returns 440, the zones panel starts at 450 and returns 660, and
  // the guests panel starts at 670 and returns 940, the final height.
  double y = CoinsPanel(svg, report, 90.0);
  y = ZonesPanel(svg, report, y + 10);
  y = GuestsPanel(svg, report, y + 10);
  return svg.Finish(y);
}

}  // namespace VelmoraApp::Balance
