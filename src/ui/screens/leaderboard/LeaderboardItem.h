/*
 * Declares a leaderboard row that keeps its record beside the widgets that show it. Initialize
 * fills both, SetScore changes the score in both, and the scrolling state is kept in a flag for
 * the list's owner to read.
 */
#pragma once

#include <memory>

#include "data/network/LeaderboardItemData.h"
#include "data/player/PlayerInfo.h"
#include "widgets/lists/AutoActiveScrollComponent.h"

namespace Korvel::Engine {
class Image;
class Text;
} // namespace Korvel::Engine

namespace Korvel::Merge {

struct LeaderboardItemDatas;

/// One row of a leaderboard. The player's own follows their profile.
class LeaderboardItem : public BaseUIComponent, public IAutoActive, public ISubscriber<Ref<PlayerProfile>> {
public:
    struct Wiring {
        Ref<Text> Position;
        Ref<Text> Score;
        Ref<Text> NameNormal;
        Ref<Text> NameMe;
        Ref<Image> Avatar;
        Ref<Image> Medal;
        Ref<Image> Background;
        Ref<Image> ScoreBackground;
        // Picks the medal and background sprites. Initialize reads through it without a check, so
        // it must be set.
        std::shared_ptr<const LeaderboardItemDatas> Datas;
    };

    /// Whether the row has been scrolled into view.
    bool AutoActive = false;

    explicit LeaderboardItem(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Initialize(LeaderboardItemData data);
    const LeaderboardItemData& Data() const { return _data; }
    // Has a meaning only once Initialize has stored a record.
    bool IsMe() const;
    void SetScore(int score);

private:
    // LeaderboardTab reads this flag to choose whether the pinned copy of the row shows.
    void OnActiveChanged(bool active) override { AutoActive = active; }
    void OnReceiveMessage(const Ref<PlayerProfile>& profile) override;
    void ShowPlayer(const std::string& name, const std::string& avatar);

    Wiring _wiring;
    LeaderboardItemData _data;
};

} // namespace Korvel::Merge
