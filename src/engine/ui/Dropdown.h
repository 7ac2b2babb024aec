#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Korvel::Engine {

/// Shows one of several options, and opens a list of them over everything else.
class Dropdown : public Component {
public:
    struct Wiring {
        Ref<Engine::Button> Button;
        Ref<Text> Caption;
        /// Builds the open list below the dropdown's node and returns the node that takes its rows.
        std::function<Ref<Node>(Node& overlay, int rowCount)> BuildList;
        std::function<Ref<Engine::Button>(Node& list, const std::string& option, bool isChosen)> BuildRow;
    };

    Event<int> ValueChanged;

    explicit Dropdown(Wiring wiring) : _wiring(std::move(wiring)) {}

    const std::vector<std::string>& Options() const { return _options; }
    /// Chooses the first of them, without an event.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    void SetValue(int index);
    /// Empty when there are no options.
    std::string Chosen() const { return _options.empty() ? std::string() : _options[_value]; }

private:
    void OnCreated() override { _wiring.Button->Clicked.Subscribe(this, &Dropdown::Open); }
    void OnDisabled() override { Close(); }
    void Open();
    void Close();

    Wiring _wiring;
    std::vector<std::string> _options;
    int _value = 0;
    Ref<Node> _overlay;
};

} // namespace Korvel::Engine
