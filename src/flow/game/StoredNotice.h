#pragma once

#include <string>

#include "widgets/queue/QueueCommand.h"

namespace Korvel::Merge {

class DialoguePopup;

/// A step of the popup queue that tells the player something once. What is to be told waits under a key of the
/// preferences, and only the player's OK takes the key away, so that a start cut short before the tap tells again.
class StoredNotice : public QueueCommand {
protected:
    explicit StoredNotice(const char* key) : _key(key) {}

    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;

private:
    void OnBegin() override;
    void OnDestructed() override;
    void Dialog_Ok();

    const char* _key;
    Ref<DialoguePopup> _dialog;
};

} // namespace Korvel::Merge
