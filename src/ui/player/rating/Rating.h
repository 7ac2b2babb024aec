#pragma once

#include <vector>

#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

/// One star. Its node's children are its lit look.
class RatingItem : public UIButton {
public:
    Event<RatingItem&> Selected;

    bool IsSelected() const { return _selected; }
    void SetSelected(bool selected);

private:
    void OnButtonClick() override;

    bool _selected = false;
};

/// A row of stars, lit up to the one that was tapped.
class Rating : public BaseComponent {
public:
    Event<Rating&, int> Rated;
    Event<Rating&> Reseted;

    explicit Rating(std::vector<Ref<RatingItem>> items) : _items(std::move(items)) {}

    /// 0 for no star.
    int Rate() const { return _rate; }
    void RateApplication(int rate);
    void Reset();

private:
    void OnCreated() override;

    std::vector<Ref<RatingItem>> _items;
    int _rate = 0;
};

} // namespace Korvel::Merge
