#pragma once

#include <functional>
#include <string>

#include "engine/render/WindowEvent.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace Korvel::Engine {

/// A box that the player types in. It takes the keyboard when it is tapped, and lets go at a tap anywhere else.
class InputField : public Component, public IPressHandler {
public:
    /// Says whether a character may be added to the text.
    using Filter = std::function<bool(char32_t character)>;

    struct Wiring {
        Ref<Text> Label;
        /// Shown while there is no text.
        Ref<Node> Placeholder;
        /// A child of the label's node.
        Ref<Node> Caret;
        /// In characters; 0 is no limit.
        int CharacterLimit = 0;
        bool IsMultiLine = false;
    };

    Event<const std::string&> ValueChanged;
    Event<const std::string&> EditEnded;

    explicit InputField(Wiring wiring) : _wiring(wiring) {}

    const std::string& GetText() const { return _text; }
    /// Neither the filter nor the limit applies to a text set by code.
    void SetText(std::string text);
    int CharacterCount() const;
    void SetFilter(Filter filter) { _filter = std::move(filter); }
    void SetCharacterLimit(int limit) { _wiring.CharacterLimit = limit; }

    bool IsFocused() const { return _isFocused; }
    void SetFocused(bool isFocused);

private:
    void OnCreated() override;
    void OnDisabled() override { SetFocused(false); }
    void OnUpdate() override;
    void OnPointerClick(const PointerEvent& event) override;

    void Input_Pressed(const PointerEvent& event);
    void Input_KeyPressed(Key key);
    void Input_TextComposed(const std::string& text);
    void Type(const std::string& typed);
    void Edit(std::string text, std::size_t caret);
    void Refresh();

    Wiring _wiring;
    Filter _filter;
    std::string _text;
    /// What the input method has gathered, shown at the caret but not yet part of the text.
    std::string _composition;
    /// In bytes.
    std::size_t _caret = 0;
    double _blinkStart = 0;
    bool _isFocused = false;
};

} // namespace Korvel::Engine
