#pragma once

#include <string>

#include "meta/events/popups/BoardEventPopupItem.h"

namespace Korvel::Merge {

/// Fills in a part of an event's page once the page knows its event.
class BoardEventItemInitializer : public BaseComponent {
public:
    explicit BoardEventItemInitializer(Ref<BoardEventPopupItem> item) : _item(item) {}

protected:
    BoardEventPopupItem& PopupItem() const { return _item; }
    virtual void Prepare() = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<BoardEventPopupItem> _item;
};

/// Writes each tier's number and rewards.
class BoardEventRewardProgressItemInitializer : public BoardEventItemInitializer {
public:
    using BoardEventItemInitializer::BoardEventItemInitializer;

private:
    void Prepare() override;
};

/// Writes what each tier needs, and the amount of its first reward.
class NirelleBoardEventItemInitializer : public BoardEventItemInitializer {
public:
    using BoardEventItemInitializer::BoardEventItemInitializer;

private:
    void Prepare() override;
};

/// Gives the host the words that suit their mood, whose name follows the prefix in the text's key.
class BoardEventItemBubbleTextInitializer : public BoardEventItemInitializer {
public:
    BoardEventItemBubbleTextInitializer(Ref<BoardEventPopupItem> item, std::string prefix, Ref<Text> text)
        : BoardEventItemInitializer(item), _prefix(std::move(prefix)), _text(text) {}

private:
    void Prepare() override;

    std::string _prefix;
    Ref<Text> _text;
};

} // namespace Korvel::Merge
