#pragma once

#include <string>

#include "common/program.h"

namespace zorva {

/// The rectangle of the plane that the screen shows. Reversed bounds mirror the picture.
struct WorldWindow {
    double x1, y1, x2, y2;
};

struct ViewSettings {
    // From the command line.
    WorldWindow window;
    int delay;       ///< terms of the busy delay after each record
    int line_width;  ///< the size of a dot
    int xyz_flag;    ///< 2 shows x and z, 3 shows y and z, any other value x and y
    int cmod;        ///< the number of track colours

    // From the configuration file.
    int width, height;  ///< in pixels
    int wintype;        ///< 1 prefers a window, 0 the library's own choice
    int imsave;         ///< 1 saves the final picture
    int backcol, bordercol;
};

/// From arguments 2 to 9 and the configuration file. Refuses values that cannot be used.
ViewSettings read_view_settings(const Arguments& arguments, const std::string& configuration_file);

}  // namespace zorva
