#pragma once

#include <optional>
#include <string>

#include "engine/render/Viewport.h"
#include "widgets/BaseGameManager.h"

namespace Korvel::Merge {

class EarnedItemsComponent;
class SkipButton;
class TutorialManager;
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
        Ref<EarnedItemsComponent> EarnedItems;
        Ref<Merge::TutorialManager> TutorialManager;
    };

    explicit App(Wiring wiring) : _wiring(std::move(wiring)) {}
    /// For the scene to fill in the parts that it builds after the locator.
    Wiring& Parts() { return _wiring; }

    static Ref<Node> GetCanvas();
    static std::optional<CanvasScaler> GetCanvasScaler();
    static Ref<SkipButton> GetSkipButton();
    static Ref<UIButton> GetPlayButton();
    static Ref<EarnedItemsComponent> GetEarnedItems();
    static Ref<TutorialManager> GetTutorialManager();
    static Ref<BaseGameManager> GetManager();
    static Ref<GameMode> GetGameMode();
    static Ref<MapManager> GetMapManager();
    static Ref<CustomerTaskManager> GetTaskManager();
    /// Width over height, or 0.
    static float GetReferenceAspect();
    /// The size of a cell of the board. Throws without a game manager.
    static Vector2 ReferenceSize();

    /// Input is off while any key is held. A key is held once however often it is taken, and outlasts its scene.
    static void DisabledEventSystem(const std::string& key);
    static void EnabledEventSystem(const std::string& key);

private:
    void OnCreated() override;

    Wiring _wiring;
};

} // namespace Korvel::Merge
