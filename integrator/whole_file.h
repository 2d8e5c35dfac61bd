#pragma once

// Writing a file so that it is never seen in part: the state file is a run's only copy.

#include <string>
#include <string_view>

namespace zorva {

/// Fails now, leaving nothing behind, if `replace_file` could not create `name` later.
void require_replaceable(const std::string& name);

/// Makes `bytes` the content of `name` in one step: after a failure or a kill the old file is
/// whole. Symbolic links are followed and permissions kept. A target that is not a regular file,
/// such as /dev/null, is written directly.
void replace_file(const std::string& name, std::string_view bytes);

}  // namespace zorva
