/*
 * Builds a node tree for a film and shows the moment that _time points to. Prepare loads the film
 * and creates the shots, their layers and a black curtain; Play starts the clock, and OnUpdate
 * advances it until the film is over. ShowFrame derives everything visible from _time alone, so
 * starting, running and stopping share one path.
 */
#include "engine/animation/FilmPlayer.h"

#include "engine/animation/Figure.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Korvel::Engine {

namespace {

// A layer that names both a character and a sprite becomes the character.
void AddLayer(Node& shot, const Film::Layer& layer) {
    const bool isCharacter = !layer.Character.empty();
    const Sprite sprite = layer.Sprite;
    const Vector2 naturalSize = isCharacter ? Rig::Of(layer.Character)->Size : sprite.Size();
    const auto node = shot.AddChild("Layer", Placement::Centered(layer.Size == Vector2{} ? naturalSize : layer.Size));
    if (isCharacter) {
        node->Add<Figure>(layer.Character, layer.Animation);
    } else {
        node->Add<Image>(sprite);
        sprite.Preload(node->Size());
    }
}

void Place(Node& node, const Displacement& displacement) {
    node.SetAnchoredPosition(displacement.Offset);
    node.SetRotation(displacement.Rotation);
    node.SetScale(displacement.Scale);
}

void ShowShot(Node& node, const Film::Shot& shot, float progress) {
    Place(node, shot.Camera.At(progress));
    for (int index = 0; const Film::Layer& layer : shot.Layers) {
        // Relies on AddLayer having added exactly one child per layer, in the same order.
        Node& child = node.Child(index++);
        Place(child, layer.Motion.At(progress));
        child.SetAlpha(layer.Alpha.At(progress, 1));
    }
}

} // namespace

void FilmPlayer::Prepare() {
    // The curtain is created last, so a film that fails to load leaves the player unprepared.
    if (IsPrepared())
        return;
    _film = Film::Load(_wiring.Film);
    _wiring.Screen->SetClipsChildren(true);
    _shots.clear();
    for (const Film::Shot& shot : _film.Shots) {
        Node& node = _shots.emplace_back(_wiring.Screen->AddChild("Shot", Placement::Fill()));
        node.SetActive(false);
        for (const Film::Layer& layer : shot.Layers)
            AddLayer(node, layer);
    }
    // Fading a shot itself would let its layers show through one another.
    _curtain = _wiring.Screen->AddChild("Curtain", Placement::Fill());
    _curtain->Add<Image>(Color::Hex(0x000000));
    Prepared.Raise();
}

void FilmPlayer::Play() {
    Prepare();
    // Set only after Prepare, so that an exception there does not leave the player marked as
    // playing.
    if (std::exchange(_isPlaying, true))
        return;
    _time = 0;
    ShowFrame();
    if (_audioSource) {
        _audioSource->SetClip(_film.Sound);
        _audioSource->Play();
    }
}

void FilmPlayer::Stop() {
    if (!std::exchange(_isPlaying, false))
        return;
    if (_audioSource)
        _audioSource->Stop();
    // At the full duration no shot is showing, so ShowFrame hides them all and closes the curtain.
    _time = _film.Duration();
    if (_curtain)
        ShowFrame();
}

void FilmPlayer::OnUpdate() {
    // Neither loading nor a spell with the window minimised should make the viewer miss anything.
    constexpr float LongestFrame = 0.25f;

    if (!_isPlaying)
        return;
    _time += std::min(Time::UnscaledDelta(), LongestFrame);
    if (_time < _film.Duration()) {
        ShowFrame();
    } else {
        // Stopping first lets a handler of Ended call Play again.
        Stop();
        Ended.Raise();
    }
}

void FilmPlayer::ShowFrame() {
    float light = 0;
    float start = 0;
    for (std::size_t index = 0; index < _shots.size(); ++index) {
        const Film::Shot& shot = _film.Shots[index];
        const float end = start + shot.Duration;
        // The end is excluded, so two adjoining shots never show together.
        const bool isShowing = _time >= start && _time < end;
        _shots[index]->SetActive(isShowing);
        if (isShowing) {
            ShowShot(_shots[index], shot, (_time - start) / shot.Duration);
            // The nearer end of the shot counts: with a Fade of 0.5, 0.1 s into a shot of 3 s, the
            // light is 0.2 and the curtain's alpha 0.8.
            light = _film.Fade > 0 ? Clamp01(std::min(_time - start, end - _time) / _film.Fade) : 1;
        }
        start = end;
    }
    _curtain->SetAlpha(1 - light);
}

} // namespace Korvel::Engine
