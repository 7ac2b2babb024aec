#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Movement.h"
#include "engine/render/Sprite.h"

namespace Korvel::Engine {

/// What a layered character is made of: its own file laid over the rig that it names, as docs/characters.md describes.
/// Places are measured from the figure's top left corner with y up. Bones and slots are referred to by index.
struct Rig {
    struct Bone {
        std::string Name;
        std::optional<std::size_t> Parent;
        Vector2 Pivot;
    };

    struct Slot {
        std::string Name;
        std::size_t Bone;
        Rect Area;
        std::string Default;
    };

    struct Animation {
        float Duration = 1;
        /// The attachments that it chooses, by slot.
        std::map<std::size_t, std::string> Show;
        /// By bone.
        std::map<std::size_t, Movement> Motion;

        Displacement At(std::size_t bone, float seconds) const;
    };

    struct Blinking {
        std::size_t Slot;
        std::string Attachment;
        std::vector<std::string> Over;
        float Every;
        float Duration;
    };

    /// Sprites by slot and attachment name.
    using Skin = std::map<std::pair<std::size_t, std::string>, Sprite>;

    Vector2 Size;
    std::vector<Bone> Bones;
    std::vector<Slot> Slots;
    Skin Attachments;
    std::map<std::string, Skin> Skins;
    std::map<std::string, Animation> Animations;
    Animation Breath;
    std::optional<Blinking> Blink;

    /// Reads characters/<character>.json the first time that it is asked for. Throws AssetError.
    static std::shared_ptr<const Rig> Of(const std::string& character);

    std::optional<std::size_t> FindSlot(const std::string& name) const;
};

} // namespace Korvel::Engine
