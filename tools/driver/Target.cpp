/*
 * Turns the text by which a script names something on the screen into nodes, a point or a shown
 * text. The text may be a cell of the board, a point after an @, or a path of node names; the
 * constructor tells them apart, and nodes are looked up afresh at each call, so a Target can be
 * made before its node exists and asked again while frames run. Whether a tap would arrive is
 * decided by a hit test.
 */
#include "driver/Target.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "board/items/Item.h"
#include "board/mode/GameMode.h"
#include "driver/Arguments.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Drive {

namespace {

// Searches at any depth, a parent before its children, and skips whatever lies under an inactive
// or transparent node.
void CollectNamed(const Node& parent, std::string_view name, std::vector<Ref<Node>>& found) {
    for (const Ref<Node>& child : parent.Children()) {
        if (!child->IsActive() || child->Alpha() <= 0)
            continue;
        // When one parent lies inside another, both searches reach the same child, and a second
        // entry would upset the count after a #.
        if (child->Name() == name && std::ranges::find(found, child) == found.end())
            found.push_back(child);
        CollectNamed(child, name, found);
    }
}

/// Whether a tap on the control would count: its buttons are on, and nothing above it switches them off.
bool Answers(const Node& control) {
    if (const Ref<Button> button = control.Get<Button>(); button && !button->Reacts())
        return false;
    // The game's button can be switched off without looking it, as a popup's close button is until the popup is in.
    return std::ranges::all_of(control.GetAll<Merge::UIButton>(),
                               [](const Ref<Merge::UIButton>& button) { return button->IsEnabled(); });
}

} // namespace

Target::Target(std::string text) : _text(std::move(text)) {
    // A digit first and a hyphen somewhere make it a cell, so a node with such a name cannot be
    // reached by it.
    if (!_text.empty() && std::isdigit(static_cast<unsigned char>(_text[0])) && _text.find('-') != _text.npos)
        _cell = Merge::Board::ToCoord(_text);
    if (!_text.starts_with('@'))
        return;
    Vector2 point;
    char rest = 0;
    // Exactly two values must be read: the last one catches anything after the point, so
    // "@540,960x" gives 3 and is refused.
    if (std::sscanf(_text.c_str(), "@%f,%f%c", &point.X, &point.Y, &rest) != 2)
        throw ScriptError(_text + " is not a point such as @540,960");
    // Scripts count from the top left with y downwards, the canvas from its centre with y upwards.
    // On a canvas of 1080 by 1920, @540,960 becomes 0,0 and @0,0 becomes -540,960.
    _point = {point.X - CanvasSize.X / 2, CanvasSize.Y / 2 - point.Y};
}

std::vector<Ref<Node>> Target::VisibleNodes() const {
    if (_cell) {
        const Ref<Merge::Item> item = FindBoard() ? FindBoard()->GetItem(*_cell) : nullptr;
        return item && IsVisible(item->GetNode()) ? std::vector<Ref<Node>>{item->GetNode()} : std::vector<Ref<Node>>();
    }
    const auto isHidden = [](const Ref<Node>& node) { return !IsVisible(node); };
    std::vector<Ref<Node>> nodes{Scene::Root()};
    // Each step searches below all nodes that the step before found, so a path may leave out
    // levels. Hidden nodes stay in between, as their children may be visible.
    for (const auto part : std::views::split(_text, '/')) {
        const std::string step(part.begin(), part.end());
        const std::size_t hash = step.find('#');
        std::vector<Ref<Node>> found;
        for (const Ref<Node>& parent : nodes)
            CollectNamed(parent, step.substr(0, hash), found);
        if (hash != step.npos) {
            std::erase_if(found, isHidden);
            // Counts visible nodes from 1. For #0 the subtraction wraps to a huge index, which
            // finds nothing.
            const std::size_t index = std::strtoul(step.c_str() + hash + 1, nullptr, 10) - 1;
            found = index < found.size() ? std::vector{found[index]} : std::vector<Ref<Node>>();
        }
        nodes = std::move(found);
    }
    std::erase_if(nodes, isHidden);
    return nodes;
}

// Unlike TapPoint, this does not need the place to answer a tap: it falls back to the centre of
// the first visible node, and throws if there is none.
Vector2 Target::Point() const {
    if (_cell && FindBoard())
        return FindBoard()->GetWorldPosition(*_cell);
    if (const std::optional<Vector2> point = _point ? _point : TapPoint())
        return *point;
    const std::vector<Ref<Node>> nodes = VisibleNodes();
    if (nodes.empty())
        throw ScriptError(_text + " is not visible");
    return Canvas::VisibleBounds(nodes.front()).Center();
}

std::optional<Vector2> Target::TapPoint() const {
    if (_point)
        return Input::IsEnabled() ? _point : std::nullopt;
    // An empty cell has no item to test, so the board itself must be what a tap there hits, with
    // nothing lying over it.
    if (_cell && FindBoard() && FindBoard()->IsEmpty(*_cell)) {
        const bool isReachable = Input::IsEnabled() && Canvas::HitTest(Point()) == &FindBoard()->GetNode();
        return isReachable ? std::optional(Point()) : std::nullopt;
    }
    for (const Ref<Node>& node : VisibleNodes()) {
        if (const std::optional<Vector2> point = Drive::TapPoint(node))
            return point;
    }
    return std::nullopt;
}

std::optional<std::string> Target::ShownText() const {
    for (const Ref<Node>& node : VisibleNodes()) {
        for (const Ref<Text>& label : node->GetAllInChildren<Text>()) {
            if (IsVisible(label->GetNode()))
                return label->PlainText();
        }
    }
    return std::nullopt;
}

// Null until the mode is initialized, so callers test it before use.
Ref<Merge::Board> FindBoard() {
    const Ref<Merge::GameMode> mode = Merge::GameMode::Current();
    return mode && mode->IsInitialized() ? Ref(&mode->GetBoard()) : nullptr;
}

bool IsVisible(const Node& node) {
    return !Canvas::VisibleBounds(node).IsEmpty();
}

std::optional<Vector2> TapPoint(const Node& node) {
    const Rect bounds = Canvas::VisibleBounds(node);
    if (bounds.IsEmpty() || !Input::IsEnabled())
        return std::nullopt;
    const Ref<Node> hit = Canvas::HitTest(bounds.Center());
    // A label or an icon is tapped through the control that it lies on.
    if (!hit || !(hit->IsWithin(node) || (node.IsWithin(hit) && !node.IsHitTarget())))
        return std::nullopt;
    // If the hit lies within the node, the node's own buttons must answer, otherwise those of the
    // control around it. With a popup over the node, the hit is neither and the result is empty.
    return Answers(hit->IsWithin(node) ? node : *hit) ? std::optional(bounds.Center()) : std::nullopt;
}

} // namespace Korvel::Drive
