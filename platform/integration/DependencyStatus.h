#pragma once
// What the analytics back end answers to a dependency check.
namespace Platform {

enum class DependencyStatus { Available, Unavailable };

}  // namespace Platform
