#pragma once

#include "data/customers/ExpressionType.h"
#include "engine/core/Callback.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

class Character;

/// The standard dialog: a character, a text and one or two buttons, neither of which hides it by itself.
class DialoguePopup : public BasePopup {
public:
    struct Wiring {
        Ref<UIButton> OkButton;
        Ref<UIButton> CancelButton;
        Ref<Text> OkButtonText;
        Ref<Text> CancelButtonText;
        Ref<Text> Title;
        Ref<Text> Description;
        Ref<Merge::Character> Character;
    };

    Action OkCallback;
    Action CancelCallback;

    explicit DialoguePopup(Wiring wiring) : _wiring(std::move(wiring)) {}

    const std::string& Title() const;
    void SetTitle(std::string title);
    const std::string& Description() const;
    void SetDescription(std::string description);

    /// Replaces all that the previous use left. Without a cancel text there is no cancel button.
    void Initialize(std::string okText, Action okCallback, std::string cancelText = {}, Action cancelCallback = {});
    void Initialize(ExpressionType type, std::string okText, Action okCallback, std::string cancelText = {},
                    Action cancelCallback = {});

private:
    void OnCreated() override;
    void OnShow() override;

    Wiring _wiring;
    ExpressionType _type = ExpressionType::Idle;
};

} // namespace Korvel::Merge
