/*
 * Passes the message to std::runtime_error, whose what() returns it unchanged.
 */
#include "platform/store/StoreException.h"

namespace Platform {

StoreException::StoreException(const std::string& message) : std::runtime_error(message) {}

}  // namespace Platform
