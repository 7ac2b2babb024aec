#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Json.h"

namespace Korvel::Engine {

/// How far something is from where it rests.
struct Displacement {
    Vector2 Offset;
    float Rotation = 0;
    Vector2 Scale{1, 1};

    Displacement operator+(const Displacement& other) const {
        return {Offset + other.Offset, Rotation + other.Rotation, Scale * other.Scale};
    }
};

Displacement Lerp(const Displacement& from, const Displacement& to, float t);

/// An authored movement of a bone or of a film's layer: a curve for each way in which it leaves its rest.
struct Movement {
    Curve X;
    Curve Y;
    Curve Rotation;
    Curve ScaleX;
    Curve ScaleY;

    /// "Scale" stands for both axes. Files count y downwards, as drawings do; the result is in the engine's sense.
    static Movement Read(const Json& json);

    Displacement At(float time) const;
};

/// The member of that name, a list of numbers or just one. Without it the curve is empty.
Curve ReadCurve(const Json& json, const char* name);

} // namespace Korvel::Engine
