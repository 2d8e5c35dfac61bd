#pragma once

// The four frame converters: a rotation about the x axis by the obliquity of the ecliptic.

#include "common/program.h"
#include "common/records.h"

namespace zorva {

enum class Layout { verify, plot };
enum class Direction { to_equatorial, to_ecliptic };

/// The cosine and sine of the signed angle, counted from the y axis toward the z axis.
struct Rotation {
    double cos, sin;
};

/// `eps` is the obliquity in degrees.
Rotation rotation_by(double eps, Direction direction);

/// Copies a whole file of `layout`, rotating every position and velocity.
void rotate_file(NumberReader& input, OutputFile& output, Layout layout, Rotation rotation);

/// All that a converter does, from its command line on.
void convert(const Arguments& arguments, Layout layout, Direction direction);

}  // namespace zorva
