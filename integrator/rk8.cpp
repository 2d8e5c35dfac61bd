// The Prince-Dormand step of order 8, with an error estimate from the embedded order 7.

#include "integrator/rk8_tableau.h"

namespace zorva {
namespace {

constexpr Weights<rk8_stages> minus_bhat = [] {
    Weights<rk8_stages> negated = rk8_bhat;
    for (double& weight : negated) weight = -weight;
    return negated;
}();

void rk8(System& system, Real h, StageWork<rk8_stages>& work) {
    evaluate_stages<rk8_a>(system, h, work);
    for (std::size_t i = 0; i < system.y.size(); ++i) {
        const Real eighth_order = weighted_sum<rk8_b>(work.k, i);
        system.y[i] = eighth_order * h + system.y[i];
        if (i < system.error.size()) {
            // The seventh-order terms come off one by one: b − bhat would round differently.
            system.error[i] += add_terms<minus_bhat>(eighth_order, work.k, i) * h;
        }
    }
}

}  // namespace

Stepper make_rk8(std::size_t size) {
    return [work = StageWork<rk8_stages>(size)](System& system, Real h) mutable {
        rk8(system, h, work);
    };
}

}  // namespace zorva
