#pragma once

#include "engine/ui/Text.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::Merge {

/// The loading screen's label of the player's identifier, which support asks for.
class LoadingComponent : public BaseUIComponent {
public:
    explicit LoadingComponent(Ref<Text> id) : _id(id) {}

    /// Shows that of the stored login.
    void Initialize();
    void SetText(std::string text) { _id->SetText(std::move(text)); }

private:
    Ref<Text> _id;
};

/// Carries the loading screen's picture on while the game scene starts.
class LoadingSplash : public BaseComponent {
public:
    explicit LoadingSplash(Ref<Text> id) : _id(id) {}

    void Hide() { GetNode().Destroy(); }

private:
    void OnCreated() override;

    Ref<Text> _id;
};

} // namespace Korvel::Merge
