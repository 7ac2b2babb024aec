#include "data/counters/CurrencyData.h"
#include "data/player/PlayerData.h"
#include "data/prices/CounterConsumers.h"
#include "data/prices/FreeConsumers.h"
#include "data/prices/IShortagePrompts.h"
#include "engine/animation/ShowHide.h"
#include "widgets/WidgetTest.h"
#include "widgets/buttons/BaseConsumerButton.h"
#include "widgets/buttons/SkipButton.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Merge {

namespace {

// Gives the base a default constructor, since the tests add the button to a node without
// arguments.
struct PlainPriceButton : BaseConsumerButton {
    PlainPriceButton() : BaseConsumerButton(nullptr) {}
};

// Is both the popup and the source of popups, and offers itself for whatever price type and amount
// is short.
struct ShortagePopup : BasePopup, IShortagePrompts {
    Ref<Component> GetPopup(ConsumerType, int) override { return this; }
};

/// Answers when the test says so, as a video does.
struct SlowPrice : FreeConsumer {
    // Kept by the price, not the button, so the test can still call it after the button's node is
    // destroyed.
    Success Answer;

    void OnExecuted(const Success& success) override { Answer = success; }
};

class Buttons : public WidgetTest {
protected:
    Ref<BaseConsumerButton> PriceButton(std::shared_ptr<Consumer> price) {
        const auto button = NewNode().Add<PlainPriceButton>();
        button->Initialize(std::move(price), "Test");
        button->Executed.Subscribe([this] { Trace += "paid "; });
        button->NonExecuted.Subscribe([this] { Trace += "short "; });
        return button;
    }
};

// With 12 diamonds and a price of 5, the first tap leaves 7 and the second, coming at once, is
// ignored. Half a second later a tap pays again and leaves 2, so the last one falls short and
// opens the popup.
TEST_F(Buttons, ADoubleTapPaysOnceAndAShortageOpensThePricesPopup) {
    Node& node = NewNode(Placement::Centered({10, 10}, {400, 400}));
    node.Add<ShowHide>({});
    const auto popup = node.Add<ShortagePopup>();
    ShortagePrompts::Initialize(popup);
    auto& diamonds = PlayerData::Currencies().Diamond;
    // Emptied first, so that the balance is exactly 12 whatever the player starts with.
    diamonds.Subtract(diamonds.Value());
    diamonds.Add(12);
    PriceButton(std::make_shared<DiamondConsumer>(5));

    Tap();
    Tap();
    EXPECT_EQ(diamonds.Value(), 7);
    App.Run(0.5);
    Tap();
    App.Run(0.5);
    EXPECT_FALSE(popup->Visible());
    Tap();
    EXPECT_EQ(Trace, "paid paid short ");
    EXPECT_EQ(diamonds.Value(), 2);
    EXPECT_TRUE(popup->Visible());
}

TEST_F(Buttons, APriceButtonSurvivesAThrowingListenerAndALateAnswer) {
    const auto button = PriceButton(std::make_shared<FreeConsumer>());
    // Subscribed after the tracing listener, which has therefore written "paid" by the time this
    // one throws. The button must still take the later tap.
    button->Executed.Subscribe([] { throw std::runtime_error("listener"); });
    Tap();
    App.Run(0.5);

    const auto first = button->Consumer();
    const auto slow = std::make_shared<SlowPrice>();
    button->Initialize(slow, "Test");
    slow->SetAmount(4);
    // The button has let go of its first price, so this 9 must not replace the 4 on its label.
    first->SetAmount(9);
    EXPECT_EQ(button->Amount(), "4");

    Tap();
    button->GetNode().DestroyNow();
    App.Step();
    slow->Answer(true);
    EXPECT_EQ(Trace, "paid ");
}

// Two taps are blocked, one by the switch and one by its UIButton. The third turns it on, and the
// fourth finds it on already, which changes nothing as it is no toggle. SetOn from code is not
// reported either.
TEST_F(Buttons, ASwitchReportsOnlyTheClicksThatChangeIt) {
    const auto button = NewNode().Add<SwitchButton>({.IsToggle = false});
    button->Changed.Subscribe([this](SwitchButton&, bool isOn) { Trace += isOn ? "on " : "off "; });
    button->SetInteractable(false);
    Tap();
    button->SetInteractable(true);
    button->GetNode().Get<UIButton>()->SetEnabled(false);
    Tap();
    EXPECT_FALSE(button->IsOn());

    button->GetNode().Get<UIButton>()->SetEnabled(true);
    Tap();
    Tap();
    button->SetOn(false);
    EXPECT_EQ(Trace, "on ");
}

TEST_F(Buttons, TheSkipButtonSwingsSixTimesAsItShowsItsCaption) {
    Node& node = NewNode(Placement::Centered({200, 200}));
    node.Add<SkipButton>(Ref(&NewNode()));
    Tap();
    int swings = 0;
    float last = 0;
    for (int step = 0; step < 500; ++step) {
        App.Step(0.001);
        const float swing = node.Scale().X - 1;
        // Counts a swing when the scale crosses to the other side of 1. Samples of exactly 1 are
        // passed over: 0.1, 0, -0.1 makes two swings, the first counted because last starts at 0.
        swings += swing != 0 && (swing > 0) != (last > 0);
        last = swing != 0 ? swing : last;
    }
    EXPECT_EQ(swings, 6);
    EXPECT_EQ(node.Scale().X, 1);
}

} // namespace

} // namespace Korvel::Merge
