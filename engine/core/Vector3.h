// A point or a triple of values in 3D: positions, Euler angles in degrees, scales.
#pragma once

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend bool operator==(Vector3 a, Vector3 b) = default;

    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
};

}  // namespace engine
