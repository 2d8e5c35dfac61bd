/*
 * Looks up a step method by its algmode in a fixed table: 5 gives the entry with make_rk5, while 1
 * matches nothing and gives null.
 */
#include "integrator/step_methods.h"

#include "common/failure.h"

namespace zorva {

const StepMethod* find_step_method(int algmode) {
    // Static, because callers keep the pointer to an entry after the call returns.
    static const StepMethod methods[] = {
        {0, make_bsstep, formatted("Bulirsch-Stoer integration (bseps = %9.3e).", bseps), nullptr},
        {4, make_rk4, "Runge-Kutta 4-order integration.", nullptr},
        {5, make_rk5, "Runge-Kutta 5-order integration.", "RK45-errors:"},
        {8, make_rk8, "Runge-Kutta 8-order integration.", "RK78-errors:"},
    };
    for (const StepMethod& method : methods) {
        if (method.algmode == algmode) return &method;
    }
    return nullptr;
}

}  // namespace zorva
