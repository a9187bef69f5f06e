#pragma once
// ReportCollector: reads the run's results from the open level and the store.
#include "balance/PlayLedger.h"
#include "RunReport.h"

namespace VelmoraApp {

RunReport CollectReport(const PlayLedger& ledger, long long frames, double wallSeconds);

}  // namespace VelmoraApp
