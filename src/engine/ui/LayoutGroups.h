#pragma once

#include <vector>

#include "engine/ui/Layout.h"

namespace Korvel::Engine {

/// What a child asks of the group around it.
class LayoutChild : public Component {
public:
    struct Wiring {
        /// Its share of the room that is left along a row or a column.
        float Flexible = 0;
        /// The group leaves it alone, as a background or a badge needs.
        bool IsIgnored = false;
    };

    explicit LayoutChild(Wiring wiring) : _wiring(wiring) {}

    float Flexible() const { return _wiring.Flexible; }
    void SetFlexible(float share);
    bool IsIgnored() const { return _wiring.IsIgnored; }

private:
    void OnCreated() override { GetNode().InvalidateLayout(); }

    Wiring _wiring;
};

/// Places the active children of its node. They keep their own sizes, which a ContentFitter can make them work out.
/// Disabling a group leaves the children where they are.
class LayoutGroup : public Component, public ILayoutController, public ILayoutElement {
protected:
    std::vector<Ref<Node>> Members() const;
    /// `corner` is the child's top-left one, counted from that of the group with y growing downwards.
    static void Place(Node& child, Vector2 corner, Vector2 size);
};

enum class Axis { Horizontal, Vertical };

/// A row from left to right, or a column from top to bottom.
class LinearLayout : public LayoutGroup {
public:
    struct Wiring {
        Axis Direction = Axis::Horizontal;
        float Spacing = 0;
        Insets Padding;
        /// Where the children go when there is room to spare.
        Vector2 Alignment = Anchor::Center;
        /// Makes every child as wide as the column, or as high as the row.
        bool Stretches = false;
        bool IsReversed = false;
    };

    explicit LinearLayout(Wiring wiring) : _wiring(wiring) {}

    const Wiring& Settings() const { return _wiring; }
    void SetSettings(const Wiring& settings);

    std::optional<float> PreferredWidth() const override { return Extent().X; }
    std::optional<float> PreferredHeight(float) const override { return Extent().Y; }
    void ArrangeChildren() override;

private:
    Vector2 Extent() const;

    Wiring _wiring;
};

/// Rows of equal cells.
class GridLayout : public LayoutGroup {
public:
    struct Wiring {
        Vector2 CellSize{100, 100};
        Vector2 Spacing;
        Insets Padding;
        /// With 0, as many as fit.
        int Columns = 0;
        Vector2 Alignment = Anchor::Top;
        /// A last row that is not full is aligned by itself, and not under the first columns.
        bool AlignsLastRow = false;
    };

    explicit GridLayout(Wiring wiring) : _wiring(wiring) {}

    const Wiring& Settings() const { return _wiring; }
    void SetSettings(const Wiring& settings);

    std::optional<float> PreferredWidth() const override { return Extent(GetNode().Size().X).X; }
    std::optional<float> PreferredHeight(float width) const override { return Extent(width).Y; }
    void ArrangeChildren() override;

private:
    int Columns(float width) const;
    Vector2 Extent(float width) const;

    Wiring _wiring;
};

} // namespace Korvel::Engine
