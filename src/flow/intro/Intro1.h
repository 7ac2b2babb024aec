#pragma once

#include "engine/animation/FilmPlayer.h"
#include "widgets/Skippable.h"
#include "widgets/tweeners/Tweeners.h"

namespace Korvel::Merge {

/// The opening film, and a line of text after it.
class Intro1 : public Skippable {
public:
    struct Wiring {
        Ref<FilmPlayer> VideoPlayer;
        /// The film's screen.
        Ref<Node> Video;
        Ref<Tweener::FadeTweener> TextFadeTweener;
    };

    explicit Intro1(Wiring wiring) : _wiring(wiring) {}

private:
    void OnCreated() override;
    void OnBegin() override { _wiring.VideoPlayer->Play(); }
    void OnEnd(bool skip) override;
    void VideoPlayer_Ended();
    Routine Linger();

    Wiring _wiring;
};

} // namespace Korvel::Merge
