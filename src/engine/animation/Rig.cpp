/*
 * Loads characters into rigs and keeps each one for later callers. Rig::Of reads the character's
 * file, ReadRig lays it over the rig it names, and the readers turn the merged JSON into indexed
 * parts. Bones come first, then slots, then whatever refers to them by name, because names become
 * indices as they are read.
 */
#include "engine/animation/Rig.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Statics.h"

namespace Korvel::Engine {

namespace {

// Holds one rig per character name, shared by all its figures.
Static<std::map<std::string, std::shared_ptr<const Rig>>> rigs;

template <class Part>
std::size_t IndexOf(const std::vector<Part>& parts, const std::string& name) {
    const auto found = std::ranges::find(parts, name, &Part::Name);
    // An unknown name throws here, and Rig::Of reports it with the asset's name.
    if (found == parts.end())
        throw std::invalid_argument(fmt::format("there is no bone or slot \"{}\"", name));
    return found - parts.begin();
}

/// The members of an object that may be left out.
auto Members(const Json& json, const char* name) {
    // Static because the returned items() refers to the object it walks over, so a local one would
    // be gone before the caller's loop began.
    static const Json none = Json::object();
    return (json.contains(name) ? json.at(name) : none).items();
}

Vector2 ReadPoint(const Json& json) {
    // Files count y downwards and the engine upwards.
    return {json.at(0).get<float>(), -json.at(1).get<float>()};
}

void ReadSkeleton(Rig& rig, const Json& json) {
    rig.Size = {json.at("Size").at(0).get<float>(), json.at("Size").at(1).get<float>()};
    for (const Json& bone : json.at("Bones")) {
        std::optional<std::size_t> parent;
        if (bone.contains("Parent"))
            parent = IndexOf(rig.Bones, bone.at("Parent"));
        rig.Bones.push_back({bone.at("Name"), parent, ReadPoint(bone.at("Pivot"))});
    }
    for (const Json& slot : json.at("Slots")) {
        const auto [x, y, width, height] = slot.at("Rect").get<std::array<float, 4>>();
        // The flip swaps top and bottom: a Rect of [10, 20, 30, 40] runs from (10, -60) to (40,
        // -20).
        rig.Slots.push_back({slot.at("Name"), IndexOf(rig.Bones, slot.at("Bone")),
                             Rect{{x, -y - height}, {x + width, -y}}, slot.value("Default", "")});
    }
}

Rig::Skin ReadSkin(const Rig& rig, const Json& json) {
    Rig::Skin skin;
    for (const auto& [slot, attachments] : json.items()) {
        for (const auto& [name, sprite] : attachments.items())
            skin[{IndexOf(rig.Slots, slot), name}] = sprite.get<std::string>();
    }
    return skin;
}

Rig::Animation ReadAnimation(const Rig& rig, const Json& json) {
    Rig::Animation animation{.Duration = json.at("Duration")};
    // Animation::At divides by the duration.
    if (animation.Duration <= 0)
        throw std::invalid_argument("an animation takes no time");
    for (const auto& [slot, attachment] : Members(json, "Show"))
        animation.Show[IndexOf(rig.Slots, slot)] = attachment.get<std::string>();
    for (const auto& [bone, movement] : Members(json, "Motion"))
        animation.Motion[IndexOf(rig.Bones, bone)] = Movement::Read(movement);
    return animation;
}

Rig ReadRig(const Json& character) {
    Json json = Assets::ReadJson(fmt::format("characters/rigs/{}.json", character.at("Rig").get<std::string>()));
    // Attachments mingle with the rig's one by one, whereas an animation replaces its namesake whole.
    for (const auto& [name, animation] : Members(character, "Animations")) {
        // Without erasing, merging would mix both versions: if the rig's animation moved an arm
        // and the character's only the head, both would move. The check is needed because [] would
        // add a null member, and erasing from null throws.
        if (json.contains("Animations"))
            json["Animations"].erase(name);
    }
    // A merge patch joins objects member by member but replaces lists whole, and a null in the
    // character's file removes the rig's member.
    json.merge_patch(character);

    Rig rig;
    ReadSkeleton(rig, json);
    rig.Attachments = ReadSkin(rig, json.at("Attachments"));
    for (const auto& [name, skin] : Members(json, "Skins"))
        rig.Skins[name] = ReadSkin(rig, skin);
    for (const auto& [name, animation] : Members(json, "Animations"))
        rig.Animations[name] = ReadAnimation(rig, animation);
    if (json.contains("Breath"))
        rig.Breath = ReadAnimation(rig, json.at("Breath"));
    if (json.contains("Blink")) {
        const Json& blink = json.at("Blink");
        rig.Blink = {IndexOf(rig.Slots, blink.at("Slot")), blink.at("Attachment"),
                     blink.at("Over").get<std::vector<std::string>>(), blink.at("Every"), blink.at("Duration")};
    }
    return rig;
}

} // namespace

Displacement Rig::Animation::At(std::size_t bone, float seconds) const {
    const auto found = Motion.find(bone);
    // Curves run over a fraction of the cycle: 0.5 s into an animation of 2 s samples them at
    // 0.25. A bone without a movement stays at rest.
    return found == Motion.end() ? Displacement{} : found->second.At(seconds / Duration);
}

std::shared_ptr<const Rig> Rig::Of(const std::string& character) {
    if (const auto found = rigs->find(character); found != rigs->end())
        return found->second;
    const std::string asset = fmt::format("characters/{}.json", character);
    const Json json = Assets::ReadJson(asset);
    try {
        // The right side is evaluated first, so a character that fails to load leaves no empty
        // entry in the cache.
        return (*rigs)[character] = std::make_shared<const Rig>(ReadRig(json));
    } catch (const std::exception& error) {
        throw AssetError(fmt::format("The asset {} is malformed: {}", asset, error.what()));
    }
}

std::optional<std::size_t> Rig::FindSlot(const std::string& name) const {
    const auto found = std::ranges::find(Slots, name, &Slot::Name);
    if (found == Slots.end())
        return std::nullopt;
    return found - Slots.begin();
}

} // namespace Korvel::Engine
