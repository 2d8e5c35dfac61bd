#pragma once

// From world coordinates to pixels that the graphics library can be given, however far away a
// body is.

#include <optional>

#include "common/vector3.h"
#include "viewers/settings.h"

namespace zorva {

/// In world units: u to the right, v upward.
struct PlanePoint {
    double u, v;
};

PlanePoint plane_point(Vector3<double> r, int xyz_flag);

/// Column and row, from the top left corner.
struct Pixel {
    int x, y;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

/// The ends of a line, or opposite corners of a rectangle. Both belong to it.
struct PixelPair {
    Pixel a, b;
    friend bool operator==(const PixelPair&, const PixelPair&) = default;
};

/// Shows the world window as a square of `height` pixels in the middle of the screen.
/// A point that is not a number has no picture.
class Projection {
public:
    Projection(WorldWindow window, int width, int height);

    /// The line between two points. If one is far off the screen, just the visible part.
    std::optional<PixelPair> segment(PlanePoint from, PlanePoint to) const;

    /// The square that reaches `halfside` pixels to each side of a point, cut off just outside
    /// the screen.
    std::optional<PixelPair> square(PlanePoint centre, int halfside) const;

private:
    // Whole numbers, of any size.
    double column(double u) const;
    double row(double v) const;

    std::optional<PixelPair> near_segment(PlanePoint from, PlanePoint to) const;
    std::optional<PixelPair> far_segment(PlanePoint from, PlanePoint to) const;

    double width_, height_;
    double cx_, cy_;  ///< the centre of the world window
    double sx_, sy_;  ///< pixels per world unit
};

}  // namespace zorva
