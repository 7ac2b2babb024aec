#pragma once

#include "scenes/theme/Theme.h"
#include "widgets/lists/TabView.h"

namespace Korvel::Merge::Theme {

/// A row of headers along the top of the placement, over the place of the pages.
Ref<UI::TabView> Tabs(Node& parent, std::string name, const Placement& placement, float headerHeight = 104);
/// Adds a header, captioned with an entry of the interface texts, for a page that was built under `tabs.Contents()`.
Ref<UI::ListViewItem> AddTab(UI::TabView& tabs, std::string name, std::string key, UI::BaseTabViewContent& page);
/// The same with a picture for a caption.
Ref<UI::ListViewItem> AddPictureTab(UI::TabView& tabs, std::string name, Sprite picture, UI::BaseTabViewContent& page);

} // namespace Korvel::Merge::Theme
