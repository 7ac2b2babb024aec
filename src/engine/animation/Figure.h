#pragma once

#include <deque>

#include "engine/animation/Rig.h"
#include "engine/ui/Graphic.h"

namespace Korvel::Engine {

/// Draws a layered character as large as fits its node, standing on the bottom edge. It breathes and blinks by itself,
/// and plays one animation at a time with a queue of others behind it.
class Figure : public Graphic {
public:
    /// One playing or waiting animation. One that does not loop stays on its last frame.
    struct TrackEntry {
        std::string Name;
        bool Loop;
    };

    /// Throws AssetError for a character that does not exist. The starting animation loops until another is played.
    explicit Figure(const std::string& character, std::string startingAnimation = "Idle");

    const std::string& StartingAnimation() const { return _startingAnimation; }
    /// Null if the character has none of that name.
    const Rig::Animation* FindAnimation(const std::string& name) const;
    /// Empty if nothing has been played.
    std::string CurrentAnimation() const { return _track.empty() ? std::string() : _track.front()->Name; }

    /// Starts at once and empties the queue. Like Queue, it throws for an animation that the character lacks.
    std::shared_ptr<TrackEntry> Play(const std::string& name, bool loop = true);
    /// Starts when the one before it has finished a cycle.
    std::shared_ptr<TrackEntry> Queue(const std::string& name, bool loop = true);

    bool HasSkin(const std::string& name) const { return _rig->Skins.contains(name); }
    /// Any name but a skin's means the plain look.
    void SetSkin(const std::string& name);
    /// Forgets what SetAttachment chose.
    void SetSlotsToSetupPose();
    /// The empty attachment hides the slot's art. These two throw for a slot that the rig lacks.
    void SetAttachment(const std::string& slot, std::string attachment = {});
    Sprite SpriteIn(const std::string& slot) const { return SpriteIn(RequireSlot(slot)); }

    void Draw(Painter& painter, const DrawState& state) override;

private:
    void OnUpdate() override;
    void AdvanceTrack(float seconds);
    void AdvanceBlink(float seconds);
    void BeginFirstEntry();
    void ShowAttachments();

    std::shared_ptr<TrackEntry> MakeEntry(const std::string& name, bool loop) const;
    std::size_t RequireSlot(const std::string& name) const;
    Sprite SpriteIn(std::size_t slot) const;
    Displacement AnimatedPose(std::size_t bone) const;

    std::shared_ptr<const Rig> _rig;
    std::string _startingAnimation;
    const Rig::Skin* _skin = nullptr;
    /// By slot.
    std::vector<std::string> _attachments;

    /// The playing entry, then the queue.
    std::deque<std::shared_ptr<TrackEntry>> _track;
    const Rig::Animation* _animation = nullptr;
    float _cycleTime = 0;
    /// By bone, where the previous animation left it. The new one takes over as the blend goes from 0 to 1.
    std::vector<Displacement> _previousPose;
    float _blend = 1;

    float _breathTime = 0;
    /// Since the pose last moved on.
    float _unshownTime = 0;
    /// Negative during a blink.
    float _untilBlink = 0;
};

} // namespace Korvel::Engine
