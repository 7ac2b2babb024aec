/*
 * Edits a UTF-8 string at a caret counted in bytes. Typed and pasted text goes through Type, which
 * filters it; Type, the keys and SetText all end in Edit, which stores text and caret, refreshes
 * the label and raises ValueChanged if the text differs. Text still being composed is kept apart
 * and only shown. Focus comes with a click and goes with a press elsewhere, certain keys or the
 * component being disabled.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Input.h"

namespace Korvel::Engine {

void InputField::SetText(std::string text) {
    const std::size_t end = text.size();
    Edit(std::move(text), end);
}

int InputField::CharacterCount() const {
    return static_cast<int>(Utf8::Decode(_text).size());
}

void InputField::SetFocused(bool isFocused) {
    // Losing focus has several causes that may follow one another, and this lets EditEnded be
    // raised once for each time the field had it.
    if (std::exchange(_isFocused, isFocused) == isFocused)
        return;
    _composition.clear();
    Refresh();
    Input::SetTypingArea(isFocused ? std::optional(GetNode().Bounds()) : std::nullopt);
    if (!isFocused)
        EditEnded.Raise(_text);
}

void InputField::OnCreated() {
    _wiring.Label->SetRich(false);
    Input::Pressed().Subscribe(this, &InputField::Input_Pressed);
    Input::KeyPressed().Subscribe(this, &InputField::Input_KeyPressed);
    Input::TextComposed().Subscribe(this, &InputField::Input_TextComposed);
    Input::TextTyped().Subscribe(this, &InputField::Type);
    Refresh();
}

void InputField::OnUpdate() {
    // The caret shows for the first 0.6 of each second, counted from the last refresh, so it is
    // visible right after an edit.
    if (_isFocused)
        _wiring.Caret->SetActive(std::fmod(Time::Unscaled() - _blinkStart, 1.0) < 0.6);
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (!GetNode().IsInteractableInHierarchy())
        return;
    // The label may still show composed text, whose bytes would be counted in the offset under the
    // finger.
    _composition.clear();
    Refresh();
    _caret =
        std::min(_wiring.Label->OffsetAt(_wiring.Label->GetNode().ToCanvas().Inverse() * event.Position), _text.size());
    SetFocused(true);
    // SetFocused does nothing in a field that already has the focus, so the caret's new place is
    // shown here.
    Refresh();
}

void InputField::Input_Pressed(const PointerEvent& event) {
    if (event.Pressed != &GetNode())
        SetFocused(false);
}

void InputField::Input_KeyPressed(Key key) {
    // While an input method is composing, the keys are its own.
    if (!_isFocused || !_composition.empty())
        return;
    // Steps go by whole characters: in "aé", which has 3 bytes, the character before the end
    // starts at 1, and Backspace erases two bytes.
    const std::size_t before = Utf8::Previous(_text, _caret);
    const std::size_t after = Utf8::Next(_text, _caret);
    switch (key) {
    case Key::Backspace: return Edit(std::string(_text).erase(before, _caret - before), before);
    case Key::Delete: return Edit(std::string(_text).erase(_caret, after - _caret), _caret);
    // An edit with the same text only moves the caret and raises no event.
    case Key::Left: return Edit(_text, before);
    case Key::Right: return Edit(_text, after);
    case Key::Up:
    case Key::Home: return Edit(_text, 0);
    case Key::Down:
    case Key::End: return Edit(_text, _text.size());
    case Key::Paste: return Type(Device::Clipboard());
    case Key::Enter: return _wiring.IsMultiLine ? Type("\n") : SetFocused(false);
    case Key::Escape:
    case Key::Tab: return SetFocused(false);
    }
}

void InputField::Input_TextComposed(const std::string& text) {
    if (!_isFocused)
        return;
    _composition = text;
    Refresh();
}

void InputField::Type(const std::string& typed) {
    if (!_isFocused)
        return;
    std::string accepted;
    int count = CharacterCount();
    for (const char32_t character : Utf8::Decode(typed)) {
        const bool isText = character >= U' ' || (character == U'\n' && _wiring.IsMultiLine);
        // With a limit of 5, typing "xyz" after "abc" takes x and y and drops z.
        const bool fits = _wiring.CharacterLimit <= 0 || count < _wiring.CharacterLimit;
        if (isText && fits && (!_filter || _filter(character))) {
            accepted += Utf8::Encode(character);
            ++count;
        }
    }
    _composition.clear();
    // This runs even if nothing was accepted, to take the composed text off the label.
    Edit(std::string(_text).insert(_caret, accepted), _caret + accepted.size());
}

void InputField::Edit(std::string text, std::size_t caret) {
    const bool hasChanged = std::exchange(_text, text) != text;
    _caret = caret;
    Refresh();
    // Comes last, so a handler finds everything up to date and may set the text again.
    if (hasChanged)
        ValueChanged.Raise(text);
}

void InputField::Refresh() {
    // The caret must not lie beyond the end of the text, or insert throws. With "ab", caret 1 and
    // "x" being composed, the label shows "axb" and the caret stands at 2.
    _wiring.Label->SetText(std::string(_text).insert(_caret, _composition));
    if (_wiring.Placeholder)
        _wiring.Placeholder->SetActive(_text.empty() && _composition.empty());
    _wiring.Caret->SetActive(_isFocused);
    if (!_isFocused)
        return;
    const Rect caret = _wiring.Label->CaretAt(_caret + _composition.size());
    _wiring.Caret->SetLocalPosition(caret.Center());
    _wiring.Caret->SetSize({_wiring.Caret->Size().X, caret.Height()});
    _blinkStart = Time::Unscaled();
}

} // namespace Korvel::Engine
