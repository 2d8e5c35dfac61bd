// lineview: animates a plot file as one growing coloured track per body.

#include <allegro.h>

#include "viewers/colours.h"
#include "viewers/core.h"

using namespace zorva;

// The lambda erases nothing, so the segments of successive calls add up to the track.
static Drawing tracks(const ViewSettings& settings) {
    const int cmod = settings.cmod;
    return
        [=](Display& display, const Projection& projection, int i, PlanePoint from, PlanePoint to) {
            // Colours repeat after cmod steps: with cmod 3, i = 1, 2, 3, 4 gives offsets 0, 1, 2,
            // 0.
            const int colour = first_track_colour + (i - 1) % cmod;
            if (const auto ends = projection.segment(from, to)) display.draw_line(*ends, colour);
        };
}

int main(int argc, char** argv) {
    return run_program(argc, argv,
                       [](const Arguments& arguments) { view(arguments, "lineview", tracks); });
}
// Where Allegro renames main, this macro supplies the real entry point.
END_OF_MAIN()
