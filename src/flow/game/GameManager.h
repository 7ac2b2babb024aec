#pragma once

#include "widgets/BaseGameManager.h"

namespace Korvel {
class IAdvertisementManager;
class IAlertService;
class IAudioService;
class INotificationService;
class IVibrationService;
} // namespace Korvel

namespace Korvel::Merge {

class CustomerTaskManager;
class DialogueManager;
class EventManager;
class GameMenu;
class GameMode;
class HomeMenu;
class ICollectableService;
class IntroManager;
class LevelManager;
class LoadingSplash;
class LocalNotificationSender;
class MainMenu;
class MapComponent;
class MapManager;
class MapsMenu;
class NewMapPopup;
class OfferManager;
class TutorialManager;

/// The root of the game scene. It installs the scene's services, brings the game up behind the splash, and then moves
/// the player between the home screen, the board and the map.
class GameManager : public BaseGameManager {
public:
    struct Wiring {
        Ref<Merge::GameMode> Mode;
        Ref<CustomerTaskManager> TaskManager;
        Ref<Merge::MapManager> MapManager;
        Ref<Merge::LevelManager> LevelManager;
        Ref<Merge::TutorialManager> TutorialManager;
        Ref<Merge::EventManager> EventManager;
        Ref<Merge::OfferManager> OfferManager;
        Ref<Merge::DialogueManager> DialogueManager;
        Ref<Merge::IntroManager> IntroManager;
        Ref<Merge::MainMenu> MainMenu;
        Ref<Merge::HomeMenu> HomeMenu;
        Ref<Merge::GameMenu> GameMenu;
        Ref<Merge::MapsMenu> MapsMenu;
        /// The menus and counters that give way while the shop covers the screen.
        std::vector<Ref<Node>> BehindShop;
        Ref<LoadingSplash> Splash;

        Ref<IAudioService> AudioManager;
        Ref<IVibrationService> VibrationManager;
        Ref<INotificationService> NotificationManager;
        Ref<IAlertService> Alert;
        Ref<ICollectableService> CollectableManager;
        Ref<IAdvertisementManager> Advert;
        Ref<LocalNotificationSender> NotificationSender;
    };

    /// What the scene's other components need before they can be made: a data service and the catalogues. A scene that
    /// was started without the loading scene gets the shipped tables.
    static void PrepareScene();
    /// Fills the counters of the top bar, after giving a new player the starting amounts.
    static void PrepareCollector();

    explicit GameManager(Wiring wiring) : _wiring(std::move(wiring)) {}

    Ref<Merge::GameMode> GameMode() const { return _gameMode; }
    Ref<Merge::MapManager> MapManager() const { return _wiring.MapManager; }
    Ref<Merge::LevelManager> LevelManager() const { return _wiring.LevelManager; }
    Ref<CustomerTaskManager> TaskManager() const { return _wiring.TaskManager; }
    Ref<Merge::HomeMenu> HomeMenu() const { return _wiring.HomeMenu; }
    Vector2 CellSize() const override;

    /// Opens the board.
    void Begin();
    void ChangeMapVisibility(bool visible);
    void ChangeMapMenuVisibility(bool visible);
    /// A page of the main menu, counted from 1.
    Node& GetMenu(int order) const;

private:
    static constexpr char LockKey[] = "GameManager";

    // Starting up: GameManager.cpp.
    void OnCreated() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine StartUp();
    Routine LoadBoardAhead();
    void OnSettingsChanged();
    void Init();

    // Moving between the screens: GameFlow.cpp.
    void SwipyMenu_MenuChanged(int order);
    void GameMode_ShowCompleted();
    void GameMode_HideStarted();
    void GameMode_HideCompleted();
    void ShopPopup_ShowCompleted() { SetVisibleBehindShop(false); }
    void ShopPopup_HideStarted() { SetVisibleBehindShop(true); }
    void SetVisibleBehindShop(bool visible);

    // From quest to quest and from map to map: MapFlow.cpp.
    static bool IsAnyMapLeft();
    void PrepareMapManager();
    void IntroductionDialogue_Completed();
    void Map_ShowCompleted(MapComponent& map);
    void MapManager_QuestCompleted();
    void NextMapQuest();
    Routine CelebrateMap();
    void MapManager_PresentationCompleted(MapComponent& map);
    void Popup_Unlocked(NewMapPopup& popup);

    Wiring _wiring;
    /// Null until the board is built.
    Ref<Merge::GameMode> _gameMode;
    std::optional<int> _currentMenuOrder;
};

} // namespace Korvel::Merge
