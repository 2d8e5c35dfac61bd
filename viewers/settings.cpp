/*
 * Merges the command line and the configuration file into one ViewSettings. The values are read
 * first and then checked together, so a bad one ends in a Failure and no settings are returned.
 * The screen size is not checked here: start_graphics refuses impossible ones.
 */
#include "viewers/settings.h"

#include <cmath>

#include "common/failure.h"
#include "common/number_reader.h"
#include "viewers/colours.h"

namespace zorva {
namespace {

// Display indexes `colours` without a check of its own, so it relies on this range.
bool is_colour(int index) { return index >= 0 && index < std::ssize(colours); }

// Projection divides by these lengths. Negative ones pass, since they only mirror the picture.
bool is_extent(double length) { return length != 0 && std::isfinite(length); }

void validate(const ViewSettings& s) {
    if (s.wintype < 0 || s.wintype > 1) throw Failure("wintype must be 0 or 1.");
    if (s.imsave < 0 || s.imsave > 1) throw Failure("imsave must be 0 or 1.");
    if (!is_colour(s.bordercol)) throw Failure("bordercol must be between 0 or 14.");
    if (!is_colour(s.backcol)) throw Failure("backcol must be between 0 and 14.");
    // Testing the difference also catches NaN or infinite bounds, and finite ones that overflow:
    // -1e308 to 1e308 is infinitely wide.
    if (!is_extent(s.window.x2 - s.window.x1)) {
        throw Failure("The world window has no usable width: x2 - x1 must be finite and not 0.");
    }
    if (!is_extent(s.window.y2 - s.window.y1)) {
        throw Failure("The world window has no usable height: y2 - y1 must be finite and not 0.");
    }
}

}  // namespace

ViewSettings read_view_settings(const Arguments& arguments, const std::string& configuration_file) {
    NumberReader file(configuration_file, NotFound::named);
    const auto next = [&](const char* field) {
        file.begin(field);
        return file.integer();
    };
    // Braced initialisers run from left to right, so the file is read in this order, width first
    // and bordercol last. Designators must follow the order of the struct's members, so reordering
    // those changes the reading order too.
    const ViewSettings settings{
        .window = {arguments.real(2), arguments.real(3), arguments.real(4), arguments.real(5)},
        .delay = arguments.integer(6),
        .line_width = arguments.integer(7),
        .xyz_flag = arguments.integer(8),
        .cmod = arguments.integer(9),
        .width = next("width"),
        .height = next("height"),
        .wintype = next("wintype"),
        .imsave = next("imsave"),
        .backcol = next("backcol"),
        .bordercol = next("bordercol")};
    validate(settings);
    return settings;
}

}  // namespace zorva
