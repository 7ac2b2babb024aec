#include "scenes/widgets/Tabs.h"

#include "scenes/widgets/Buttons.h"

namespace Korvel::Merge::Theme {

Ref<UI::TabView> Tabs(Node& parent, std::string name, const Placement& placement, float headerHeight) {
    constexpr float Gap = 16;
    Node& root = parent.AddChild(std::move(name), placement);
    const auto header = Row(root, "Header", Placement::Band(Anchor::Top, headerHeight), Gap)->Add<UI::ListView>({});
    const auto contents = root.AddChild("Contents", Placement::Fill({.Top = headerHeight + Gap}));
    return root.Add<UI::TabView>({.Header = header, .Contents = contents});
}

Ref<UI::ListViewItem> AddTab(UI::TabView& tabs, std::string name, std::string key, UI::BaseTabViewContent& page) {
    Node& row = tabs.Header()->GetNode();
    const float height = row.Size().Y;
    const ButtonParts parts = PictureButton(row, std::move(name), Sized(0, height));
    parts.Root->Add<LayoutChild>({.Flexible = 1});
    const auto look = [&](const char* lookName, Tone tone) {
        const Ref<Node> plate = Plate(parts.Face, lookName, Placement::Fill(), ButtonSprite(tone));
        LocalizedLabel(plate, "Label", Placement::Fill({18, 2, 18, height * 0.14f}), key, OnTone(tone, height * 0.38f));
        return plate;
    };
    const auto activator = parts.Root->Add<UI::ImageChangeListViewItemActivator>(look("Selected", Tone::Orange),
                                                                                 look("Unselected", Tone::Cream));
    Clickable(parts);
    const auto item = parts.Root->Add<UI::ListViewItem>(activator);
    tabs.Add({item, page});
    return item;
}

} // namespace Korvel::Merge::Theme
