/*
 * Shows and hides popups and checks the order of their own events and those of PopupService, how
 * the service finds them, and how callbacks wait for a popup to close. The service keeps its state
 * outside the fixture, so each test initializes it at the point where it needs a known start.
 */
#include "engine/animation/ShowHide.h"
#include "widgets/WidgetTest.h"
#include "widgets/popups/CommonPopups.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

namespace {

class Popups : public WidgetTest {
protected:
    template <class T, class... Arguments>
    T& Build(Arguments... arguments) {
        Node& node = NewNode();
        // The fade is short enough for the later App.Run(1) to finish it.
        node.Add<ShowHide>({.Elements = {{node, Motion::Fade(0.25f)}}});
        return node.Add<T>(arguments...);
    }
};

TEST_F(Popups, RaiseTheirEventsInOrderAndAgainWhenRepeated) {
    PopupService::Initialize();
    BasePopup& popup = Build<HowToPlayPopup>();
    popup.ShowStarted.Subscribe([this] { Trace += "show "; });
    popup.ShowCompleted.Subscribe([this] { Trace += "shown "; });
    popup.HideStarted.Subscribe([this] { Trace += "hide "; });
    popup.HideCompleted.Subscribe([this] { Trace += "hidden "; });
    PopupService::AnyPopupOpened().Subscribe([this] { Trace += "opened "; });
    PopupService::AnyPopupClosed().Subscribe([this] { Trace += "closed "; });

    popup.Show(true);
    EXPECT_EQ(std::exchange(Trace, {}), "show shown opened ");
    // The popup is already open, yet its events come again. Hide follows before the fade has run,
    // so "shown" is missing.
    popup.Show();
    popup.Hide();
    App.Run(1);
    EXPECT_EQ(std::exchange(Trace, {}), "show opened hide closed hidden ");
    // Without animation the popup has finished hiding before the service reports it, so "hidden"
    // comes before "closed". With a fade it is the other way round.
    popup.Hide(true);
    EXPECT_EQ(Trace, "hide hidden closed ");
}

TEST_F(Popups, AreFoundWhileInactiveAndCountAsActiveOnlyOnceLookedUp) {
    BasePopup& popup = Build<HowToPlayPopup>();
    App.Run(0.1);
    EXPECT_FALSE(PopupService::GetPopup<HowToPlayPopup>());

    PopupService::Initialize();
    EXPECT_FALSE(PopupService::GetPopup<NoVideosPopup>());
    ASSERT_FALSE(popup.GetNode().IsActive());
    PopupService::GetPopup(typeid(HowToPlayPopup))->Show();
    // A popup is also found by its base type, and this second lookup must not make it count twice.
    ASSERT_TRUE(PopupService::GetPopup<BasePopup>());
    EXPECT_EQ(PopupService::ActivePopups().size(), 1u);
    // Initializing again empties the list of active popups, although nothing has hidden this one.
    PopupService::Initialize();
    EXPECT_TRUE(PopupService::ActivePopups().empty());
}

TEST_F(Popups, ConnectionLostCallsEachOpenerBackOnceEvenIfItShowsThePopupAgain) {
    PopupService::Initialize();
    BasePopup& popup = Build<ConnectionLostPopup>(NewNode().Add<UIButton>());
    // The inner callback is added while the outer one runs. It must wait for the next hide, and
    // the third hide finds nobody left to call.
    ConnectionLostPopup::ShowThen([this] {
        Trace += 'a';
        ConnectionLostPopup::ShowThen([this] { Trace += 'b'; });
    });
    popup.Hide(true);
    EXPECT_EQ(Trace, "a");
    EXPECT_TRUE(popup.Visible());
    popup.Hide(true);
    popup.Hide(true);
    EXPECT_EQ(Trace, "ab");
}

} // namespace

} // namespace Korvel::Merge
