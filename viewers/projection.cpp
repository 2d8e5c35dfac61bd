#include "viewers/projection.h"

#include <algorithm>
#include <array>

#include "common/real.h"

namespace zorva {
namespace {

/// How far off the screen a line may end. The library's cost grows with a line's whole length.
constexpr double reach = 100'000;

/// u and v. Extended precision has the range for the product of any two doubles.
using Point = std::array<Real, 2>;

/// An infinite coordinate becomes a finite one that dwarfs every double.
Point widened(PlanePoint p) {
    constexpr Real far = 1e400L;
    return {std::clamp<Real>(p.u, -far, far), std::clamp<Real>(p.v, -far, far)};
}

/// a b − c d, right to its last digits even if the products all but cancel.
Real difference_of_products(Real a, Real b, Real c, Real d) {
    const Real cd = c * d;
    return std::fma(a, b, -cd) - std::fma(c, d, -cd);
}

/// The point of the line through p and q that has `value` on `axis`. It starts from the intercept:
/// interpolating from a far end would lose the digits that matter on the screen.
Point crossing(Point p, Point q, std::size_t axis, Real value) {
    const std::size_t other = 1 - axis;
    const Real determinant = difference_of_products(p[other], q[axis], q[other], p[axis]);
    Point result{};
    result[axis] = value;
    result[other] = (determinant + value * (q[other] - p[other])) / (q[axis] - p[axis]);
    return result;
}

bool has_nan(PlanePoint p) { return std::isnan(p.u) || std::isnan(p.v); }

}  // namespace

PlanePoint plane_point(Vector3<double> r, int xyz_flag) {
    if (xyz_flag == 2) return {r.x, r.z};
    if (xyz_flag == 3) return {r.y, r.z};
    return {r.x, r.y};
}

Projection::Projection(WorldWindow window, int width, int height)
    : width_(width),
      height_(height),
      cx_((window.x1 + window.x2) * 0.5),
      cy_((window.y1 + window.y2) * 0.5),
      sx_(height / (window.x2 - window.x1)),
      sy_(height / (window.y2 - window.y1)) {}

double Projection::column(double u) const {
    return std::trunc(((u - cx_) * sx_ + width_ * 0.5) + 0.5);
}

double Projection::row(double v) const {
    return height_ - std::trunc(((v - cy_) * sy_ + height_ * 0.5) + 0.5);
}

std::optional<PixelPair> Projection::segment(PlanePoint from, PlanePoint to) const {
    if (has_nan(from) || has_nan(to)) return std::nullopt;
    const std::optional<PixelPair> whole = near_segment(from, to);
    return whole ? whole : far_segment(from, to);
}

/// The segment as it is, if both its ends are within reach.
std::optional<PixelPair> Projection::near_segment(PlanePoint from, PlanePoint to) const {
    const auto pixel = [this](PlanePoint p) -> std::optional<Pixel> {
        const double x = column(p.u);
        const double y = row(p.v);
        if (x >= -reach && x <= width_ + reach && y >= -reach && y <= height_ + reach) {
            return Pixel{static_cast<int>(x), static_cast<int>(y)};
        }
        return std::nullopt;
    };
    const std::optional<Pixel> a = pixel(from);
    const std::optional<Pixel> b = pixel(to);
    if (!a || !b) return std::nullopt;
    return PixelPair{*a, *b};
}

/// Cuts the segment, in world coordinates, to a box two pixels larger than the screen.
std::optional<PixelPair> Projection::far_segment(PlanePoint from, PlanePoint to) const {
    const Point centre = {cx_, cy_};
    const Point half_box = {(width_ * 0.5L + 2) / std::fabs(sx_),
                            (height_ * 0.5L + 2) / std::fabs(sy_)};
    const Point p = widened(from);
    const Point q = widened(to);

    std::array<Point, 2> ends = {p, q};
    for (std::size_t axis = 0; axis < 2; ++axis) {
        const Real low = centre[axis] - half_box[axis];
        const Real high = centre[axis] + half_box[axis];
        const auto [least, most] = std::minmax(ends[0][axis], ends[1][axis]);
        if (most < low || least > high) return std::nullopt;
        for (Point& end : ends) {
            if (end[axis] < low) end = crossing(p, q, axis, low);
            if (end[axis] > high) end = crossing(p, q, axis, high);
        }
    }
    const auto narrowed = [](Point end) {
        return PlanePoint{static_cast<double>(end[0]), static_cast<double>(end[1])};
    };
    return near_segment(narrowed(ends[0]), narrowed(ends[1]));
}

std::optional<PixelPair> Projection::square(PlanePoint centre, int halfside) const {
    const double x = column(centre.u);
    const double y = row(centre.v);
    if (std::isnan(x) || std::isnan(y)) return std::nullopt;
    const auto corner = [&](double offset) {
        return Pixel{static_cast<int>(std::clamp(x + offset, -1.0, width_)),
                     static_cast<int>(std::clamp(y + offset, -1.0, height_))};
    };
    return PixelPair{corner(-halfside), corner(halfside)};
}

}  // namespace zorva
