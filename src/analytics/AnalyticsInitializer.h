#pragma once
// Asks the analytics back end, when created, to check and repair what it depends on; the answer is
// not waited for.
#include "platform/scene/Component.h"

namespace VelmoraAnalytics {

class AnalyticsInitializer : public Platform::Component {
protected:
  void Awake() override;
};

}  // namespace VelmoraAnalytics
