#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "framework/core/BaseUIComponent.h"
#include "framework/services/AlertService.h"

namespace Korvel::Engine {
class Image;
class Text;
} // namespace Korvel::Engine

namespace Korvel::UI {

/// The icons of the toast, and how long it stays.
struct AlertModel {
    Sprite WarningSprite;
    Sprite ErrorSprite;
    Sprite InfoSprite;
    Sprite SuccessSprite;
    /// With 0 it stays until it is clicked.
    float StandbyTime = 5;
};

/// The toast itself. An AnchoredPositionTweener on its node slides it in and out.
class AlertView : public BaseUIComponent {
public:
    Event<> Click;

    AlertView(Ref<Text> messageText, Ref<Image> iconImage) : _messageText(messageText), _iconImage(iconImage) {}

    const std::string& Message() const;
    void SetMessage(std::string message);
    const Sprite& Icon() const;
    void SetIcon(Sprite icon);
    void OnButtonClick() { Click.Raise(); }

private:
    void OnCreated() override;

    Ref<Text> _messageText;
    Ref<Image> _iconImage;
};

/// The scene's alert service: one toast, which a new message takes over.
class Alert : public BaseUIComponent, public IAlertService {
public:
    Alert(Ref<AlertView> view, AlertModel model) : _view(view), _model(std::move(model)) {}

    bool IsShow() const { return _isShow; }
    void Show(const std::string& message, const std::string& sprite) override;
    void Show(const std::string& message, AlertType type) override;

protected:
    void OnCreated() override;
    virtual void OnShow(const std::string& message, const Sprite& sprite);
    virtual void OnHide();
    virtual void SetAnchoredPosition(bool isShow);

private:
    Routine HideAfterStandby();

    Ref<AlertView> _view;
    AlertModel _model;
    RoutineHandle _closeTimer;
    bool _isShow = false;
};

} // namespace Korvel::UI
