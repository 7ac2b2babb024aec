#pragma once

#include <string>

#include "data/customers/ExpressionType.h"
#include "engine/core/Callback.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Engine {
class Image;
class ShowHide;
class Text;
} // namespace Korvel::Engine

namespace Korvel::Merge {

class Character;
class DefaultCustomer;
class UIButton;
struct CustomerData;
struct GameEventPeriod;

/// The host of a running event, who stands at the head of the customers' row.
class BaseEventCustomer : public BaseComponent {
public:
    struct Wiring {
        /// Holds the done button.
        Ref<ShowHide> Bubble;
        Ref<Node> Pivot;
        /// What slides in and out.
        Ref<Node> Visual;
        /// These three are optional.
        Ref<UIButton> DoneButton;
        Ref<UIButton> InfoButton;
        Ref<Text> TimerText;
    };

    Event<BaseEventCustomer&> Done;
    Event<BaseEventCustomer&> InfoClick;

    /// Where the event's currency flies to.
    Node& Pivot() const { return _wiring.Pivot; }
    virtual Ref<Character> GetCharacter() const = 0;

    virtual void Initialize(const std::string& id, const GameEventPeriod& period);
    void UpdateState(const GameEventPeriod& period);
    void Show(bool immediately, Action completed = {});
    void Hide(Action completed = {});
    /// Of the done bubble, in the next frame.
    void ChangeVisibility(bool visible);

protected:
    explicit BaseEventCustomer(Wiring wiring);

    /// What the bubble has been asked for, which it may not show yet.
    bool IsBubbleVisible() const { return _isBubbleVisible; }
    virtual void OnInfoButtonClick() { InfoClick.Raise(*this); }
    virtual void OnDone();

private:
    Routine ChangeVisibilityNextFrame();
    void SetAnimation(ExpressionType expression);

    Wiring _wiring;
    Vector2 _firstPosition;
    RoutineHandle _change;
    bool _isBubbleVisible = false;
};

/// Shows the score of an event that counts an amount.
class EventCustomer : public BaseEventCustomer {
public:
    EventCustomer(Wiring wiring, Ref<Image> icon, Ref<Text> scoreText, Ref<Character> character)
        : BaseEventCustomer(wiring), _icon(icon), _scoreText(scoreText), _character(character) {}

    Ref<Character> GetCharacter() const override { return _character; }
    void Initialize(const std::string& id, const GameEventPeriod& period) override;
    /// The bubble shows while the two are equal.
    void UpdateVisual(int score, int max);
    void UpdateScoreText();

private:
    Ref<Image> _icon;
    Ref<Text> _scoreText;
    Ref<Character> _character;
    int _score = 0;
    int _max = 0;
};

/// Works the done button of a guest who orders like any customer.
class VIPEventCustomer : public BaseEventCustomer {
public:
    VIPEventCustomer(Wiring wiring, Ref<DefaultCustomer> customer) : BaseEventCustomer(wiring), _default(customer) {}

    DefaultCustomer& Default() const { return _default; }
    Ref<Character> GetCharacter() const override;
    void InitializeCustomer(const CustomerData& data);

private:
    void OnDone() override;

    Ref<DefaultCustomer> _default;
};

} // namespace Korvel::Merge
