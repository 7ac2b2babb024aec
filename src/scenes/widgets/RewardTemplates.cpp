/*
 * Builds the views of rewards, from a single tile to rows, grids and a scrolling track of tiers.
 * BuildRewardView makes the tile, and RegisterRewardTemplates stores variants of it under names in
 * Templates. The row and the grid add a RewardsContainer that is told which node holds its
 * rewards. The track takes a template for its tiers, and its bar is laid out from the same
 * constants as BuildRewardProgressItem, so a tier of another size needs those constants changed
 * too.
 */
#include "scenes/widgets/RewardTemplates.h"

#include "framework/components/ImageViewer.h"
#include "scenes/widgets/Indicators.h"

namespace Korvel::Merge {

using namespace Theme;

namespace {

constexpr Vector2 TierSize{230, 310};
constexpr float TierGap = 24;
constexpr float TrackHeight = 64;

/// Scales its node down while that is wider than its parent.
class ShrinkToParent : public Component {
    void OnSizeChanged() override {
        // A row of 800 in a parent of 600 is scaled to 0.75, and one that fits goes back to 1. A
        // parent without a width yet also gives 1, so the row is not scaled to nothing.
        const float room = GetNode().Parent()->Size().X;
        GetNode().SetScale(room > 0 && GetNode().Size().X > room ? room / GetNode().Size().X : 1);
    }
};

// The amount's text is 0.3 of the slot, at most 38: a slot of 150 is capped at 38, while one of
// 100 gets 30. The label is made after the icon and lies over its corner.
RewardProgressItemData TierSlot(Node& card, Vector2 offset, float size) {
    Node& slot = card.AddChild("Slot", Placement::Centered({size, size}, offset));
    return {Icon(slot, "Icon", Placement::Fill(Insets::All(size * 0.06f))),
            Label(slot, "Amount", Placement::Docked(Anchor::BottomRight, {6, -8}, {size, 44}), {},
                  OneLine(Outlined(std::min(size * 0.3f, 38.0f), Ink, TextAlign::Right)))};
}

} // namespace

Ref<RewardComponent> BuildRewardView(Node& parent, float size, Sprite plate) {
    Node& root = parent.AddChild("RewardComponent", Sized(size, size));
    // With an empty sprite the tile gets no Image, and the icon stands on its own.
    if (plate)
        root.Add<Image>(std::move(plate));
    const auto icon = Icon(root, "Icon", Placement::Centered(Vector2{size, size} * 0.64f, {0, size * 0.05f}));

    // At least 30, so that small tiles stay readable: a tile of 110 would get 24.2 and is raised
    // to 30, while one of 190 gets 41.8.
    const TextStyle style = OneLine(Outlined(std::max(size * 0.22f, 30.0f)));
    const auto amount = InlineLabel(root, "Amount", {}, style, size * 0.74f);
    Node& amountNode = amount->GetNode();
    // Docking needs the size that the inline label has already been given, so the label is created
    // first and placed afterwards.
    amountNode.SetPlacement(Placement::Docked(Anchor::BottomRight, {-size * 0.07f, 0}, amountNode.Size()));
    // The sign is a child of the amount, so it follows that label, and the amount's own text holds
    // no sign.
    Label(amountNode, "Times", Placement::At(Anchor::Left, {-style.Size * 0.26f, 0}, {style.Size, style.Size * 1.6f}),
          "×", style);
    return root.Add<RewardComponent>({.Icon = icon, .Amount = amount});
}

void RegisterRewardTemplates() {
    struct Context {
        const char* Name;
        float Size;
        const char* Plate;
        bool CanBeTicked = false;
    };
    // Four contexts times three kinds give twelve registrations, such as "CurrencyShopReward".
    for (const Context& context : {Context{"Quest", 190, "ui/inset"}, Context{"Shop", 210, "ui/card"},
                                   Context{"Offer", 150, "ui/card"}, Context{"Inbox", 110, "ui/card", true}}) {
        // Captures the context by value, because the registered function is used after this loop
        // and its list are gone.
        const auto build = [context](Node& parent) {
            const auto view = BuildRewardView(parent, context.Size, context.Plate);
            if (context.CanBeTicked) {
                const Placement corner = Placement::At(Anchor::TopRight, {-14, -14}, {44, 44});
                // The viewer is given the tick's image; only the inbox context asks for one.
                view->GetNode().Add<ImageViewer>(Icon(view->GetNode(), "Tick", corner, "widgets/tick-success"));
            }
            return view;
        };
        for (const std::string kind : {"Currency", "XP", "Item"}) {
            const std::string name = kind + context.Name + "Reward";
            // An item among a quest's rewards is the plain view, which goes by the name of its class.
            Templates::Register(name == "ItemQuestReward" ? "RewardComponent" : name, build);
        }
    }
}

Ref<RewardsContainer> BuildRewardsRow(Node& parent, std::string name, const Placement& placement, float spacing) {
    Node& root = parent.AddChild(std::move(name), placement);
    // The row fits its own width to its rewards, while the root keeps the width it was given. That
    // is why there are two nodes: ShrinkToParent compares one with the other. The row's height is
    // read from the root once, here.
    Node& row = FitWidth(Row(root, "Row", Sized(0, root.Size().Y), spacing));
    row.Add<ShrinkToParent>();
    return root.Add<RewardsContainer>(row);
}

Ref<RewardsContainer> BuildRewardsGrid(Node& parent, std::string name, float width, float cellSize) {
    // Starts one cell high and grows through FitHeight. Three cells of 190 with two gaps of 24
    // need a width of 618.
    Node& grid = parent.AddChild(std::move(name), Sized(width, cellSize));
    grid.Add<GridLayout>({.CellSize = {cellSize, cellSize}, .Spacing = {24, 24}, .AlignsLastRow = true});
    return FitHeight(grid).Add<RewardsContainer>(grid);
}

Ref<RewardProgressItem> BuildRewardProgressItem(Node& parent) {
    Node& root = parent.AddChild("RewardProgressItem", Placement::Centered(TierSize));
    // Leaves 64 + 14 units below for the disc and the track, so the card is 310 - 78 = 232 high.
    Node& card = Card(root, "Card", Placement::Fill({.Bottom = TrackHeight + 14}));
    const auto disc = Icon(root, "Disc", Placement::Docked(Anchor::Bottom, {}, {TrackHeight, TrackHeight + 4}));
    const auto count = Label(disc->GetNode(), "Count", Placement::Fill({4, 0, 4, 6}), {}, OneLine(Outlined(34)));

    // Each number of rewards has slots of its own, which stay empty unless that number is shown.
    const std::vector<RewardProgressItemDataList> patterns{
        {.Datas = {TierSlot(card, {0, 6}, 150)}},
        // Side by side, and one over two, so that no amount lies on the picture of another reward.
        {.Datas = {TierSlot(card, {-56, 14}, 100), TierSlot(card, {56, 14}, 100)}},
        {.Datas = {TierSlot(card, {0, 52}, 84), TierSlot(card, {-56, -40}, 84), TierSlot(card, {56, -40}, 84)}}};
    root.Add<RewardProgressItemInitializer>(count, patterns);

    const auto tick = Icon(card, "Tick", Placement::At(Anchor::TopRight, {-20, -18}, {64, 64}));
    return root.Add<RewardProgressItem>({.Tick = tick,
                                         .TickSuccess = "widgets/tick-success",
                                         .TickError = "widgets/tick-error",
                                         .ImageBG = card.Get<Image>(),
                                         .ImageCount = disc,
                                         .ActiveBG = "ui/card",
                                         .PassiveBG = "ui/card-gold",
                                         .ActiveCount = "ui/round-grey",
                                         .PassiveCount = "ui/round-green"});
}

Ref<RewardProgress> BuildRewardProgress(Node& parent, const Placement& placement, Template<RewardProgressItem> item) {
    constexpr float Margin = 16;
    const auto view =
        ScrollList(parent, "RewardProgress", placement, TierGap, {Margin, 12, Margin, 0}, Axis::Horizontal);
    Node& root = view->GetNode();
    Node& content = view->Content();

    // The bar runs from the middle of the first tier to the middle of the last.
    const float barY = (TrackHeight - TierSize.Y) / 2 - 2;
    // The inset at both ends is the margin plus half a tier, 16 + 115 = 131.
    const auto bar = ProgressBar(content, "Bar", Placement::Band(Anchor::Center, 32, barY, Margin + TierSize.X / 2));
    // The content lays out its children in a line, and would otherwise give the bar a place among
    // the tiers.
    Unarranged(bar->GetNode());
    const auto slider = root.Add<SliderData>();
    // RewardProgress is handed the SliderData and not the bar; this component links the two, so
    // without it the bar would not follow the progress.
    root.Add<ProgressBarSliderDataSync>(slider, bar);
    return root.Add<RewardProgress>(
        {.Prefab = std::move(item), .ProgressParent = content, .Slider = slider, .ScrollRect = view});
}

} // namespace Korvel::Merge
