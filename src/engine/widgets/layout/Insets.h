#pragma once

class DataNode;

/// Distances inwards from the edges of a rectangle.
struct Insets {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    constexpr bool operator==(const Insets&) const = default;
};

/// One number, [sideways, vertically], or [left, bottom, right, top].
void Read(const DataNode& node, Insets& insets);
