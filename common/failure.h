#pragma once

#include <stdexcept>
#include <string>

namespace zorva {

/// The one way to refuse or fail. `run_program` prints the text and a line break on standard
/// output and ends with status 1.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// "Cannot <action> <name>: <reason>.", with the reason that `errno` holds.
Failure system_failure(const char* action, const std::string& name);

/// The text that `printf` would print.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

}  // namespace zorva
