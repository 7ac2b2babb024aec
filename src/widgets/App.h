#pragma once

#include <any>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/Viewport.h"
#include "widgets/BaseGameManager.h"

namespace Korvel::Merge {

class SkipButton;
class UIButton;

/// The size for which the interface is laid out.
struct CanvasScaler {
    Vector2 ReferenceResolution = CanvasSize;
};

/// Hands out the main parts of the game scene, and holds the input lock. With no App in the scene the parts are null.
class App : public BaseComponent {
public:
    struct Wiring {
        Ref<Node> Canvas;
        CanvasScaler Scaler;
        Ref<Merge::SkipButton> SkipButton;
        Ref<UIButton> PlayButton;
        Ref<BaseGameManager> Manager;
    };

    explicit App(Wiring wiring) : _wiring(std::move(wiring)) {}
    /// For the scene to fill in the parts that it builds after the locator.
    Wiring& Parts() { return _wiring; }

    static Ref<Node> GetCanvas();
    static std::optional<CanvasScaler> GetCanvasScaler();
    static Ref<SkipButton> GetSkipButton();
    static Ref<UIButton> GetPlayButton();
    static Ref<BaseGameManager> GetManager();

    /// The parts that higher layers build, such as the game mode or the map manager, which this layer cannot name.
    /// Each is installed by its owner and found by its type; with no App in the scene, nothing is kept.
    template <class Part>
    static void Install(Ref<Part> part) {
        InstallPart(&PartKey<Part>, std::move(part));
    }
    template <class Part>
    static Ref<Part> Get() {
        const std::any* part = FindPart(&PartKey<Part>);
        return part ? std::any_cast<Ref<Part>>(*part) : Ref<Part>();
    }
    /// Width over height, or 0.
    static float GetReferenceAspect();
    /// The size of a cell of the board. Throws without a game manager.
    static Vector2 ReferenceSize();

    /// Input is off while any key is held. A key is held once however often it is taken, and outlasts its scene.
    static void DisabledEventSystem(const std::string& key);
    static void EnabledEventSystem(const std::string& key);

private:
    /// One address for each type of part, which needs no complete type as typeid would.
    template <class Part>
    static constexpr char PartKey = 0;

    static void InstallPart(const void* key, std::any part);
    static const std::any* FindPart(const void* key);
    void OnCreated() override;

    Wiring _wiring;
    std::unordered_map<const void*, std::any> _parts;
};

} // namespace Korvel::Merge
