#pragma once
// ReadOnlyAttribute: marks a designer-set field as shown but not editable in the designer tools.
// It has no run-time behaviour; it exists so that designer-facing declarations can say so.
namespace GUIDUtils {

struct ReadOnlyAttribute {};

}  // namespace GUIDUtils
