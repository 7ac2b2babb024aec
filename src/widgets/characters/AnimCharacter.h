#pragma once

#include <memory>

#include "engine/animation/Figure.h"
#include "widgets/characters/Character.h"

namespace Korvel::Merge {

/// A character that a Figure draws.
class BaseAnimCharacter : public Character {
public:
    struct Wiring {
        Ref<Figure> Animation;
        /// Initialize gives the figure's node these two.
        Vector2 LocalScale{1, 1};
        Vector2 AnchorPosition;
    };

    explicit BaseAnimCharacter(Wiring wiring) : _wiring(wiring) {}

    std::string StartingAnimation() const override;
    void SetLoop(bool loop) override;
    void Initialize(CustomerNames name, const std::string& animationName) override;
    /// An animation is followed by its "_Idle" one, if there is such.
    void SetAnimation(const std::string& animationName) override;
    void SetSkin(const std::string& skin) override;

    /// Without an attachment the slot's art is hidden.
    void SetAttachment(const std::string& slotName, std::string attachmentName = {});
    const Rig::Animation* GetAnim(const std::string& name) const { return _wiring.Animation->FindAnimation(name); }

protected:
    void OnStart() override;

private:
    bool Play(const std::string& name);

    Wiring _wiring;
    std::string _startingAnimation;
    std::shared_ptr<Figure::TrackEntry> _lastTrack;
};

/// The usual animated character.
class AnimCharacter : public BaseAnimCharacter {
public:
    using BaseAnimCharacter::BaseAnimCharacter;
};

/// The cat, for places that have no room for his tail.
class SootwickAnimCharacter : public BaseAnimCharacter {
public:
    static constexpr char TailSlot[] = "Sootwick_tail";

    using BaseAnimCharacter::BaseAnimCharacter;

private:
    void OnStart() override;
};

} // namespace Korvel::Merge
