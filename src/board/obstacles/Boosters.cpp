/*
 * Acts on covered board items in two ways. DisabledItemObstacleBooster answers a merge by running
 * the base booster on the four cells next to it. LevelItemObstacleBooster collects the level
 * covers when it is built; once the screen is shown it sends a star to those whose level the
 * player has reached, and a cover is removed when its star lands. If covers are due, input is
 * disabled from the start of showing until the last star is down.
 */
#include "board/obstacles/Boosters.h"

#include <algorithm>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/mode/GameMode.h"
#include "data/counters/StatisticsData.h"
#include "data/player/PlayerData.h"
#include "data/rewards/CounterRewards.h"
#include "data/rewards/IRewardFlight.h"
#include "framework/core/Debugger.h"
#include "widgets/App.h"

namespace Korvel::Merge {

namespace {

constexpr const char* LevelInputKey = "LevelItemObstacleBooster";
constexpr float SecondsBetweenStars = 0.1f;

// The bound is inclusive: a cover of level 5 is due at player level 5.
bool HasReached(int level) {
    return level <= PlayerData::Statistics().Level.Value();
}

} // namespace

GameMode& Booster::Mode() const {
    return _mode;
}

void NullObstacleBooster::Execute(Ref<Item>) {
    Debugger::LogError("Booster is not found.");
}

DisabledItemObstacleBooster::DisabledItemObstacleBooster(Ref<GameMode> mode) : BoardItemBooster(mode) {
    mode->Matched.Subscribe(this, &DisabledItemObstacleBooster::GameMode_Matched);
}

void DisabledItemObstacleBooster::Execute(Ref<Item> item) {
    if (item)
        FreeAround(item->GetCoord());
}

void DisabledItemObstacleBooster::GameMode_Matched(GameMode&, const GameModeMatchedEventArgs& args) {
    FreeAround(args.Cell);
}

void DisabledItemObstacleBooster::FreeAround(Coord coord) {
    const Board& board = Mode().GetBoard();
    for (const Coord step : {Coord::Left, Coord::Right, Coord::Down, Coord::Up}) {
        // The base Execute is named outright, because this class's own would call FreeAround again
        // and spread from neighbour to neighbour. Cells off the grid are skipped.
        if (board.GetGrid().IsValid(coord + step))
            BoardItemBooster::Execute(board.GetItem(coord + step));
    }
}

LevelItemObstacleBooster::LevelItemObstacleBooster(Ref<GameMode> mode) : BoardItemBooster(mode) {
    mode->Transition().ShowStarted.Subscribe(this, &LevelItemObstacleBooster::Transition_ShowStarted);
    mode->Transition().ShowCompleted.Subscribe(this, [this] { Execute(); });
    for (const Ref<Item>& item : mode->GetBoard().GetItems()) {
        if (const Ref<LevelItemObstacle> cover = GetObstacle(item))
            _obstacles[cover->Level()].push_back(cover);
    }
}

bool LevelItemObstacleBooster::IsAvailable() const {
    return std::ranges::any_of(_obstacles.Keys(), HasReached);
}

void LevelItemObstacleBooster::Transition_ShowStarted() {
    // Locked only when a cover is due, since otherwise Execute returns before it can unlock.
    if (IsAvailable())
        App::DisabledEventSystem(LevelInputKey);
}

void LevelItemObstacleBooster::Execute(Ref<Item>) {
    if (!IsAvailable())
        return;
    std::vector<Ref<LevelItemObstacle>> covers;
    for (const int level : _obstacles.Keys()) {
        if (!HasReached(level))
            continue;
        for (const Ref<LevelItemObstacle>& cover : _obstacles.At(level)) {
            if (cover)
                covers.push_back(cover);
        }
        // Dropped so that the next showing does not send stars to the same covers again.
        _obstacles.Remove(level);
    }

    // Added rather than assigned, as stars of an earlier call may still be in flight.
    _obstacleCount += static_cast<int>(covers.size());
    // If the covers that were due are all null, no star will land to unlock input, so it is done
    // here.
    if (_obstacleCount == 0)
        App::EnabledEventSystem(LevelInputKey);

    const XPReward star;
    const Ref<Node> experienceBar = star.End();
    // Three covers get delays of 0, 0.1 and 0.2 seconds, so the stars leave one after another.
    float delay = 0;
    for (const Ref<LevelItemObstacle>& cover : covers) {
        cover->Shake();
        RewardFlight::Current().Fly({.Start = experienceBar ? experienceBar->Position() : Vector2(),
                                     .End = cover->GetNode().Position(),
                                     .Icon = star.GetIcon(),
                                     .Delays = {delay},
                                     .Landed = WhileAlive(this, [this, cover] { Star_Landed(cover); })});
        delay += SecondsBetweenStars;
    }
}

void LevelItemObstacleBooster::Star_Landed(Ref<LevelItemObstacle> cover) {
    if (cover)
        cover->Remove();
    // Counted down even when the cover is already gone, or input would stay disabled.
    if (--_obstacleCount == 0)
        App::EnabledEventSystem(LevelInputKey);
}

} // namespace Korvel::Merge
