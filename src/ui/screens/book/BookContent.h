#pragma once

#include "ui/screens/FrozenList.h"
#include "widgets/lists/TabView.h"

namespace Korvel::Merge {

class BookContentItem;

/// One tab of the book: the sections of a category's chains.
class BookContent : public UI::BaseTabViewContent {
public:
    explicit BookContent(FrozenList list) : _list(list) {}

    Node& Content() const { return _list.Content; }
    AutoActiveScrollComponent& ScrollView() const { return _list.ScrollView; }
    std::vector<Ref<BookContentItem>> Items() const;
    /// Its sections are all made, and it may be arranged.
    void MarkWhole() { _whole = true; }

private:
    void OnStart() override;
    void OnVisibilityChanged(bool visibility) override;
    Routine Arrange();

    FrozenList _list;
    bool _whole = false;
};

} // namespace Korvel::Merge
