/*
 * Builds a strip of headers above an area for pages, and fills it with tabs that have one look
 * when selected and another when not. Tabs makes the two regions and hands both to the view.
 * AddTab and AddPictureTab differ only in the caption they pass to AddHeader, which builds the
 * header in the strip and pairs it with its page.
 */
#include "scenes/widgets/Tabs.h"

#include "scenes/widgets/Buttons.h"

namespace Korvel::Merge::Theme {

Ref<UI::TabView> Tabs(Node& parent, std::string name, const Placement& placement, float headerHeight) {
    constexpr float Gap = 16;
    Node& root = parent.AddChild(std::move(name), placement);
    const auto header = Row(root, "Header", Placement::Band(Anchor::Top, headerHeight), Gap)->Add<UI::ListView>({});
    // With the default header height of 104 the pages start at 104 + 16 = 120 below the top.
    const auto contents = root.AddChild("Contents", Placement::Fill({.Top = headerHeight + Gap}));
    return root.Add<UI::TabView>({.Header = header, .Contents = contents});
}

namespace {

/// `caption` draws on the plate of each look.
Ref<UI::ListViewItem> AddHeader(UI::TabView& tabs, std::string name, UI::BaseTabViewContent& page,
                                const std::function<void(Node& plate, Tone, float height)>& caption) {
    Node& row = tabs.Header()->GetNode();
    const float height = row.Size().Y;
    const ButtonParts parts = PictureButton(row, std::move(name), Sized(0, height));
    // The button is made with zero width, so its width has to come from its share of the row.
    parts.Root->Add<LayoutChild>({.Flexible = 1});
    // Runs once per look, so `caption` is called twice and must not use up what it captures.
    const auto look = [&](const char* lookName, Tone tone) {
        const Ref<Node> plate = Plate(parts.Face, lookName, Placement::Fill(), ButtonSprite(tone));
        caption(plate, tone, height);
        return plate;
    };
    const auto activator = parts.Root->Add<UI::ImageChangeListViewItemActivator>(look("Selected", Tone::Orange),
                                                                                 look("Unselected", Tone::Cream));
    Clickable(parts);
    const auto item = parts.Root->Add<UI::ListViewItem>(activator);
    tabs.Add({item, page});
    return item;
}

} // namespace

Ref<UI::ListViewItem> AddTab(UI::TabView& tabs, std::string name, std::string key, UI::BaseTabViewContent& page) {
    return AddHeader(tabs, std::move(name), page, [&](Node& plate, Tone tone, float height) {
        // At a height of 104 the last inset is about 14.6 and the size given to OnTone about 39.5.
        LocalizedLabel(plate, "Label", Placement::Fill({18, 2, 18, height * 0.14f}), key, OnTone(tone, height * 0.38f));
    });
}

Ref<UI::ListViewItem> AddPictureTab(UI::TabView& tabs, std::string name, Sprite picture, UI::BaseTabViewContent& page) {
    return AddHeader(tabs, std::move(name), page, [&](Node& plate, Tone, float height) {
        Icon(plate, "Icon", Placement::Centered(Vector2{height, height} * 0.64f, {0, height * 0.05f}), picture);
    });
}

} // namespace Korvel::Merge::Theme
