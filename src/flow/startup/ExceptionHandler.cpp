#include "flow/startup/ExceptionHandler.h"

#include "data/network/INetwork.h"
#include "data/network/NetworkManager.h"
#include "engine/core/LogHook.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "framework/core/Debugger.h"
#include "framework/json/JsonValue.h"
#include "widgets/popups/DialoguePopup.h"
#include "widgets/popups/PopupService.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

void ExceptionHandler::OnCreated() {
    Scene::Current().KeepAcrossLoads(GetNode());
    Log::Received().Subscribe(this, &ExceptionHandler::Log_Received);
}

void ExceptionHandler::Log_Received(const LogEntry& entry) {
    if (entry.Type != LogType::Exception)
        return;
    if (entry.Message.find("Disk full") != std::string::npos) {
        ShowUnsaved({Localization::GetDiskFullTitle(), Localization::GetDiskFullDescription()});
    } else if (entry.Message.find("Read-only") != std::string::npos ||
               entry.Message.find(Preferences::Unreplaceable) != std::string::npos) {
        ShowUnsaved({Localization::GetReadOnlyTitle(), Localization::GetReadOnlyDescription()});
    } else if (const Ref<INetwork> network = NetworkManager::Current()) {
        network->WriteServerData("client_exceptions", {{"Condition", entry.Message}, {"StackTrace", entry.StackTrace}},
                                 [](const NetworkResponse&) { Debugger::LogError("FunctionName : ExceptionHandler"); });
    }
}

void ExceptionHandler::OnUpdate() {
    // A scene that is loaded takes the dialog with it, and a failure of the start, which the store's own failure has
    // caused, writes its texts over it. Either way the reason is shown again, since nothing more would be kept.
    if (_unsaved && PopupService::GetPopup<DialoguePopup>() &&
        (!_unsavedPopup || _unsavedPopup->Title() != _unsaved->Title))
        ShowUnsaved(*_unsaved);
}

void ExceptionHandler::ShowUnsaved(Texts texts) {
    _unsaved = texts;
    if (!PopupService::GetPopup<DialoguePopup>())
        return;
    _unsavedPopup = PopupService::GetDialoguePopup(std::move(texts.Title), std::move(texts.Description));
    _unsavedPopup->Initialize(ExpressionType::Shocked, Localization::GetOK(), Application::Quit);
    _unsavedPopup->Show();
}

} // namespace Korvel::Merge
