#pragma once

#include <chrono>
#include <cstdint>

#include <SDL.h>

namespace Korvel {

template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Reading a pixel back waits for the renderer, which would otherwise finish one frame during the next.
inline void WaitForRenderer(SDL_Renderer& renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

} // namespace Korvel
