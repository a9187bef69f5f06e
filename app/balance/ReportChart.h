#pragma once
// ReportChart: the balancing report as an SVG picture, three panels over the minutes of play:
//   - coins (logarithmic): the median line, the quartiles and the full range as bands;
//   - the minute each zone was bought: the range over the runs as a bar, the median as a dot;
//   - guests per minute: served and angry medians, with their quartile bands.
#include <string>

#include "balance/BalanceReport.h"

namespace VelmoraApp::Balance {

std::string ChartSvg(const BalanceReport& report);

}  // namespace VelmoraApp::Balance
