#pragma once

#include <string>

#include "data/customers/CustomerNames.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

/// The picture of a person or an animal. Animations are named after the values of ExpressionType.
class Character : public BaseComponent {
public:
    Event<const std::string&> AnimationChanged;

    virtual std::string StartingAnimation() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual void Initialize(CustomerNames name, const std::string& animationName) = 0;
    /// These two ignore a name that the character lacks.
    virtual void SetAnimation(const std::string& animationName) = 0;
    virtual void SetSkin(const std::string& skin) = 0;

protected:
    virtual void OnAnimationChanged(const std::string& animationName) { AnimationChanged.Raise(animationName); }
};

} // namespace Korvel::Merge
