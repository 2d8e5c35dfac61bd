// The Bulirsch-Stoer step of a given size: the modified midpoint method with 2, 4, 6, ... substeps,
// extrapolated to a substep of zero until the result stands still.

#include "common/failure.h"
#include "integrator/extrapolation.h"
#include "integrator/step_methods.h"

namespace zorva {
namespace {

struct MidpointWork {
    explicit MidpointWork(std::size_t size) : lagging(size), leading(size) {}
    StateVector lagging, leading;  ///< the two newest points, one substep apart
};

struct Work {
    explicit Work(std::size_t size)
        : dydt(size), estimate(size), state(size), error(size), midpoint(size), tableau(size) {}
    StateVector dydt, estimate, state, error;
    MidpointWork midpoint;
    Tableau tableau;
};

/// Gragg's modified midpoint method: from `y`, whose derivative is `dydt`, over `h` into `result`.
/// It makes one force evaluation per substep.
void mmid(Forces& forces, const StateVector& y, const StateVector& dydt, Real h,
          std::size_t substeps, StateVector& result, MidpointWork& work) {
    auto& [lagging, leading] = work;
    StateVector& slope = result;  // the derivative at the leading point, until the last line
    const Real s = h / static_cast<Real>(substeps);
    const Real d = s + s;

    lagging = y;
    for (std::size_t i = 0; i < y.size(); ++i) leading[i] = y[i] + s * dydt[i];
    derivative(forces, leading, slope);
    for (std::size_t substep = 2; substep <= substeps; ++substep) {
        for (std::size_t i = 0; i < y.size(); ++i) lagging[i] = lagging[i] + d * slope[i];
        lagging.swap(leading);
        derivative(forces, leading, slope);
    }
    for (std::size_t i = 0; i < y.size(); ++i) {
        result[i] = ((lagging[i] + leading[i]) + s * slope[i]) * 0.5;
    }
}

/// The largest absolute value, each rounded to double. A NaN starts the search anew.
double largest(const StateVector& values) {
    double result = 0;
    for (const Real value : values) {
        const double size = std::fabs(static_cast<double>(value));
        result = result > size ? result : size;
    }
    return result;
}

void bsstep(System& system, Real h, Work& work) {
    derivative(system.forces, system.y, work.dydt);
    // A continuation starts with a step of zero, which has no abscissae to extrapolate from.
    if (h == 0) return;

    for (std::size_t k = 1; k <= imax; ++k) {
        const std::size_t nseq = 2 * k;
        mmid(system.forces, system.y, work.dydt, h, nseq, work.estimate, work.midpoint);
        const Real substep = h / static_cast<Real>(nseq);
        rzextr(k, substep * substep, work.estimate, work.state, work.error, work.tableau);
        if (Real{bseps} * largest(work.state) > largest(work.error)) {
            system.y.swap(work.state);
            return;
        }
    }
    throw Failure("bsstep failed");
}

}  // namespace

Stepper make_bsstep(std::size_t size) {
    return [work = Work(size)](System& system, Real h) mutable { bsstep(system, h, work); };
}

}  // namespace zorva
