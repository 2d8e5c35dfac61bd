// The embedded Runge-Kutta pair of orders 4 and 5 of J. R. Cash and A. H. Karp,
// ACM Transactions on Mathematical Software 16 (1990) 201-222. The fifth-order result is kept.

#include "integrator/runge_kutta.h"

namespace zorva {
namespace {

constexpr std::size_t stages = 6;

constexpr Coupling<stages> a = {{
    {},
    {1.0 / 5},
    {3.0 / 40, 9.0 / 40},
    {3.0 / 10, -9.0 / 10, 6.0 / 5},
    {-11.0 / 54, 5.0 / 2, -70.0 / 27, 35.0 / 27},
    {1631.0 / 55296, 175.0 / 512, 575.0 / 13824, 44275.0 / 110592, 253.0 / 4096},
}};

constexpr Weights<stages> fifth_order = {37.0 / 378, 0, 250.0 / 621, 125.0 / 594, 0, 512.0 / 1771};
constexpr Weights<stages> fourth_order = {2825.0 / 27648, 0,      18575.0 / 48384, 13525.0 / 55296,
                                          277.0 / 14336,  1.0 / 4};

/// The error weights are the differences of the two rounded weights, not of the rationals.
constexpr Weights<stages> dc = [] {
    Weights<stages> difference{};
    for (std::size_t j = 0; j < stages; ++j) difference[j] = fifth_order[j] - fourth_order[j];
    return difference;
}();

void rk5(System& system, Real h, StageWork<stages>& work) {
    evaluate_stages<a>(system, h, work);
    for (std::size_t i = 0; i < system.y.size(); ++i) {
        system.y[i] = weighted_sum<fifth_order>(work.k, i) * h + system.y[i];
    }
    for (std::size_t i = 0; i < system.error.size(); ++i) {
        system.error[i] += weighted_sum<dc>(work.k, i) * h;
    }
}

}  // namespace

Stepper make_rk5(std::size_t size) {
    return
        [work = StageWork<stages>(size)](System& system, Real h) mutable { rk5(system, h, work); };
}

}  // namespace zorva
