/*
 * Converts sprites to and from their names and colours to and from hex text, and turns a
 * catalogue's name into its path.
 */
#include "data/catalogues/Catalogue.h"

#include <charconv>

namespace Korvel::Serialization {

void Codec<Sprite>::Read(const Json& json, Sprite& sprite) {
    std::string name;
    Tree::Read(json, name);
    sprite = std::move(name);
}

void Codec<Sprite>::Write(Json& json, const Sprite& sprite, const JsonSerializerSettings&) {
    Tree::Write(json, sprite.Name());
}

void Codec<Color>::Read(const Json& json, Color& color) {
    std::string text;
    Tree::Read(json, text);
    // Without alpha digits the colour is opaque: "#ff8000" becomes "#ff8000ff".
    const std::string full = text.size() == 7 ? text + "ff" : text;
    const char* end = full.data() + full.size();
    std::uint32_t rgba = 0;
    // Parsing must reach the very end, so "#12345g78" is refused although it starts with valid
    // digits.
    if (full.size() != 9 || full[0] != '#' || std::from_chars(full.data() + 1, end, rgba, 16).ptr != end)
        throw RecordError(fmt::format("'{}' is not a colour", text));
    // For "#ff800080" the shift leaves 0xff8000, and the low byte gives an alpha of 128/255.
    color = Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

void Codec<Color>::Write(Json& json, const Color& color, const JsonSerializerSettings&) {
    std::string text = "#";
    // Clamping keeps a channel to two digits. Alpha is written even when it is ff.
    for (float channel : {color.R, color.G, color.B, color.A})
        text += fmt::format("{:02x}", RoundToInt(Clamp01(channel) * 255));
    Tree::Write(json, text);
}

} // namespace Korvel::Serialization

namespace Korvel::Merge {

std::string Catalogue::PathOf(std::string_view name) {
    return fmt::format("catalogues/{}.json", name);
}

} // namespace Korvel::Merge
