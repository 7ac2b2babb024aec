/*
 * Reveals a label's text over time by raising its count of visible characters. ShowText works out
 * the count to show at each typing step, and OnUpdate turns elapsed time into a step until the
 * list is used up.
 */
#include "engine/ui/TextReveal.h"

#include "engine/core/Time.h"
#include "engine/text/Markup.h"
#include "engine/text/PhraseMarks.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace Korvel::Engine {

void TextReveal::OnCreated() {
    _label = GetNode().Get<Text>();
}

void TextReveal::ShowText(std::string text) {
    _label->SetText(std::move(text));
    // A mark between phrases shows nothing, and typing it would only make a Japanese line pause in its middle.
    _shownAfter.clear();
    int characters = 0;
    for (const Markup::Paragraph& paragraph : Markup::Parse(_label->GetText(), _label->Style().Rich)) {
        for (const char32_t character : Utf8::Decode(paragraph.Text)) {
            ++characters;
            // With a mark between A and B the list is 1, 3, so the second step passes the mark.
            if (character != PhraseMarks::MarkCharacter)
                _shownAfter.push_back(characters);
        }
    }
    _typed = 0;
    _isTyping = !_shownAfter.empty();
    _label->SetVisibleCharacters(_isTyping ? std::optional(0) : std::nullopt);
}

void TextReveal::OnUpdate() {
    if (!_isTyping)
        return;
    // Fractions carry over between frames: at 24 a second, a frame of 1/60 s adds 0.4.
    _typed += _charactersPerSecond * Time::Delta();
    // Tested before the lookup below, which keeps typed - 1 inside the list.
    _isTyping = _typed < _shownAfter.size();
    const auto typed = static_cast<std::size_t>(_typed);
    _label->SetVisibleCharacters(_isTyping ? std::optional(typed == 0 ? 0 : _shownAfter[typed - 1]) : std::nullopt);
}

} // namespace Korvel::Engine
