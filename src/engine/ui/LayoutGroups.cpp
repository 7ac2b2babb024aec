/*
 * Places the children of a node in a row, a column or a grid, and reports the size that such an
 * arrangement takes. Both groups filter the children through Members, work out corners with y
 * growing downwards, and leave it to Place to turn these into placements. The extent that answers
 * the preferred size also gives the spare room for the alignment, so measuring and arranging must
 * count spacing and padding alike.
 */
#include "engine/ui/LayoutGroups.h"

#include <algorithm>

namespace Korvel::Engine {

namespace {

Vector2 Total(const Insets& padding) {
    return {padding.Left + padding.Right, padding.Top + padding.Bottom};
}

/// The offset, with y downwards, that aligns something in the room to spare around it.
Vector2 Aligned(Vector2 spare, Vector2 alignment) {
    // Alignment has y upwards, hence the flip: spare room of 100 by 40 with alignment {0.5, 1}
    // gives {50, 0}, centred at the top.
    return spare * Vector2{alignment.X, 1 - alignment.Y};
}

float FlexibleOf(const Node& child) {
    const Ref<LayoutChild> wishes = child.Get<LayoutChild>();
    return wishes ? wishes->Flexible() : 0;
}

// Members to index a vector with, so that one body of code serves rows and columns.
std::pair<float Vector2::*, float Vector2::*> AlongAndAcross(Axis direction) {
    return direction == Axis::Horizontal ? std::pair(&Vector2::X, &Vector2::Y) : std::pair(&Vector2::Y, &Vector2::X);
}

} // namespace

void LayoutChild::SetFlexible(float share) {
    _wiring.Flexible = share;
    GetNode().InvalidateLayout();
}

std::vector<Ref<Node>> LayoutGroup::Members() const {
    std::vector<Ref<Node>> members = GetNode().Children();
    std::erase_if(members, [](const Ref<Node>& child) {
        const Ref<LayoutChild> wishes = child->Get<LayoutChild>();
        return !child->IsActive() || (wishes && wishes->IsIgnored());
    });
    return members;
}

void LayoutGroup::Place(Node& child, Vector2 corner, Vector2 size) {
    const Vector2 pivot = child.GetPlacement().Pivot;
    // Corner {10, 20}, size {100, 40} and a central pivot give {60, -40}: the pivot's place from
    // the parent's top left, with y upwards.
    const Vector2 position{corner.X + size.X * pivot.X, -corner.Y - size.Y * (1 - pivot.Y)};
    child.SetPlacement({Anchor::TopLeft, Anchor::TopLeft, pivot, position, size});
}

void LinearLayout::SetSettings(const Wiring& settings) {
    _wiring = settings;
    GetNode().InvalidateLayout();
}

void LinearLayout::ArrangeChildren() {
    const auto [along, across] = AlongAndAcross(_wiring.Direction);
    std::vector<Ref<Node>> members = Members();
    if (_wiring.IsReversed)
        std::ranges::reverse(members);

    float shares = 0;
    for (const Ref<Node>& child : members)
        shares += FlexibleOf(child);
    const Vector2 room = GetNode().Size() - Total(_wiring.Padding);
    // Extent counts flexible children as zero long, so this is just what they have to share. In a
    // row 300 wide with spacing 10, a child of 80 and shares of 1 and 3, 200 are spare and the two
    // get 50 and 150.
    const Vector2 spare = GetNode().Size() - Extent();
    // Flexible children use up the spare room, which leaves nothing to align along the row.
    float cursor = shares > 0 ? 0 : Aligned(spare, _wiring.Alignment).*along;

    for (const Ref<Node>& child : members) {
        Vector2 size = child->Size();
        if (const float share = FlexibleOf(child); share > 0)
            size.*along = std::max(spare.*along, 0.0f) * share / shares;
        if (_wiring.Stretches)
            size.*across = room.*across;
        // A stretched child has no room left across, so alignment does not move it; the part along
        // the row is replaced by the cursor.
        Vector2 corner = Aligned(room - size, _wiring.Alignment);
        corner.*along = cursor;
        Place(child, corner + Vector2{_wiring.Padding.Left, _wiring.Padding.Top}, size);
        cursor += size.*along + _wiring.Spacing;
    }
}

Vector2 LinearLayout::Extent() const {
    const auto [along, across] = AlongAndAcross(_wiring.Direction);
    const std::vector<Ref<Node>> members = Members();
    Vector2 extent;
    for (const Ref<Node>& child : members) {
        extent.*along += FlexibleOf(child) > 0 ? 0 : child->Size().*along;
        extent.*across = std::max(extent.*across, child->Size().*across);
    }
    // The signed size matters: with no members it gives -1, which is raised to 0, where an
    // unsigned one would wrap around.
    extent.*along += _wiring.Spacing * static_cast<float>(std::max<std::ptrdiff_t>(std::ssize(members) - 1, 0));
    return extent + Total(_wiring.Padding);
}

void GridLayout::SetSettings(const Wiring& settings) {
    _wiring = settings;
    GetNode().InvalidateLayout();
}

void GridLayout::ArrangeChildren() {
    const Vector2 size = GetNode().Size();
    const int columns = Columns(size.X);
    const Vector2 pitch = _wiring.CellSize + _wiring.Spacing;
    const Vector2 origin =
        Vector2{_wiring.Padding.Left, _wiring.Padding.Top} + Aligned(size - Extent(size.X), _wiring.Alignment);

    const std::vector<Ref<Node>> members = Members();
    const int count = static_cast<int>(members.size());
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        // With 7 members in 3 columns the last row has 2 unused cells, and central alignment moves
        // its one child by 1 cell, to the middle. Full rows come out at zero or below and stay
        // put.
        const int unused = _wiring.AlignsLastRow ? std::max((row + 1) * columns - count, 0) : 0;
        const Vector2 cell{index % columns + unused * _wiring.Alignment.X, static_cast<float>(row)};
        Place(members[index], origin + cell * pitch, _wiring.CellSize);
    }
}

int GridLayout::Columns(float width) const {
    // One more spacing is added because n columns have n - 1 gaps, and the small extra keeps
    // rounding from losing a column that fits exactly. Width 320, cells of 100 and spacing 10 give
    // 330.01 / 110, so 3.
    const float room = width - Total(_wiring.Padding).X + _wiring.Spacing.X + 0.01f;
    const int fitting = static_cast<int>(room / (_wiring.CellSize.X + _wiring.Spacing.X));
    return _wiring.Columns > 0 ? _wiring.Columns : std::max(fitting, 1);
}

Vector2 GridLayout::Extent(float width) const {
    const int columns = Columns(width);
    // Rounds up: 7 members in 3 columns make 3 rows.
    const int rows = (static_cast<int>(Members().size()) + columns - 1) / columns;
    const Vector2 cells{static_cast<float>(columns), static_cast<float>(rows)};
    // There is at least one column, but there can be no rows, and then no gap may be subtracted.
    const Vector2 gaps{cells.X - 1, std::max(cells.Y - 1, 0.0f)};
    return cells * _wiring.CellSize + gaps * _wiring.Spacing + Total(_wiring.Padding);
}

} // namespace Korvel::Engine
