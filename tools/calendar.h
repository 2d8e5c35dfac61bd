#pragma once

namespace zorva {

/// The Julian day at 0h of a date in the Gregorian calendar, also before its introduction.
/// Year 0 precedes year 1. No range is checked: a day beyond its month runs on into the next.
double jd(int year, int month, int day);

/// The mean obliquity of the ecliptic at the Julian day `JD`, in degrees.
double obliquity(double JD);

/// The obliquity at 2000 January 1.5.
inline constexpr double j2000_obliquity = 23.439291666666666;

}  // namespace zorva
