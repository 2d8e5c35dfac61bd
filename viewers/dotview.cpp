// dotview: animates a plot file as one moving square dot per body.

#include <allegro.h>

#include "viewers/colours.h"
#include "viewers/core.h"

using namespace zorva;

// The returned lambda outlives this call, so it captures copies.
static Drawing dots(const ViewSettings& settings) {
    // The square is 2 * halfside + 1 pixels wide, so line_width 5 gives 5 and 4 gives 3.
    const int halfside = static_cast<int>((settings.line_width - 1LL) / 2);
    const int backcol = settings.backcol;
    const int dotcol = backcol == black ? white : black;
    return
        [=](Display& display, const Projection& projection, int, PlanePoint from, PlanePoint to) {
            // Erasing comes first: the two squares may overlap, and the other order would cut into
            // the new dot.
            if (const auto old_dot = projection.square(from, halfside))
                display.fill(*old_dot, backcol);
            if (const auto new_dot = projection.square(to, halfside))
                display.fill(*new_dot, dotcol);
        };
}

int main(int argc, char** argv) {
    return run_program(argc, argv,
                       [](const Arguments& arguments) { view(arguments, "dotview", dots); });
}
END_OF_MAIN()
