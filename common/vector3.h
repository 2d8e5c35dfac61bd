#pragma once

#include <cmath>

namespace zorva {

/// A three-vector. Each operator is one rounded operation per component.
template <class T>
struct Vector3 {
    T x{}, y{}, z{};

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vector3 operator*(Vector3 a, T s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator*(T s, Vector3 a) { return a * s; }
    friend bool operator==(const Vector3&, const Vector3&) = default;

    /// The scalar product. Stored runs depend on the order of its two sums.
    friend T dot(Vector3 a, Vector3 b) { return (a.x * b.x + a.y * b.y) + a.z * b.z; }

    friend Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    friend bool is_finite(Vector3 a) {
        return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
    }
};

}  // namespace zorva
