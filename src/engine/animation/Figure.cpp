/*
 * Plays, blends and draws a layered character whose rig is shared and never changed here. Play and
 * Queue fill the track, and BeginFirstEntry makes its front entry current and freezes the old pose
 * to blend from. OnUpdate moves the breath, the blink, the blend and the cycle on, less often once
 * the figure has settled. Draw only reads that state: it works out a transform for each bone,
 * parents first, and then draws the sprite that SpriteIn finds for each slot.
 */
#include "engine/animation/Figure.h"

#include <fmt/format.h>

#include "engine/core/Frame.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"

namespace Korvel::Engine {

namespace {

constexpr float BlendDuration = 0.15f;
/// The steps a second of a figure that only breathes, blinks or loops.
constexpr float SettledRate = 10;

} // namespace

// The rig must be loaded first, since the previous pose gets one entry for each of its bones and
// is never resized.
Figure::Figure(const std::string& character, std::string startingAnimation)
    : _rig(Rig::Of(character)), _startingAnimation(std::move(startingAnimation)), _previousPose(_rig->Bones.size()) {
    // People who stand side by side should not breathe and blink in step.
    _breathTime = Random::Cosmetic().Range(0.0f, _rig->Breath.Duration);
    if (_rig->Blink)
        _untilBlink = Random::Cosmetic().Range(0.2f, 1.0f) * _rig->Blink->Every;

    SetSlotsToSetupPose();
    // Play throws for an unknown name, so a character without the starting animation simply rests
    // in its setup pose.
    if (FindAnimation(_startingAnimation))
        Play(_startingAnimation);
}

const Rig::Animation* Figure::FindAnimation(const std::string& name) const {
    const auto found = _rig->Animations.find(name);
    return found == _rig->Animations.end() ? nullptr : &found->second;
}

std::shared_ptr<Figure::TrackEntry> Figure::Play(const std::string& name, bool loop) {
    // MakeEntry throws before the assignment, so an unknown name leaves the current track as it
    // was.
    _track = {MakeEntry(name, loop)};
    BeginFirstEntry();
    return _track.back();
}

std::shared_ptr<Figure::TrackEntry> Figure::Queue(const std::string& name, bool loop) {
    return _track.empty() ? Play(name, loop) : _track.emplace_back(MakeEntry(name, loop));
}

void Figure::SetSkin(const std::string& name) {
    // The pointer leads into the rig's own map, which _rig keeps alive.
    _skin = HasSkin(name) ? &_rig->Skins.at(name) : nullptr;
}

void Figure::SetSlotsToSetupPose() {
    _attachments.clear();
    for (const Rig::Slot& slot : _rig->Slots)
        _attachments.push_back(slot.Default);
    // What the playing animation shows goes back on top of the defaults.
    if (_animation)
        ShowAttachments();
}

void Figure::SetAttachment(const std::string& slot, std::string attachment) {
    _attachments[RequireSlot(slot)] = std::move(attachment);
}

void Figure::Draw(Painter& painter, const DrawState& state) {
    const Vector2 size = _rig->Size;
    // The tighter side decides: a figure of 200 by 400 in bounds of 100 by 100 gets min(0.5, 0.25)
    // = 0.25, and its top is then 100 above the bottom edge.
    const float fit = std::min(state.Bounds.Width() / size.X, state.Bounds.Height() / size.Y);
    const Vector2 topLeft{state.Bounds.Center().X - size.X * fit / 2, state.Bounds.Min.Y + size.Y * fit};
    const Affine figureToCanvas = state.ToCanvas * Affine::From(topLeft, 0, {fit, fit});

    std::vector<Affine> bones;
    for (const Rig::Bone& bone : _rig->Bones) {
        // The number of bones done so far is the index of the current one.
        const Displacement pose = AnimatedPose(bones.size()) + _rig->Breath.At(bones.size(), _breathTime);
        // Read from right to left: the pivot goes to the origin, the bone turns and scales there,
        // and then it returns to the pivot plus the offset.
        const Affine aboutPivot =
            Affine::From(bone.Pivot + pose.Offset, pose.Rotation, pose.Scale) * Affine{.Origin = -bone.Pivot};
        // A parent always has a lower index than its child, because the rig's reader looks for it
        // only among the bones already read.
        bones.push_back((bone.Parent ? bones[*bone.Parent] : figureToCanvas) * aboutPivot);
    }

    for (std::size_t index = 0; index < _rig->Slots.size(); ++index) {
        const Rig::Slot& slot = _rig->Slots[index];
        const Sprite sprite = SpriteIn(index);
        DrawState own = state;
        own.ToCanvas = bones[slot.Bone];
        if (!sprite || !Painter::IsVisible(own, slot.Area))
            continue;
        // The resolution follows the figure and not the bone, so that moving never rasterises anything again.
        const Texture& texture = painter.TextureOf(state, sprite, slot.Area.Size() * fit);
        painter.DrawQuad(own, &texture, slot.Area, Painter::WholeTexture, Tint());
    }
}

void Figure::OnUpdate() {
    // A breath or a looping animation moves the figure by a pixel or two a second, which a few steps a second show as
    // well as every frame; a blink is kept to the frame, and shown with the next ambient picture. A turn from one
    // animation to another goes on at the frame rate.
    const bool wasClosed = _untilBlink < 0;
    if (_rig->Blink)
        AdvanceBlink(Time::Delta());
    const bool hasBlinked = wasClosed != (_untilBlink < 0);
    // An entry with another behind it is not settled even if it loops, so the change comes on the
    // right frame.
    const bool isSettled = _blend >= 1 && (_track.empty() || (_track.size() == 1 && _track.front()->Loop));
    _unshownTime += Time::Delta();
    // The margin absorbs rounding: six frames of 1/60 s may add up to slightly less than 0.1 s and
    // would otherwise wait for a seventh.
    if (isSettled && _unshownTime + 1e-4f < 1 / SettledRate) {
        if (hasBlinked) {
            const Frame::AmbientMotion ambient;
            RequestRedraw();
        }
        return;
    }
    // All the time saved up is spent at once, so fewer steps do not slow the figure down.
    const float seconds = std::exchange(_unshownTime, 0.0f);
    _breathTime = std::fmod(_breathTime + seconds, _rig->Breath.Duration);
    _blend = Clamp01(_blend + seconds / BlendDuration);
    if (_animation)
        AdvanceTrack(seconds);
    // Declared outside the condition so that it lives until the redraw has been requested.
    std::optional<Frame::AmbientMotion> ambient;
    if (isSettled)
        ambient.emplace(SettledRate);
    RequestRedraw();
}

// Needs a current animation, and with it a track that is not empty. A waiting entry takes over at
// the end of a cycle, even from a looping one, and starts at 0. Otherwise, with a duration of 2, a
// time of 2.1 becomes 0.1 in a loop and 2 without one.
void Figure::AdvanceTrack(float seconds) {
    _cycleTime += seconds;
    if (_cycleTime < _animation->Duration)
        return;
    if (_track.size() > 1) {
        _track.pop_front();
        BeginFirstEntry();
    } else {
        _cycleTime = _track.front()->Loop ? std::fmod(_cycleTime, _animation->Duration) : _animation->Duration;
    }
}

void Figure::AdvanceBlink(float seconds) {
    _untilBlink -= seconds;
    // The count runs on below zero while the eyes are closed. With Every at 4 and Duration at 0.2
    // they close at 0, open past -0.2, and the next wait is between 2.8 and 5.2 seconds.
    if (_untilBlink < -_rig->Blink->Duration)
        _untilBlink = Random::Cosmetic().Range(0.7f, 1.3f) * _rig->Blink->Every;
}

void Figure::BeginFirstEntry() {
    if (_animation) {
        // This has to come before the animation, the time and the blend change, as AnimatedPose
        // reads them all. In the middle of a blend it stores the mixed pose, so nothing jumps.
        for (std::size_t bone = 0; bone < _previousPose.size(); ++bone)
            _previousPose[bone] = AnimatedPose(bone);
        _blend = 0;
        // The old animation's slots return to their defaults before the new one shows its own,
        // which also drops a SetAttachment choice in those slots.
        for (const auto& [slot, attachment] : _animation->Show)
            _attachments[slot] = _rig->Slots[slot].Default;
    }
    _animation = FindAnimation(_track.front()->Name);
    _cycleTime = 0;
    ShowAttachments();
}

void Figure::ShowAttachments() {
    for (const auto& [slot, attachment] : _animation->Show)
        _attachments[slot] = attachment;
}

std::shared_ptr<Figure::TrackEntry> Figure::MakeEntry(const std::string& name, bool loop) const {
    if (!FindAnimation(name))
        throw std::invalid_argument(fmt::format("The character has no animation \"{}\"", name));
    // The caller shares this entry, and OnUpdate reads Loop from it each time, so changing it
    // affects an animation that is already playing.
    return std::make_shared<TrackEntry>(TrackEntry{name, loop});
}

std::size_t Figure::RequireSlot(const std::string& name) const {
    if (const auto slot = _rig->FindSlot(name))
        return *slot;
    throw std::invalid_argument(fmt::format("The character has no slot \"{}\"", name));
}

Sprite Figure::SpriteIn(std::size_t slot) const {
    const auto& blink = _rig->Blink;
    // Without a blink in the rig the countdown stays at 0, so the first test keeps the empty
    // optional from being read. Only the attachments listed in Over are replaced.
    const bool isBlinking =
        _untilBlink < 0 && blink->Slot == slot && std::ranges::count(blink->Over, _attachments[slot]) > 0;
    const std::pair key{slot, isBlinking ? blink->Attachment : _attachments[slot]};
    // The skin comes first, and the rig's own attachments fill in whatever it lacks.
    for (const Rig::Skin* skin : {_skin, &_rig->Attachments}) {
        if (skin && skin->contains(key))
            return skin->at(key);
    }
    return {};
}

Displacement Figure::AnimatedPose(std::size_t bone) const {
    return _animation ? Lerp(_previousPose[bone], _animation->At(bone, _cycleTime), _blend) : Displacement{};
}

} // namespace Korvel::Engine
