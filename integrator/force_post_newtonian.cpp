// The Einstein-Infeld-Hoffmann equations, in parametrized post-Newtonian form with β = γ = 1.
// With d = r_i − r_k, R = max(|d|, |mfr|), U the Newtonian potential and aN the Newtonian
// acceleration, a_i is the sum over all k ≠ i of
//
//     − (g m_k / R³) B d
//     + (g m_k / c² R³) (d · (4 v_i − 3 v_k)) (v_i − v_k)
//     + (7/2) (g m_k / c² R) aN_k,
//
//     B = 1 + (−4 U_i − U_k + v_i² + 2 v_k² − 4 v_i·v_k − (3/2) (d·v_k / R)² − (1/2) d·aN_k) / c².

#include "integrator/force.h"

namespace zorva {
namespace {

/// The first pass: fills `forces.terms` and sets `forces.rmin`.
void newtonian_pass(Forces& forces, const StateVector& y, Real ic2) {
    const std::span<const Real> r = positions(y);
    const std::span<BodyTerms> body = forces.terms;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const Vec v = vector_at(velocities(y), i);
        body[i].gm = forces.m[i] * forces.g;
        body[i].Q = ic2 * body[i].gm;
        body[i].v2 = dot(v, v);
    }

    ClosestPair closest;
    for (std::size_t i = 0; i < body.size(); ++i) {
        Real pot = 0;
        Vec an;
        for (std::size_t k = 0; k < body.size(); ++k) {
            if (k == i) continue;
            const Vec d = vector_at(r, i) - vector_at(r, k);
            const Real r2 = dot(d, d);
            closest.visit(r2);
            const auto [rr, R] = forces.floor(r2);
            pot = pot + body[k].gm / R;
            an = an - d * (body[k].gm / (rr * R));
        }
        body[i].pot = pot;
        body[i].an = an;
    }
    forces.rmin = closest.distance();
}

/// The terms of B's bracket that need no distance, −4 U_i − U_k + v_i² + 2 v_k² − 4 v_i·v_k, for
/// every k. In a loop of their own, body i's values stay in the eight x87 registers.
void start_brackets(std::span<const BodyTerms> body, std::span<const Real> v, std::size_t i,
                    std::span<Real> starts) {
    const Vec vi = vector_at(v, i);
    const Real own_potential = -4 * body[i].pot;
    const Real vi2 = body[i].v2;
    for (std::size_t k = 0; k < body.size(); ++k) {
        Real s = own_potential - body[k].pot;
        s = s + vi2;
        s = s + (body[k].v2 + body[k].v2);
        starts[k] = s - 4 * dot(vi, vector_at(v, k));
    }
}

}  // namespace

void compacc_post_newt(Forces& forces, const StateVector& y, std::span<Real> a) {
    const Real ic2 = 1 / (forces.c * forces.c);
    newtonian_pass(forces, y, ic2);

    const std::span<const Real> r = positions(y);
    const std::span<const Real> v = velocities(y);
    const std::span<const BodyTerms> body = forces.terms;
    for (std::size_t i = 0; i < body.size(); ++i) {
        start_brackets(body, v, i, forces.bracket_starts);
        set_vector_at(a, i, {});  // summed in place: the loop has no registers to spare
        for (std::size_t k = 0; k < body.size(); ++k) {
            if (k == i) continue;
            const Vec d = vector_at(r, i) - vector_at(r, k);
            const auto [rr, R] = forces.floor(dot(d, d));
            const Real invR = 1 / R;
            const Real inv3 = 1 / (rr * R);
            const Vec vi = vector_at(v, i);
            const Vec vk = vector_at(v, k);
            const Real dvk = dot(d, vk) * invR;

            Real s = forces.bracket_starts[k];
            s = s - dvk * (1.5 * dvk);
            s = s + 0.5 * dot(-d, body[k].an);
            const Real B = s * ic2 + 1;

            const Real Z = B * (body[k].gm * inv3);
            const Real Y = dot(4 * vi - 3 * vk, d) * (inv3 * body[k].Q);
            const Real W = (invR * body[k].Q) * 3.5;
            const Vec ai = vector_at(a, i);
            set_vector_at(a, i, ((ai - d * Z) + (vi - vk) * Y) + body[k].an * W);
        }
    }
}

}  // namespace zorva
