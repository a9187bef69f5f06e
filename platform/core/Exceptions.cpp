/*
 * Passes each message to a standard base class, so catching std::logic_error covers all of these
 * kinds except NullReferenceException, which is a std::runtime_error and needs its own handler.
 */
#include "platform/core/Exceptions.h"

namespace Platform {

InvalidOperationException::InvalidOperationException(const std::string& message) : std::logic_error(message) {}
ArgumentOutOfRangeException::ArgumentOutOfRangeException(const std::string& message) : std::out_of_range(message) {}
FormatException::FormatException(const std::string& message) : std::invalid_argument(message) {}
NotImplementedException::NotImplementedException(const std::string& message) : std::logic_error(message) {}
NullReferenceException::NullReferenceException(const std::string& message) : std::runtime_error(message) {}

}  // namespace Platform
