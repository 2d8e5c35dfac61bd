// The classic fourth-order Runge-Kutta step.

#include "integrator/step_methods.h"

namespace zorva {
namespace {

struct Work {
    explicit Work(std::size_t size) : f1(size), f2(size), f3(size), f4(size), trial(size) {}
    StateVector f1, f2, f3, f4;  ///< the stages' derivatives; the increments are k = f h
    StateVector trial;
};

void rk4(System& system, Real h, Work& work) {
    constexpr double sixth = 1.0 / 6;  // a double, and a factor rather than a divisor
    auto& [f1, f2, f3, f4, trial] = work;
    StateVector& y = system.y;

    derivative(system.forces, y, f1);
    for (std::size_t i = 0; i < y.size(); ++i) trial[i] = (f1[i] * h) * 0.5 + y[i];
    derivative(system.forces, trial, f2);
    for (std::size_t i = 0; i < y.size(); ++i) trial[i] = (f2[i] * h) * 0.5 + y[i];
    derivative(system.forces, trial, f3);
    for (std::size_t i = 0; i < y.size(); ++i) trial[i] = f3[i] * h + y[i];
    derivative(system.forces, trial, f4);
    for (std::size_t i = 0; i < y.size(); ++i) {
        const Real middle = f2[i] * h + f3[i] * h;
        y[i] = (((middle + middle) + f1[i] * h) + f4[i] * h) * sixth + y[i];
    }
}

}  // namespace

Stepper make_rk4(std::size_t size) {
    return [work = Work(size)](System& system, Real h) mutable { rk4(system, h, work); };
}

}  // namespace zorva
