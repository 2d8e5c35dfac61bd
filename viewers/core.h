#pragma once

// All of a viewer but the drawing of one record.

#include <functional>
#include <string>

#include "common/program.h"
#include "viewers/display.h"
#include "viewers/projection.h"
#include "viewers/settings.h"

namespace zorva {

/// Draws the move of body `i`, counted from 1.
using Drawing =
    std::function<void(Display&, const Projection&, int i, PlanePoint from, PlanePoint to)>;

/// Animates a plot file, waits for a key, saves the picture if asked to and prints the closing
/// lines. `name` is that of the files "<name>.cfg" and "<name>.bmp" in the current directory.
/// `set_up` gets the settings with `cmod` brought into 1 to min(n, `track_colours`).
void view(const Arguments& arguments, const std::string& name,
          Drawing (*set_up)(const ViewSettings&));

}  // namespace zorva
