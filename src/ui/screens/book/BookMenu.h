#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/player/ItemCollectionData.h"
#include "ui/screens/BaseMenu.h"
#include "widgets/lists/TabView.h"

namespace Korvel::Merge {

class BookContentItem;

/// A chain, and its section of the book.
struct BookMenuItem {
    std::string Name;
    Ref<BookContentItem> Content;
};

/// The page that shows every item the player has discovered.
class BookMenu : public BaseMenu, public ISubscriber<CollectionItemData> {
public:
    /// Makes one tab of the book with its sections.
    using TabMaker = std::function<std::vector<BookMenuItem>()>;

    /// The first tab is made at once and the others one a frame, while the splash still covers the screen: made all
    /// at once, with their hundred and more cells, they held up the frame that builds the game scene.
    BookMenu(Ref<Node> group, Ref<UI::TabView> tabView, std::vector<TabMaker> tabs)
        : BaseMenu(group), _tabView(tabView), _tabs(std::move(tabs)) {}

    const std::vector<BookMenuItem>& Items() const { return _items; }
    void ChangeVisibility(bool visibility) override;
    /// Nothing happens for a chain without a section, once every tab is made; until then it waits for its tab.
    void Unlock(const std::string& id, int index);

private:
    void OnCreated() override;
    void OnStart() override;
    void OnReceiveMessage(const CollectionItemData& message) override { Unlock(message.ID, message.Order); }

    Routine MakeOtherTabs();
    void MakeTab();

    Ref<UI::TabView> _tabView;
    std::vector<TabMaker> _tabs;
    std::size_t _madeTabs = 0;
    std::vector<BookMenuItem> _items;
    /// The unlocks of chains that have no section yet, by chain and level.
    std::vector<std::pair<std::string, int>> _waiting;
};

} // namespace Korvel::Merge
