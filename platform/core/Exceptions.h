#pragma once
// The error kinds the game throws. Each carries its exact message in what().
#include <stdexcept>
#include <string>

namespace Platform {

// A call made at a moment the object cannot take it (wrong state).
class InvalidOperationException : public std::logic_error {
public:
  explicit InvalidOperationException(const std::string& message);
};

// An argument outside the accepted range.
class ArgumentOutOfRangeException : public std::out_of_range {
public:
  explicit ArgumentOutOfRangeException(const std::string& message);
};

// Text that does not have the expected form.
class FormatException : public std::invalid_argument {
public:
  explicit FormatException(const std::string& message);
};

// A member that has no implementation on purpose.
class NotImplementedException : public std::logic_error {
public:
  explicit NotImplementedException(const std::string& message = "The method or operation is not implemented.");
};

// A required object reference that is empty.
class NullReferenceException : public std::runtime_error {
public:
  explicit NullReferenceException(const std::string& message = "Object reference not set to an instance of an object.");
};

}  // namespace Platform
