#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/grid/Coord.h"

namespace Korvel::Merge {
class Board;
}

namespace Korvel::Drive {

/// Something on the screen that a script names: a cell of the board ("3-4"), a node path ("EnergyPopup/BuyButton": each
/// name is a descendant of the one before, and "Row#2" is the second visible one), or a point counted from the canvas's
/// top-left corner
/// ("@540,960").
class Target {
public:
    explicit Target(std::string text);

    const std::string& Name() const { return _text; }

    std::vector<Ref<Node>> VisibleNodes() const;
    /// The middle of what can be seen of it. Throws ScriptError if nothing can.
    Vector2 Point() const;
    /// Where a tap would reach it now, if anywhere.
    std::optional<Vector2> TapPoint() const;
    /// What the first visible label at or below it says.
    std::optional<std::string> ShownText() const;

private:
    std::string _text;
    std::optional<Vector2> _point;
    std::optional<Coord> _cell;
};

/// Null until the board has been built.
Ref<Merge::Board> FindBoard();

bool IsVisible(const Node& node);
/// Where a tap would reach a node now: nothing if input is locked, the node is hidden or covered, or the control that
/// the tap lands on would not answer it.
std::optional<Vector2> TapPoint(const Node& node);

/// Scripts count from the top-left corner, as a screenshot does.
constexpr Vector2 ToScript(Vector2 canvas) {
    return {canvas.X + CanvasSize.X / 2, CanvasSize.Y / 2 - canvas.Y};
}

} // namespace Korvel::Drive
