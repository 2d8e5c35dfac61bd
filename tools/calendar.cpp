#include "tools/calendar.h"

#include <cmath>

#include "common/real.h"

namespace zorva {
namespace {

// Expressions are formed in extended precision, with double constants, and rounded only here.
double rounded(Real value) { return static_cast<double>(value); }

double whole(Real value) { return std::floor(rounded(value)); }

}  // namespace

double jd(int year, int month, int day) {
    // A year that begins in March has its leap day last.
    const Real Ys = month > 2 ? year : year - 1.0;
    const Real Ms = month > 2 ? month : month + 12.0;
    const double gregorian = 2 - whole(Ys / 100) + whole(Ys / 400);
    return whole(365.25 * Ys) + whole(30.6001 * (Ms + 1)) + day + gregorian + 1720994.5;
}

double obliquity(double JD) {
    const Real T = (Real{JD} - 2451545.0) / 36525.0;
    // In arcseconds. Converted files depend on these constants, which are a digit shorter than
    // those of the IAU 1976 expression.
    double S = rounded(84381.45 - 46.815 * T);
    S = rounded(S - (0.0006 * T) * T);
    return rounded((S + ((0.00181 * T) * T) * T) / 3600);
}

}  // namespace zorva
