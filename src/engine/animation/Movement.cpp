/*
 * Reads authored curves and samples them into displacements, which Lerp can mix.
 */
#include "engine/animation/Movement.h"

#include <nlohmann/json.hpp>

namespace Korvel::Engine {

// Rotation is mixed as a plain number, not by the shorter way round: halfway from 350 to 10 is
// 180.
Displacement Lerp(const Displacement& from, const Displacement& to, float t) {
    return {Lerp(from.Offset, to.Offset, t), Lerp(from.Rotation, to.Rotation, t), Lerp(from.Scale, to.Scale, t)};
}

Movement Movement::Read(const Json& json) {
    const bool isUniform = json.contains("Scale");
    return {ReadCurve(json, "X"), ReadCurve(json, "Y"), ReadCurve(json, "Rotation"),
            ReadCurve(json, isUniform ? "Scale" : "ScaleX"), ReadCurve(json, isUniform ? "Scale" : "ScaleY")};
}

Displacement Movement::At(float time) const {
    // The last argument is the value for an empty curve: no offset, no turn, full scale.
    return {{X.At(time, 0), -Y.At(time, 0)}, Rotation.At(time, 0), {ScaleX.At(time, 1), ScaleY.At(time, 1)}};
}

Curve ReadCurve(const Json& json, const char* name) {
    Curve curve;
    // Walking over a single number visits it once.
    for (const Json& value : json.value(name, Json::array()))
        curve.Values.push_back(value.get<float>());
    return curve;
}

} // namespace Korvel::Engine
