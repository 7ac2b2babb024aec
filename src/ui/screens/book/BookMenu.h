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
    /// A part of one tab: the sections made, the count of their cells, and whether the tab is whole with them.
    struct TabPart {
        std::vector<BookMenuItem> Items;
        int Cells = 0;
        bool Whole = true;
    };
    /// Makes the next part of one tab of the book, its page with the first.
    using TabMaker = std::function<TabPart()>;

    /// The cells that a frame after the first makes, give or take a section: a later tab made whole in a frame, with
    /// its sixty cells, took that frame four times as long as the others.
    static constexpr int CellsPerFrame = 12;

    /// The first tab is made at once and the others a few sections a frame, while the splash still covers the screen:
    /// made all at once, with their hundred and more cells, they held up the frame that builds the game scene.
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
    /// Returns the cells made.
    int MakePart();

    Ref<UI::TabView> _tabView;
    std::vector<TabMaker> _tabs;
    std::size_t _madeTabs = 0;
    std::vector<BookMenuItem> _items;
    /// The unlocks of chains that have no section yet, by chain and level.
    std::vector<std::pair<std::string, int>> _waiting;
};

} // namespace Korvel::Merge
