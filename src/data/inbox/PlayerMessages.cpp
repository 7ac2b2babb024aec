#include "data/inbox/PlayerMessages.h"

#include "data/network/NetworkManager.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/ISerializer.h"

namespace Korvel::Merge {

void PlayerMessages::Initialize(std::string_view json) {
    const std::shared_ptr<MessageList> parsed = CacheSystem::Serializer().Deserialize<MessageList>(json);
    for (const auto& message : _datas)
        message->Changed.Unsubscribe(this);
    _datas = parsed ? *parsed : MessageList();
    std::erase(_datas, nullptr);
    for (const auto& message : _datas)
        message->Changed.Subscribe(this, &PlayerMessages::Message_Changed);
}

void PlayerMessages::Update(std::function<void(bool)> callback) {
    if (!callback)
        callback = [](bool) {};
    if (!NetworkManager::IsConnected())
        return callback(true);
    NetworkManager::Current()->GetMessages(WhileAlive(this, [this, callback](const auto& response) {
        if (!response.HasErrors()) {
            Initialize(response.Result);
            Publish({_datas});
        }
        callback(!response.HasErrors());
    }));
}

int PlayerMessages::NonInteractionCount() const {
    const auto waits = [](const auto& message) { return !message->IsSettled(); };
    return static_cast<int>(std::ranges::count_if(_datas, waits));
}

} // namespace Korvel::Merge
