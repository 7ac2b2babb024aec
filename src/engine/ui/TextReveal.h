#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace Korvel::Engine {

class Text;

/// Types the label on its node out, a character at a time.
class TextReveal : public Component {
public:
    explicit TextReveal(float charactersPerSecond = 24) : _charactersPerSecond(charactersPerSecond) {}

    /// Gives the label this text and starts from its beginning.
    void ShowText(std::string text);
    /// Leaves the label as far as it has come.
    void Stop() { _isTyping = false; }
    bool IsTyping() const { return _isTyping; }

private:
    void OnCreated() override;
    void OnUpdate() override;

    Ref<Text> _label;
    float _charactersPerSecond;
    float _typed = 0;
    /// For each character typed, how many of the label's characters then show: marks between phrases are passed over.
    std::vector<int> _shownAfter;
    bool _isTyping = false;
};

} // namespace Korvel::Engine
