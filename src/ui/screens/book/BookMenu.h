#pragma once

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
    BookMenu(Ref<Node> group, Ref<UI::TabView> tabView, std::vector<BookMenuItem> items)
        : BaseMenu(group), _tabView(tabView), _items(std::move(items)) {}

    const std::vector<BookMenuItem>& Items() const { return _items; }
    void ChangeVisibility(bool visibility) override;
    /// Nothing happens for a chain without a section.
    void Unlock(const std::string& id, int index);

private:
    void OnStart() override;
    void OnReceiveMessage(const CollectionItemData& message) override { Unlock(message.ID, message.Order); }

    Ref<UI::TabView> _tabView;
    std::vector<BookMenuItem> _items;
};

} // namespace Korvel::Merge
