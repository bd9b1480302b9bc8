// Points, sizes, rectangles, transforms and colours. Y points up; angles are clockwise degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

constexpr float toRadians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180;
}

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  /// Axis by axis.
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::hypot(x, y); }
};

struct Size {
  float width = 0;
  float height = 0;

  /// The point at the given fractions of the width and the height.
  constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
  constexpr Vec2 centre() const { return at({0.5f, 0.5f}); }
  constexpr bool operator==(const Size&) const = default;
};

// As Y points up, `x` and `y` are the bottom left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect around(Vec2 centre, float side) {
    return {centre.x - side / 2, centre.y - side / 2, side, side};
  }
  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  // All four edges belong to the rectangle, so a point on the border of two neighbours is in both.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
  // Touching edges count, although the intersection then has no area.
  constexpr bool intersects(const Rect& other) const {
    return right() >= other.x && other.right() >= x && top() >= other.y && other.top() >= y;
  }
  // Rectangles that lie apart give a size of 0, not a negative one: 0..10 and 15..20 start at 15
  // with max(0, 10 - 15) = 0.
  constexpr Rect intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// An affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
  // The defaults are the identity.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  /// Scales and turns about `pivot`, then puts the pivot at `position`.
  static Transform place(Vec2 position, Vec2 pivot, Vec2 scale, float degrees) {
    const float sine = degrees == 0 ? 0 : std::sin(toRadians(degrees));
    const float cosine = degrees == 0 ? 1 : std::cos(toRadians(degrees));
    // The signs make the turn clockwise while Y points up: at 90 degrees and scale 1, (1, 0)
    // becomes (0, -1).
    Transform result{cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, 0, 0};
    // The offsets in `result` are still 0 here, so this measures where scale and turn alone take
    // the pivot. With position (100, 50), pivot (10, 10) and scale 2 the origin is (80, 30), and
    // the pivot lands on (100, 50).
    const Vec2 origin = position - result * pivot;
    result.tx = origin.x;
    result.ty = origin.y;
    return result;
  }

  constexpr Vec2 operator*(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The right-hand map applies first: `(outer * inner) * p` equals `outer * (inner * p)`, so
  // swapping the two changes the result.
  constexpr Transform operator*(const Transform& inner) const {
    const Vec2 origin = *this * Vec2{inner.tx, inner.ty};
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }
  /// The smallest upright rectangle around the mapped one.
  constexpr Rect operator*(const Rect& r) const {
    // The centre maps to the centre, and each side sums what both old sides contribute. A 100 by
    // 40 rectangle turned by 90 degrees becomes 40 by 100.
    const Vec2 middle = *this * r.centre();
    const auto magnitude = [](float value) { return value < 0 ? -value : value; };
    const float width = magnitude(a) * r.width + magnitude(c) * r.height;
    const float height = magnitude(b) * r.width + magnitude(d) * r.height;
    return {middle.x - width / 2, middle.y - height / 2, width, height};
  }
  /// A map of scale 0 has no inverse: every point then lands far away from everything.
  constexpr Transform inverse() const {
    const float det = a * d - b * c;
    // Dividing by this zero would give infinities or NaN instead of one definite point.
    if (det == 0) return {0, 0, 0, 0, 1e9f, 1e9f};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
};

struct alignas(4) Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  static constexpr Color rgb(std::uint32_t hex) {
    // Each cast keeps the lowest byte of what was shifted down: 0x5b3420 gives 0x5b, 0x34 and
    // 0x20. Alpha keeps its default of 255.
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
  }
  constexpr Color unpremultiplied() const {
    // Alpha 0 would divide by zero, and at 255 the channels are already right.
    if (a == 0 || a == 255) return *this;
    // Alpha 128 turns a channel of 64 into 64 * 255 / 128 = 127. The limit catches a channel
    // larger than its alpha, which would not fit into a byte.
    const auto divide = [this](int channel) { return static_cast<std::uint8_t>(std::min(255, channel * 255 / a)); };
    return {divide(r), divide(g), divide(b), a};
  }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
