#include "engine/ui/TextReveal.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace Korvel::Engine {

void TextReveal::OnCreated() {
    _label = GetNode().Get<Text>();
}

void TextReveal::ShowText(std::string text) {
    _label->SetText(std::move(text));
    _length = _label->CharacterCount();
    _typed = 0;
    _isTyping = _length > 0;
    _label->SetVisibleCharacters(_isTyping ? std::optional(0) : std::nullopt);
}

void TextReveal::OnUpdate() {
    if (!_isTyping)
        return;
    _typed += _charactersPerSecond * Time::Delta();
    _isTyping = _typed < _length;
    _label->SetVisibleCharacters(_isTyping ? std::optional(static_cast<int>(_typed)) : std::nullopt);
}

} // namespace Korvel::Engine
