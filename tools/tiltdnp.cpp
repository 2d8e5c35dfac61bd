// tiltdnp: rotates a plot file from equatorial to ecliptic coordinates.

#include "tools/converter.h"

using namespace zorva;

int main(int argc, char** argv) {
    return run_program(argc, argv, [](const Arguments& arguments) {
        convert(arguments, Layout::plot, Direction::to_ecliptic);
    });
}
