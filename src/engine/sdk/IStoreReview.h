#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Namespace.h"

namespace Korvel::Engine {

/// The store's own way of asking for a review inside the game.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;

    /// Answers, at once or later, with what LaunchReviewFlow needs, or with nothing after an error.
    virtual void RequestReviewFlow(std::function<void(std::optional<std::string> reviewInfo)> answer) = 0;
    virtual void LaunchReviewFlow(const std::string& reviewInfo) = 0;
};

} // namespace Korvel::Engine
