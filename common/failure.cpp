/*
 * Words failures in the style of printf, measuring each text first so that the string gets exactly
 * the length it needs.
 */
#include "common/failure.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace zorva {

Failure system_failure(const char* action, const std::string& name) {
    return Failure(formatted("Cannot %s %s: %s.", action, name.c_str(), std::strerror(errno)));
}

std::string formatted(const char* format, ...) {
    std::va_list values;
    va_start(values, format);
    const int length = std::vsnprintf(nullptr, 0, format, values);
    va_end(values);

    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    // The first pass used up the argument list, so it has to be started again.
    va_start(values, format);
    std::vsnprintf(text.data(), text.size() + 1, format, values);
    va_end(values);
    return text;
}

}  // namespace zorva
