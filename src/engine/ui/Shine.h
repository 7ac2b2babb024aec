#pragma once

#include "engine/ui/Graphic.h"

namespace Korvel::Engine {

class Image;

/// A glint that sweeps again and again across the image on its node, to which it is added after the image.
class Shine : public Graphic {
public:
    /// In seconds.
    struct Timing {
        float InitialDelay = 0;
        float Duration = 0.9f;
        float LoopDelay = 1.5f;
    };

    void Play() { Play(Timing{}); }
    void Play(const Timing& timing);
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

    void Draw(Painter& painter, const DrawState& state) override;

private:
    void OnCreated() override;
    void OnUpdate() override;
    bool IsSweeping() const { return _isPlaying && _time > 0 && _time < _timing.Duration; }

    Ref<Image> _image;
    Timing _timing;
    /// Since the sweep began; negative while it is awaited.
    float _time = 0;
    bool _isPlaying = false;
};

} // namespace Korvel::Engine
