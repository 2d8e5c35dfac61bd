#pragma once

// The binary state file: five 32-bit integers, ten reals, then seven reals per body, all
// little-endian. A real takes 12 bytes: the 10 of the extended format and two zeros.

#include <string>
#include <vector>

#include "common/files.h"
#include "integrator/run.h"

namespace zorva {

/// The 140 + 84 n bytes of the file.
std::string encode_state(const Run& run);

// Reading takes two calls, so that the settings can be checked before n is trusted.
// Both fail if the file ends early or cannot be read.

/// The settings and the progress, without bodies.
Run read_state_header(const File& file);
std::vector<Body> read_state_bodies(const File& file, int n);

}  // namespace zorva
