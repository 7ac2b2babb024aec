#pragma once

#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

/// A button that copies its label to the clipboard.
class CopiedTextButton : public UIButton {
public:
    explicit CopiedTextButton(Ref<Text> text) : _text(text) {}

private:
    void OnButtonClick() override;

    Ref<Text> _text;
};

} // namespace Korvel::Merge
