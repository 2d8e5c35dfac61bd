#pragma once

// What the embedded Runge-Kutta pairs share: the stages of a tableau known at compile time, so
// that each weighted sum is straight-line code without its zero terms.

#include <array>
#include <utility>

#include "integrator/step_methods.h"

namespace zorva {

/// One coefficient per stage. They are doubles; their products and sums are extended.
template <std::size_t stages>
using Weights = std::array<double, stages>;

/// Row i holds the weights of the earlier stages' derivatives in the state of stage i.
template <std::size_t stages>
using Coupling = std::array<Weights<stages>, stages>;

template <std::size_t stages>
struct StageWork {
    explicit StageWork(std::size_t size) : trial(size) { k.fill(trial); }
    std::array<StateVector, stages> k;  ///< the stages' derivatives
    StateVector trial;
};

/// sum + w[j] k[j][i] + w[j+1] k[j+1][i] + ..., from left to right.
template <auto w, std::size_t j = 0>
Real add_terms(Real sum, const auto& k, std::size_t i) {
    if constexpr (j == w.size()) {
        return sum;
    } else if constexpr (w[j] == 0) {
        return add_terms<w, j + 1>(sum, k, i);
    } else {
        return add_terms<w, j + 1>(sum + w[j] * k[j][i], k, i);
    }
}

/// w[0] k[0][i] + w[1] k[1][i] + ..., from left to right.
template <auto w>
Real weighted_sum(const auto& k, std::size_t i) {
    return add_terms<w, 1>(w[0] * k[0][i], k, i);
}

/// Fills `work.k`, from `stage` on, for a step of `h` by the coupling coefficients `a`.
template <const auto& a, std::size_t stage = 0>
void evaluate_stages(System& system, Real h, StageWork<a.size()>& work) {
    const StateVector& y = system.y;
    if constexpr (stage == 0) {
        derivative(system.forces, y, work.k[0]);
    } else {
        for (std::size_t i = 0; i < y.size(); ++i) {
            work.trial[i] = weighted_sum<a[stage]>(work.k, i) * h + y[i];
        }
        derivative(system.forces, work.trial, work.k[stage]);
    }
    if constexpr (stage + 1 < a.size()) evaluate_stages<a, stage + 1>(system, h, work);
}

}  // namespace zorva
