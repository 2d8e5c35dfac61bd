#pragma once

#include <cfloat>
#include <numbers>

#if LDBL_MANT_DIG != 64 || LDBL_MAX_EXP != 16384
#error "Zorva needs long double to be the x87 80-bit format (64-bit significand), as on x86-64."
#endif

#if FLT_EVAL_METHOD != 0
#error "Zorva needs double expressions rounded to double: compile with -msse2 -mfpmath=sse."
#endif

#if defined(__FAST_MATH__) || defined(__ASSOCIATIVE_MATH__) || defined(__RECIPROCAL_MATH__) || \
    __FINITE_MATH_ONLY__
#error "Zorva's results depend on every rounding: compile without -ffast-math and its parts."
#endif

namespace zorva {

/// The 80-bit extended real.
using Real = long double;

/// A double, also where it enters extended arithmetic.
inline constexpr double pi = std::numbers::pi;

}  // namespace zorva
