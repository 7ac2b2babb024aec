/*
 * Lays out a screen of sample controls in one column on a centred panel, with a status label at
 * the top. The counting button and the form's controls report into that label through handlers
 * that hold their own Ref to it, so what a control sends can be read on screen. The list below
 * them shows text in several scripts, some of it with inline tags.
 */
#include "scenes/GalleryScene.h"

#include <fmt/format.h>

#include "scenes/theme/Controls.h"

namespace Korvel::Merge {

namespace {

using namespace Theme;

constexpr float Width = 860;

void AddButtons(Node& column, Ref<Text> status) {
    Node& row = Row(column, "Buttons", Sized(Width, 140), 20);
    // The count lives in the handler itself, which is why the lambda is mutable: the first click
    // shows 1, the second 2.
    TextButton(row, "CountButton", Sized(300, 140), "Play").Button->Clicked.Subscribe([status, count = 0]() mutable {
        status->SetText(fmt::format("Clicks: {}", ++count));
    });
    TextButton(row, "OffButton", Sized(200, 120), "Later", Tone::Orange).Button->SetInteractable(false);
    IconButton(row, "ShopButton", Sized(132, 140), "🛍️");
    RoundButton(row, "InfoButton", Sized(90, 96), "ui/info", Tone::Blue);
}

void AddForm(Node& column, Ref<Text> status) {
    // Generic, so that one handler serves the controls' different value types; a value needs only
    // to be formattable by fmt.
    const auto report = [status](const auto& value) { status->SetText(fmt::format("{}", value)); };

    const Ref<InputField> field = TextField(column, "NameField", Sized(Width, 104), "Your name");
    field->SetCharacterLimit(8);
    field->SetFilter([](char32_t character) { return character != U'!'; });
    field->EditEnded.Subscribe(report);

    // The two controls and the gap fill the row exactly: 440 + 30 + 390 = 860, which is Width.
    Node& row = Row(column, "Choices", Sized(Width, 100), 30);
    Choice(row, "Chain", Sized(440, 100), {"Eggs", "Breads", "Flowers"})->ValueChanged.Subscribe(report);
    CheckBox(row, "Music", Sized(390, 100), "Music")->ValueChanged.Subscribe(report);

    const Ref<Slider> slider = ValueBar(column, "Volume", Sized(Width - 80, 48), Tone::Blue, true);
    slider->SetValue(0.4f);
    // The slider's fraction is shown as a whole percentage, so 0.4 reads as 40. The starting value
    // is set before this subscription, so it does not replace the status text.
    slider->ValueChanged.Subscribe([report](float value) { report(RoundToInt(value * 100)); });
}

void AddList(Node& column) {
    constexpr std::pair<const char*, const char*> Rows[]{
        {"🍳", "Drag <b>equal</b> items <color=#4caf3a>together</color>"},
        {"🌷", "同じアイテムを重ねて合体させよう"},
        {"🥐", "같은 아이템을 끌어서 합쳐 보세요"},
        {"☕", "Aynı eşyaları sürükleyip birleştir: İğne, şişe"},
        {"🍰", "Ziehe gleiche Gegenstände aufeinander"},
        {"🧺", "Fais glisser deux objets identiques"},
        {"🎁", "Arraste itens iguais para juntá-los"},
        {"🔨", "¡Une dos y gana 5 <sprite name=\"icons/energy\">!"},
    };
    // Eight cards of 140 with seven gaps of 12 take 1204 units, more than the inset's 700, so the
    // list has something to scroll.
    Node& inset = Inset(column, "Inset", Sized(Width, 700));
    Node& list = ScrollList(inset, "List", Placement::Fill(Insets::All(10)), 12, Insets::All(12))->Content();
    for (int number = 0; const auto& [icon, text] : Rows) {
        Node& card = Card(list, fmt::format("Row{}", ++number), Sized(Width - 50, 140));
        Icon(card, "Icon", Placement::At(Anchor::Left, {80, 4}, {92, 92}), icon);
        Label(card, "Label", Placement::Fill({150, 10, 24, 18}), text, Body(38, Ink, TextAlign::Left));
    }
}

} // namespace

void BuildGalleryScene(Node& root) {
    root.AddChild("Wall", Placement::Fill())->Add<Image>("ui/wallpaper", ImageFit::Tile);
    Node& panel = Panel(root, "Gallery", Placement::Centered({980, 1600}, {0, -30}));
    Ribbon(panel, "Ribbon", Placement::At(Anchor::Top, {}, {620, 150}), "Velmora");
    RoundButton(panel, "CloseButton", Placement::At(Anchor::TopRight, {-30, -24}, {100, 106}), "ui/cross", Tone::Red);

    Node& column = Column(panel, "Column", Placement::Fill({0, 110, 0, 40}), 36);
    const Ref<Text> status = Label(column, "Status", Sized(Width, 80), "Clicks: 0", Body(56));
    AddButtons(column, status);
    AddForm(column, status);
    AddList(column);
}

} // namespace Korvel::Merge
