#include "meta/maps/room/MapElement.h"

#include "engine/core/TimedCall.h"

namespace Korvel::Merge {
namespace {

constexpr float ChangeSeconds = 1.1f;
/// The player gets a moment to admire the piece before whatever comes next.
constexpr float RestSeconds = 0.45f;
constexpr float DropHeight = 520;

/// How far `progress` has come through the stretch from `start` to `end`.
float Within(float progress, float start, float end) {
    return Clamp01((progress - start) / (end - start));
}

} // namespace

void MapElement::OnCreated() {
    for (const Ref<Node>& picture : _wiring.After)
        _homes.push_back(picture->AnchoredPosition());
    Place(0);
}

float MapElement::ShowDuration() const {
    return _showDelay + ChangeSeconds + RestSeconds;
}

void MapElement::Show(bool immediately) {
    _isVisible = true;
    _animation.Kill();
    if (immediately) {
        ShowStarted.Raise();
        Place(1);
        ShowCompleted.Raise();
        return;
    }
    const auto change = Tween::Value(*this, 0, 1, ChangeSeconds, [this](float progress) { Place(progress); });
    _animation = Tween::Sequence(*this)
                     .AppendInterval(_showDelay)
                     .AppendCallback(this, [this] { ShowStarted.Raise(); })
                     .Append(change.SetEase(Ease::Linear))
                     .AppendInterval(RestSeconds)
                     .OnComplete(this, [this] { ShowCompleted.Raise(); });
}

void MapElement::Hide() {
    _isVisible = false;
    _animation.Kill();
    // It may have been switched off for lying outside the view.
    GetNode().SetActive(true);
    HideStarted.Raise();
    Place(0);
    HideCompleted.Raise();
}

void MapElement::Place(float progress) {
    // Fresh paint goes over the old, or the wall would turn transparent halfway.
    const bool isPainted = _wiring.Effect == MapElementEffect::Fade;
    _wiring.Before->SetAlpha(1 - (isPainted ? Within(progress, 0.85f, 1) : Within(progress, 0, 0.25f)));
    _wiring.Before->SetActive(progress < 1);

    // The pictures arrive one after another, the last of them ending with the whole.
    const float count = static_cast<float>(_homes.size());
    const float stagger = std::min(0.12f, 0.35f / count);
    const float first = isPainted ? 0 : 0.15f;
    for (std::size_t index = 0; index < _homes.size(); ++index) {
        const float place = static_cast<float>(index);
        const float own = Within(progress, first + place * stagger, 1 - (count - 1 - place) * stagger);
        PlacePicture(_wiring.After[index], _homes[index], progress < 1 ? own : 1);
    }
}

void MapElement::PlacePicture(Node& picture, Vector2 home, float progress) const {
    picture.SetActive(progress > 0);
    switch (_wiring.Effect) {
    case MapElementEffect::Pop:
        picture.SetAlpha(Within(progress, 0, 0.1f));
        picture.SetScale({Evaluate(Ease::OutBack, Within(progress, 0, 0.45f)), Evaluate(Ease::OutElastic, progress)});
        break;
    case MapElementEffect::Drop:
        picture.SetAlpha(Within(progress, 0, 0.2f));
        picture.SetAnchoredPosition(home + Vector2{0, DropHeight * (1 - Evaluate(Ease::OutBounce, progress))});
        break;
    case MapElementEffect::Fade: picture.SetAlpha(Evaluate(Ease::InOutSine, progress)); break;
    }
}

void MapElementGroup::Show(bool immediately) {
    float longest = 0;
    for (const Ref<MapElement>& element : _elements) {
        element->Show(immediately);
        longest = std::max(longest, element->ShowDuration());
    }
    if (immediately)
        ShowCompleted.Raise();
    else
        TimedCall::After(*this, longest, [this] { ShowCompleted.Raise(); });
}

} // namespace Korvel::Merge
