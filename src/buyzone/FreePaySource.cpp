/*
 * Accepts any price without looking at it, so payment never fails.
 */
#include "buyzone/FreePaySource.h"

namespace VelmoraBuyZone {

bool FreePaySource::TryPay(const Platform::BigInteger&) { return true; }

}  // namespace VelmoraBuyZone
