#pragma once

#include <string>

#include "framework/core/BaseUIComponent.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

/// A waiting caption whose three dots come and go without changing its width.
class DotAnimation : public BaseUIComponent {
public:
    struct Wiring {
        Ref<Text> Title;
        /// In the table of interface texts.
        std::string Key;
        float Interval = 1;
    };

    explicit DotAnimation(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void OnCreated() override { ShowCaption(); }
    void OnStart() override;
    void UpdateTime();
    void ShowCaption();

    Wiring _wiring;
    int _count = 0;
};

} // namespace Korvel::Merge
