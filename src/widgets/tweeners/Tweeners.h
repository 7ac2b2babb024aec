/*
 * Turns a tween's progress into values of one node property. PropertyTweener holds the two ends
 * and interpolates between them, and each subclass supplies Apply, which writes a value to the
 * node. On creation the property is put at its resting value, and only then may the base start
 * playing. Play travels from the first value to the second, Back the other way, and Stop returns
 * to the first.
 */
#pragma once

#include "widgets/tweeners/TweenerComponent.h"

namespace Korvel::Tweener {

/// A tweener of a number or a vector: `node.Add<FadeTweener>(0.0f, 1.0f, TweenSettings{.Duration = 0.5f})`.
template <class Value>
class PropertyTweener : public TweenerComponent {
public:
    PropertyTweener(Value from, Value to, const TweenSettings& settings = {})
        : TweenerComponent(settings), _from(from), _to(to) {}

    Value From() const { return _from; }
    void SetFrom(Value from) { _from = from; }
    Value To() const { return _to; }
    void SetTo(Value to) { _to = to; }

protected:
    virtual void Apply(Value value) = 0;
    /// Where the property rests until the first play.
    virtual Value Resting() const { return _from; }

private:
    void OnCreated() override {
        Apply(Resting());
        TweenerComponent::OnCreated();
    }
    void OnPlay() override { Travel(_from, _to); }
    void OnBack() override { Travel(_to, _from); }
    void OnStop() override { Apply(_from); }

    void Travel(Value start, Value end) {
        // Set at once, since the tween may wait out a delay before its first step.
        Apply(start);
        // The ends are copied into the tween, so SetFrom and SetTo take effect at the next play.
        Run([this, start, end](float progress) { Apply(Lerp(start, end, progress)); });
    }

    Value _from;
    Value _to;
};

class PositionTweener : public PropertyTweener<Vector2> {
public:
    using PropertyTweener::PropertyTweener;

private:
    void Apply(Vector2 position) override;
    // The node stands at its destination until it is played.
    Vector2 Resting() const override { return To(); }
};

/// In degrees.
class RotationTweener : public PropertyTweener<float> {
public:
    using PropertyTweener::PropertyTweener;

private:
    void Apply(float degrees) override;
    float Resting() const override { return To(); }
};

class ScaleTweener : public PropertyTweener<Vector2> {
public:
    using PropertyTweener::PropertyTweener;

private:
    void Apply(Vector2 scale) override;
};

class AnchoredPositionTweener : public PropertyTweener<Vector2> {
public:
    using PropertyTweener::PropertyTweener;

private:
    void Apply(Vector2 position) override;
};

class FadeTweener : public PropertyTweener<float> {
public:
    using PropertyTweener::PropertyTweener;

private:
    void Apply(float alpha) override;
};

} // namespace Korvel::Tweener
