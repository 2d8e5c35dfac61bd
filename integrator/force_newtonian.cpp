// Newton's law:  a_i = g Σ m_k (r_k − r_i) / R³  over all k ≠ i, with R = max(|r_k − r_i|, |mfr|).

#include "integrator/force.h"

namespace zorva {

void compacc_newt(Forces& forces, const StateVector& y, std::span<Real> a) {
    const std::span<const Real> r = positions(y);
    const std::span<const Real> m = forces.m;
    ClosestPair closest;
    for (std::size_t j = 0; j < m.size(); ++j) {
        // Body j first meets the bodies before it, so its sum starts here and can stay in
        // registers.
        Vec aj;
        for (std::size_t k = 0; k < j; ++k) {
            const Vec d = vector_at(r, j) - vector_at(r, k);
            const Real r2 = dot(d, d);
            closest.visit(r2);
            const auto [rr, R] = forces.floor(r2);
            const Vec pull = d * (forces.g / (rr * R));
            aj = aj - pull * m[k];
            set_vector_at(a, k, vector_at(a, k) + pull * m[j]);
        }
        set_vector_at(a, j, aj);
    }
    forces.rmin = m.size() < 2 ? no_pair_distance : closest.distance();
}

}  // namespace zorva
