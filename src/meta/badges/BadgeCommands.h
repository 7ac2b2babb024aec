#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "data/counters/IntValueSubscriber.h"
#include "data/inbox/PlayerMessages.h"
#include "data/player/EarnedItemsPlayerData.h"
#include "data/player/MapPlayerData.h"
#include "data/player/PlayerInfo.h"
#include "data/shop/PlayerStore.h"

namespace Korvel::Merge {

/// A condition under which a badge shows. It listens to the records that it depends on.
class BadgeCommand : public Object {
public:
    Event<BadgeCommand&> Executed;

    /// As last evaluated.
    bool Visibility() const { return _visibility; }
    void Execute(bool announce);

    /// Each of these does nothing a second time.
    void Listen();
    void Destruct();

protected:
    virtual void OnExecuted() { Executed.Raise(*this); }
    virtual bool Predicate() const = 0;
    virtual std::vector<ISubscription*> Sources() const = 0;

private:
    bool _visibility = false;
    bool _isListening = false;
};

/// Derive from one of these for each message on which the command is to be evaluated again.
template <class Message>
class ExecutesOn : public virtual BadgeCommand, public ISubscriber<Message> {
    void OnReceiveMessage(const Message&) override { Execute(true); }
};

/// A daily special is left to take.
class DailySpecialsBadgeCommand : public ExecutesOn<PlayerStoreSubscriberMessage> {
    bool Predicate() const override;
    std::vector<ISubscription*> Sources() const override;
};

/// An earned item waits to be put on the board.
class EarnedItemsBadgeCommand : public ExecutesOn<EarnedItemData> {
    bool Predicate() const override;
    std::vector<ISubscription*> Sources() const override;
};

/// A message is unread or unclaimed.
class InboxBadgeCommand : public ExecutesOn<InboxSubscriberData> {
    bool Predicate() const override;
    std::vector<ISubscription*> Sources() const override;
};

/// An open quest can be paid.
class MapQuestBadgeCommand : public ExecutesOn<MoneySubscriberMessage>,
                             public ExecutesOn<MapSubscriberMessage>,
                             public ExecutesOn<ToolSubscriberMessage> {
    bool Predicate() const override;
    std::vector<ISubscription*> Sources() const override;
};

/// The player could have a profile, and has none yet.
class ProfileBadgeCommand : public ExecutesOn<Ref<PlayerProfile>>, public ExecutesOn<LevelSubscriberMessage> {
    bool Predicate() const override;
    std::vector<ISubscription*> Sources() const override;
};

/// Keeps the one command of each class, which all badges share.
class BadgeCommandFactory {
public:
    /// The command is listening when it is handed out.
    template <class Command>
    static Ref<BadgeCommand> Get() {
        std::unique_ptr<BadgeCommand>& command = Slot(typeid(Command));
        if (!command)
            command = std::make_unique<Command>();
        command->Listen();
        return command.get();
    }

private:
    static std::unique_ptr<BadgeCommand>& Slot(std::type_index type);
};

} // namespace Korvel::Merge
