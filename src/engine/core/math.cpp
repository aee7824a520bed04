/*
 * Damps motion for floats and vectors, converts colors from and to text, and builds, combines and
 * inverts 2D affine transforms. Vector damping runs the float version on each axis with that
 * axis's own velocity. The transforms share one layout: x' = a*x + c*y + tx and y' = b*x + d*y +
 * ty.
 */
#include "engine/core/math.hpp"

#include <cstdio>
#include <map>

namespace engine {

// Follows a critically damped spring. The speed lives in velocity between calls, so the caller
// must hand back the same variable each step.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x without calling exp; for x of zero or more it stays between 0 and 1, so a
    // long step decays instead of blowing up.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // The speed limit pulls the working target closer: from 0 to 100 with maxChange 10, change is
    // -10 and target becomes 10. The real goal stays in originalTo for the overshoot test.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

Vector3 Vector3::MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
    Vector3 d = target - cur;
    float m = d.magnitude();
    // Lands exactly on the target when it is within reach; the second test keeps a near-zero
    // length out of the division when maxDelta is smaller still.
    if (m <= maxDelta || m < 1e-9f) return target;
    return cur + d / m * maxDelta;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

// Takes a listed name in exact lower case, or # with six or eight hex digits of either case. On
// failure out is left untouched.
bool Color::TryParse(const std::string& text, Color& out) {
    static const std::map<std::string, Color> names = {
        {"red", red()},     {"green", green()}, {"blue", blue()},   {"yellow", yellow()}, {"white", white()},
        {"black", black()}, {"gray", gray()},   {"grey", gray()},   {"clear", clear()},
        {"orange", Bytes(255, 165, 0)},        {"cyan", Bytes(0, 255, 255)}, {"magenta", Bytes(255, 0, 255)},
        {"purple", Bytes(128, 0, 128)},        {"brown", Bytes(165, 42, 42)}, {"lime", Bytes(0, 255, 0)},
    };
    if (auto it = names.find(text); it != names.end()) {
        out = it->second;
        return true;
    }
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Alpha starts opaque, since the six-digit form fills only the first three entries.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        unsigned byte = 0;
        for (int k = 0; k < 2; ++k) {
            char ch = text[1 + i * 2 + k];
            int digit = (ch >= '0' && ch <= '9') ? ch - '0'
                        : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                        : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                                   : -1;
            if (digit < 0) return false;
            byte = byte * 16 + unsigned(digit);
        }
        v[i] = byte;
    }
    out = Bytes(int(v[0]), int(v[1]), int(v[2]), int(v[3]));
    return true;
}

std::string Color::ToHex() const {
    char buf[16];
    // Clamping keeps each channel within two hex digits; 0.5 becomes 127.5, rounds to 128 and
    // prints as 80.
    auto to8 = [](float f) { return int(std::lround(Mathf::Clamp01(f) * 255.0f)); };
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", to8(r), to8(g), to8(b), to8(a));
    return buf;
}

// Scales first, then turns, then moves.
Affine2 Affine2::TRS(Vector2 t, float degrees, Vector2 s) {
    float rad = degrees * Mathf::Deg2Rad;
    // Most transforms are not turned; sin(±0) is ±0, so taking the angle itself keeps the zero's sign.
    const bool turned = rad != 0.0f;
    const float cs = turned ? std::cos(rad) : 1.0f, sn = turned ? std::sin(rad) : rad;
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

// The right operand acts on a point first, so a parent's transform goes on the left.
Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::Inverse() const {
    float det = a * d - b * c;
    // A nearly flat matrix cannot be undone, so a default-built one is returned instead of
    // dividing by almost zero.
    if (std::fabs(det) < 1e-12f) return {};
    float id = 1.0f / det;
    Affine2 r{d * id, -b * id, -c * id, a * id, 0, 0};
    // The old offset goes through the inverted linear part: scale 2 with offset 6 inverts to scale
    // 0.5 with offset -3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

} // namespace engine
