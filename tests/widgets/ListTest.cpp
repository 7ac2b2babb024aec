/*
 * Checks which row of a list is selected and which rows of a scrolled list stay active. Both kinds
 * of test read the result through a string with one character for each marked node. Selection
 * events are kept apart in Trace, where the selected indices follow one another.
 */
#include "engine/ui/ScrollView.h"
#include "widgets/WidgetTest.h"
#include "widgets/lists/AutoActiveScrollComponent.h"
#include "widgets/lists/ListView.h"

namespace Korvel::Merge {

namespace {

using namespace UI;

class Lists : public WidgetTest {
protected:
    // Each item gets a child node that its activator switches, and the child is remembered in row
    // order. The listener is added after the items, so filling the list writes nothing to Trace.
    ListView& ListOfThree(bool multiSelect) {
        ListView& list = NewNode().Add<ListView>({.MultiSelect = multiSelect});
        for (int index = 0; index < 3; ++index) {
            Node& item = NewNode();
            _marks.push_back(item.AddChild("Mark"));
            list.Add(item.Add<ListViewItem>(item.Add<ActiveChangeListViewItemActivator>(_marks.back())));
        }
        list.SelectedIndexChanged.Subscribe(
            [this](ListView& sender) { Trace += std::to_string(sender.SelectedIndex()); });
        return list;
    }

    std::string Marks() const {
        std::string marks;
        for (const Ref<Node>& mark : _marks)
            marks += mark->IsActive() ? 'x' : '-';
        return marks;
    }

    std::vector<Ref<Node>> _marks;
};

TEST_F(Lists, SingleSelectionIgnoresRepeatsAndClearsSilently) {
    ListView& list = ListOfThree(false);
    for (const int index : {0, 2, 2})
        list.Items()[index]->OnButtonClick();
    // One past the last row: the selection stays as it is, without an exception. An index of -1
    // clears it, and anything below is refused with out_of_range.
    list.SetSelectedIndex(3);
    EXPECT_EQ(Marks(), "--x");
    list.SetSelectedIndex(-1);
    EXPECT_EQ(Marks(), "---");
    EXPECT_EQ(Trace, "02");
    EXPECT_THROW(list.SetSelectedIndex(-2), std::out_of_range);
}

// The clicks select 2, then 0 and 2, then all three, then 1 and 2, so the lowest index reads 2, 0,
// 0, 1. Unlike in a single selection, clearing is reported, as -1.
TEST_F(Lists, MultipleSelectionTogglesAndReportsTheLowest) {
    ListView& list = ListOfThree(true);
    for (const int index : {2, 0, 1, 0})
        list.Items()[index]->OnButtonClick();
    EXPECT_EQ(Marks(), "-xx");
    list.SetSelectedIndex(-1);
    EXPECT_EQ(Marks(), "---");
    EXPECT_EQ(Trace, "2001-1");
}

TEST_F(Lists, OnlyTheRowsThatTouchTheViewportStayActive) {
    Node& viewport = NewNode(Placement::Centered({100, 150}));
    Node& content = viewport.AddChild("Content", Placement::Band(Anchor::Top, 600));
    const auto culling =
        viewport.Add<AutoActiveVerticalScrollComponent>(viewport.Add<ScrollView>({.Content = content}));
    for (int row = 0; row < 6; ++row) {
        // Row 0 covers 0 to 100 from the top, row 1 covers 100 to 200, and so on.
        _marks.push_back(content.AddChild("Row", Placement::At(Anchor::Top, {0, -50 - 100.0f * row}, {100, 100})));
        culling->Add(_marks.back());
    }
    // Applies the culling at once, with no frame needed: the viewport, 150 high, reaches rows 0
    // and 1.
    culling->Initialize();
    EXPECT_EQ(Marks(), "xx----");

    // Now 300 to 450 is in view. Row 2 ends exactly at 300 and still counts as touching.
    content.SetAnchoredPosition({0, 300});
    App.Step();
    EXPECT_EQ(Marks(), "--xxx-");
    // Once disabled, the component leaves the rows as they were, even though the content is back
    // at the top.
    culling->SetEnabled(false);
    content.SetAnchoredPosition({});
    App.Step();
    EXPECT_EQ(Marks(), "--xxx-");
}

} // namespace

} // namespace Korvel::Merge
