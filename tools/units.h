#pragma once

// The tools take positions in au, velocities in au/day and the mass column as GM in au³/day².

#include "common/real.h"

namespace zorva {

inline constexpr double AU = 149597870684.0;      ///< metres
inline constexpr double K2 = 0.0002959122082856;  ///< the Sun's GM
inline constexpr double seconds_per_day = 86400;

inline double deg(double radians) { return (radians * 180) / pi; }

/// Formed in extended precision and rounded once; converted files depend on that.
inline double rad(double degrees) { return static_cast<double>((Real{degrees} * pi) / 180); }

}  // namespace zorva
