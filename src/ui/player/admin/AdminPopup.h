#pragma once

#include <memory>

#include "widgets/popups/BasePopup.h"

namespace Korvel::Engine {
class InputField;
}

namespace Korvel::Merge {

class MergeItemInput;
class Reward;

/// The administrators' tools: grants of currencies and items, and a look at what is stored.
class AdminPopup : public BasePopup {
public:
    /// Something to fill in, and the button that grants it.
    template <class Control>
    struct Line {
        Ref<Control> Input;
        Ref<UIButton> AddButton;
    };
    struct Wiring {
        Ref<UIButton> CloseButton;
        Line<InputField> Energy;
        Line<InputField> Money;
        Line<InputField> Diamond;
        Line<MergeItemInput> Items;
        Line<MergeItemInput> Producers;
        Line<MergeItemInput> Boosters;
        Ref<UIButton> TestSuitButton;
        Ref<UIButton> WriteConsoleButton;
    };

    /// For the advert service, if it has a test suite.
    Event<> TestSuiteRequested;

    explicit AdminPopup(Wiring wiring) : BasePopup(wiring.CloseButton), _wiring(wiring) {}

    /// Every stored record by its key, as one JSON object, without the secrets of the sign-in.
    static std::string DumpRecords();

private:
    void OnCreated() override;
    void OnStart() override;
    /// An amount is granted; an empty input takes all of the currency away.
    template <class Gift, class Price>
    void Connect(const Line<InputField>& line);
    void Connect(const Line<MergeItemInput>& line);
    static void Grant(const std::shared_ptr<Reward>& reward);

    Wiring _wiring;
};

} // namespace Korvel::Merge
