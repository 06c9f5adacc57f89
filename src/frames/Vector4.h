// Four floats: the margins of a frame's panel, one per edge.
#pragma once

/// As a margin: x = left, y = top, z = right, w = bottom.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    friend bool operator==(const Vector4&, const Vector4&) = default;
};
