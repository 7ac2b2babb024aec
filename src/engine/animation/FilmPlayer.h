#pragma once

#include "engine/animation/Film.h"
#include "engine/scene/Node.h"

namespace Korvel::Engine {

class AudioSource;

/// Shows a film on a screen node, in unscaled time. The screen is dark before and after it.
class FilmPlayer : public Component {
public:
    struct Wiring {
        std::string Film;
        Ref<Node> Screen;
    };

    /// The film has been read and its art is on the way.
    Event<> Prepared;
    /// The film has run to its end, and no longer counts as playing. Stop does not raise it.
    Event<> Ended;

    explicit FilmPlayer(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// The source that plays the film's sound. Without one the film is silent.
    void SetAudioSource(Ref<AudioSource> source) { _audioSource = std::move(source); }

    /// Play does this itself if need be. Throws AssetError.
    void Prepare();
    bool IsPrepared() const { return static_cast<bool>(_curtain); }

    /// From the beginning, unless it is playing.
    void Play();
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

private:
    void OnDisabled() override { Stop(); }
    void OnUpdate() override;
    void ShowFrame();

    Wiring _wiring;
    Ref<AudioSource> _audioSource;
    Film _film;
    /// A node for each shot, with a child for each layer.
    std::vector<Ref<Node>> _shots;
    Ref<Node> _curtain;
    float _time = 0;
    bool _isPlaying = false;
};

} // namespace Korvel::Engine
