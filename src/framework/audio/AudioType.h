#pragma once

namespace Korvel {

/// The game's sound effects. The audio service knows each by its name: `PlayOneShot(EnumName(AudioType::Shop))`.
enum class AudioType {
    Merge = 0,
    BoardFull = 1,
    Produce = 2,
    TileLockAndUnlock = 3,
    OrderFilled = 4,
    RewardCollected = 5,
    QuestReceived = 6,
    ButtonTap = 7,
    GO = 8,
    HitHud = 9,
    CurrencyCollect = 10,
    LevelUp = 11,
    Shop = 12,
    IceBreak = 13,
    ObstacleDisappear = 14,
    CooldownFinished = 15,
    MapQuestShow = 16,
    MapCommand = 17,
    MapCompleted = 18,
    Cheer = 19,
    CatMeow = 20,
    SpeechBubble = 21,
    Bubble = 22,
    Unlocked = 23,
    Splitter = 24,
    ItemBooster = 27,
};

} // namespace Korvel
