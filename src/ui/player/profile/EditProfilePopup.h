#pragma once

#include <optional>

#include "data/network/NetworkResponse.h"
#include "engine/scene/Templates.h"
#include "widgets/lists/ListView.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Engine {
class Image;
class InputField;
class Text;
} // namespace Korvel::Engine

namespace Korvel::Merge {

class AvatarListItem;
class GridLayoutCellScaler;

/// Lets the player choose a display name and an avatar, and sends them to the backend.
class EditProfilePopup : public BasePopup {
public:
    struct Wiring {
        Ref<UIButton> CloseButton;
        Ref<Image> Avatar;
        Ref<InputField> Name;
        /// Puts the caret into the name.
        Ref<UIButton> NameButton;
        Ref<Text> Warning;
        Ref<UI::ListView> ListView;
        Ref<GridLayoutCellScaler> Scaler;
        Template<AvatarListItem> Prefab;
        Ref<UIButton> SaveButton;
    };

    /// After a save that changed something, with the popup already hidden.
    Event<EditProfilePopup&> Saved;

    explicit EditProfilePopup(Wiring wiring) : BasePopup(wiring.CloseButton), _wiring(std::move(wiring)) {}

    std::string Name() const;

private:
    void OnCreated() override;
    void OnShow() override;
    void ShowNameChances();
    void CreateAvatars();
    bool AcceptsCharacter(char32_t character) const;
    void ListView_SelectedIndexChanged();
    void SaveButton_Click();
    /// The warning that says why the profile cannot be saved as it is.
    std::optional<std::string> Objection() const;
    Routine Save(std::string name, std::string avatar);
    NetworkCallback ExpectAnswer();
    Wait Answered() const;

    Wiring _wiring;
    std::string _selectedAvatar;
    /// Unset while an answer is awaited.
    std::optional<bool> _isAccepted;
    RoutineHandle _saving;
};

} // namespace Korvel::Merge
