#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "scenes/theme/Palette.h"

/// The vocabulary in which templates are written. Each builder adds a named child to `parent`.
namespace Korvel::Merge::Theme {

/// For a child of a row, column or grid, which needs only a size.
constexpr Placement Sized(float width, float height) {
    return Placement::Centered({width, height});
}

// Text. Every style shrinks to fit its box, so that no language is clipped.

TextStyle Body(float size = 42, Color color = Ink, TextAlign align = TextAlign::Center);
/// White with an outline, for titles, buttons and whatever lies on a picture.
TextStyle Outlined(float size = 48, Color outline = Ink, TextAlign align = TextAlign::Center);
/// The lettering that goes on a button of that tone.
TextStyle OnTone(Tone tone, float size);
/// The same style kept to one line, as numbers and names need.
TextStyle OneLine(TextStyle style);

Ref<Text> Label(Node& parent, std::string name, const Placement& placement, std::string text = {},
                const TextStyle& style = Body());
/// As high as its text needs, for a column.
Ref<Text> Paragraph(Node& parent, std::string name, float width, std::string text = {}, TextStyle style = Body());
/// One line as wide as its text needs, up to a limit, for a row.
Ref<Text> InlineLabel(Node& parent, std::string name, std::string text, const TextStyle& style, float widest = 600);

// Pictures.

/// Keeps the sprite's proportions. With no sprite it shows nothing until it is given one.
Ref<Image> Icon(Node& parent, std::string name, const Placement& placement, Sprite sprite = {});
/// A stretched or nine-sliced sprite: ui/panel, card, card-green, card-gold, inset, field, pill, pill-dark, tab, wood,
/// wood-frame, ribbon, badge; and, white for tinting, ui/rounded, rounded-small, capsule, circle, ring, glow.
Ref<Node> Plate(Node& parent, std::string name, const Placement& placement, Sprite sprite, Color tint = White);
Ref<Node> Panel(Node& parent, std::string name, const Placement& placement);
Ref<Node> Card(Node& parent, std::string name, const Placement& placement);
Ref<Node> Inset(Node& parent, std::string name, const Placement& placement);
/// A flat colour over the whole parent that stops the pointer.
Ref<Node> Backdrop(Node& parent, std::string name, Color color = Dim);
/// Slowly turning rays, to put behind something won.
Ref<Node> Rays(Node& parent, std::string name, const Placement& placement, Color tint = Gold);
/// The orange plate of a title. Returns its label.
Ref<Text> Ribbon(Node& parent, std::string name, const Placement& placement, std::string title);

struct BarParts {
    Ref<Node> Root;
    /// Its fill amount is the bar's value.
    Ref<Image> Fill;
};
/// In green, orange, blue or purple.
BarParts Bar(Node& parent, std::string name, const Placement& placement, Tone tone = Tone::Green);

// Buttons. The root takes the pointer; its face squashes when pressed, and greys out when it is not interactable.

struct ButtonParts {
    Ref<Node> Root;
    Ref<Engine::Button> Button;
    /// What is drawn on the button goes under this node.
    Ref<Node> Face;
    Ref<Image> Background;
    /// Null on a button without words.
    Ref<Text> Label;
};

Sprite ButtonSprite(Tone tone);
/// Any picture as a button; with no sprite, whatever is put under its face.
ButtonParts PictureButton(Node& parent, std::string name, const Placement& placement, Sprite background = {});
ButtonParts TextButton(Node& parent, std::string name, const Placement& placement, std::string text,
                       Tone tone = Tone::Green);
/// A cream card with a picture on it.
ButtonParts IconButton(Node& parent, std::string name, const Placement& placement, Sprite icon);
/// A disc with a white mark: ui/cross, plus, check, info, question, arrow-left, arrow-right, arrow-down.
ButtonParts RoundButton(Node& parent, std::string name, const Placement& placement, Sprite mark, Tone tone);

// Arrangement.

Ref<Node> Row(Node& parent, std::string name, const Placement& placement, float spacing,
              Vector2 alignment = Anchor::Center);
Ref<Node> Column(Node& parent, std::string name, const Placement& placement, float spacing,
                 Vector2 alignment = Anchor::Top);
/// Makes a row or column, a grid or a label grow with what is in it.
Node& FitWidth(Node& node);
Node& FitHeight(Node& node);
/// Takes a child out of the row or column that it lies in.
Node& Unarranged(Node& node);

/// A list whose content is a column as wide as the view, or a row as high as it, that grows with its children.
Ref<ScrollView> ScrollList(Node& parent, std::string name, const Placement& placement, float spacing,
                           Insets padding = {}, Axis direction = Axis::Vertical);

} // namespace Korvel::Merge::Theme
