/*
 * Draws a map's card in one of three looks. Initialize fills in the card and leaves it looking
 * current, with no quest done. The owner then chooses the look with IsEnabled or IsDisabled, which
 * both go through Show.
 */
#include "meta/maps/page/MapItem.h"

namespace Korvel::Merge {

void MapItem::OnCreated() {
    _wiring.ViewButton->Click.Subscribe(this, [this] { Viewed.Raise(*this); });
}

void MapItem::Initialize(MapsVisualData visual, std::string title, int questCount, int order) {
    _visual = std::move(visual);
    // An empty picture has no height, so the ratio is left as it was instead of dividing by zero.
    // A picture of 400 by 200 gives 2.
    if (const Vector2 size = _visual.MinMap.Size(); size.Y > 0)
        _wiring.Ratio->SetRatio(size.X / size.Y);
    _wiring.Title->SetText(std::move(title));
    SetOrder(order);
    SetProgress(0, questCount);
    IsEnabled(false);
}

void MapItem::SetProgress(int value, int max) {
    _value = value;
    _max = max;
    _wiring.Progress->Initialize(static_cast<float>(value), 0, static_cast<float>(max));
    _wiring.ProgressText->SetText(fmt::format("{}/{}", value, max));
}

// False means the current map here, not a locked one, which is what IsDisabled is for.
void MapItem::IsEnabled(bool isCompleted) {
    Show(isCompleted ? State::Done : State::Current);
    _wiring.Picture->SetSprite(isCompleted ? _visual.MinMap : _visual.MinEmpty);
}

// The picture stays as it was last set, which is the empty one straight after Initialize.
void MapItem::IsDisabled() {
    Show(State::Locked);
}

void MapItem::Prepare(bool enabled) {
    const MapsVisualDatas& frames = MapsVisualDataManager::Visuals();
    _wiring.Number->SetSprite(enabled ? frames.ActiveNumber : frames.PassiveNumber);
    _wiring.Header->SetSprite(enabled ? frames.ActiveHeader : frames.PassiveHeader);
    _wiring.Border->SetSprite(enabled ? frames.ActiveBorder : frames.PassiveBorder);
}

// Sets every one of these parts for each state, so the states can follow one another in any order.
void MapItem::Show(State state) {
    Prepare(state != State::Locked);
    _wiring.Shadow->SetActive(state == State::Locked);
    _wiring.Locked->SetActive(state == State::Locked);
    _wiring.Progress->GetNode().SetActive(state == State::Current);
    _wiring.ViewButton->GetNode().SetActive(state == State::Done);
    _wiring.Tick->SetActive(state == State::Done);
    _wiring.OrderText->GetNode().SetActive(state != State::Done);
    SetOrderTextColorAlpha(state == State::Locked ? 0.5f : 1);
}

} // namespace Korvel::Merge
