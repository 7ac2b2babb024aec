/*
 * Loads the visual catalogues and looks up sprites, colours and short keys in them. A catalogue is
 * either loaded by name and handed to its manager, or the manager is initialized with a theme name
 * and finds its own data. Lookups are static, so a manager has to be initialized again before a
 * test can see another theme. The last test covers how item levels are divided among the sections
 * of the book.
 */
#include "data/catalogues/Catalogue.h"

#include "data/TestTables.h"
#include "data/catalogues/AvatarDatas.h"
#include "data/catalogues/ConsumerVisuals.h"
#include "data/catalogues/CooldownColors.h"
#include "data/catalogues/CurrencyVisuals.h"
#include "data/catalogues/CustomerVisuals.h"
#include "data/catalogues/DialogueVisuals.h"
#include "data/catalogues/EventVisuals.h"
#include "data/catalogues/MapVisuals.h"
#include "data/catalogues/ObstacleVisuals.h"
#include "data/catalogues/PageVisuals.h"
#include "data/catalogues/ShortKeys.h"
#include "data/catalogues/UIDatas.h"

namespace Korvel::Merge {
namespace {

using Catalogues = WithTables;
using testing::ElementsAre;
using testing::Key;

// Existence is checked on the sprite itself, since a catalogue can load well and still name an
// image that is not there.
TEST_F(Catalogues, TheShippedOnesLoadAndTheirIconsExist) {
    const auto currencies = Catalogue::Load<CurrencyVisualDatas>("CurrencyVisualDatas");
    for (const auto& data : currencies->Datas)
        EXPECT_TRUE(data.Sprite.Exists()) << data.Type;
    const auto prices = Catalogue::Load<ConsumerVisualDatas>("ConsumerVisualDatas");
    for (const auto& data : prices->Datas)
        EXPECT_TRUE(data.Icon.Exists()) << data.Type;

    CustomerVisualDataManager::Initialize(Catalogue::Load<CustomerVisualDatas>("CustomerVisualDatas"));
    EXPECT_TRUE(CustomerVisualDataManager::GetData(CustomerNames::Bram).Sprite.Exists());
    DialoguesVisualDataManager::Initialize(Catalogue::Load<DialoguesVisualDatas>("DialoguesVisualDatas"));
    EXPECT_TRUE(DialoguesVisualDataManager::GetSprite(CustomerNames::Veyla, ExpressionType::Idle).Exists());
    MapsVisualDataManager::Initialize(Catalogue::Load<MapsVisualDatas>("MapsVisualDatas"));
    EXPECT_TRUE(MapsVisualDataManager::GetData("Entrance"));
    EventVisualDataManager::Initialize("");
    // The names come from the events table, so an event added there without a visual fails here
    // under its own name.
    for (const std::string& name : Tables->GetEvents().Keys())
        EXPECT_TRUE(EventVisualDataManager::GetData(name)) << name;
}

TEST_F(Catalogues, AThemeReplacesOnlyWhatItLists) {
    // Winter lists its own XP sprite, while Builds still resolves to the ordinary one. Shells is
    // found in neither place, and that throws instead of giving an empty sprite.
    CurrencyVisualDataManager::Initialize("Winter");
    EXPECT_EQ(CurrencyVisualDataManager::GetData("XP").Sprite.Name(), "❄️");
    EXPECT_EQ(CurrencyVisualDataManager::GetData("Builds").Sprite.Name(), "items/Builds-0");
    EXPECT_ANY_THROW(CurrencyVisualDataManager::GetData("Shells"));
    EXPECT_ANY_THROW(CurrencyVisualDataManager::Initialize(""));

    UIDataManager::Initialize("Winter");
    EXPECT_EQ(UIDataManager::Current().Colors.At(ViewColorType::ItemObstacle), Color::Hex(0xbfe6ff));
    // An unknown theme is no error here; the ordinary covers stay in use.
    ObstacleVisualDataManager::Initialize("NoSuchTheme");
    EXPECT_EQ(ObstacleVisualDataManager::GetSprite(0).Name(), "items/cover-crate");
}

TEST_F(Catalogues, AMissHasAFallback) {
    // Orders count from 0, so the top level is Count() - 1. Asking one past it still gives a
    // record, only without a sprite, whereas an unknown chain gives null; callers have to tell the
    // two apart.
    const int levels = ItemVisualDataManager::GetVisualData("Pans")->Count();
    EXPECT_TRUE(ItemVisualDataManager::IsMax({"Pans", levels - 1}));
    EXPECT_FALSE(ItemVisualDataManager::IsMax({"Pans", levels - 2}));
    EXPECT_FALSE(ItemVisualDataManager::GetItemData("Pans", levels)->Sprite);
    EXPECT_FALSE(ItemVisualDataManager::GetItemData("Shells", 0));

    ObstacleVisualDataManager::Initialize("");
    EXPECT_EQ(ObstacleVisualDataManager::GetSprite(-1), ObstacleVisualDataManager::GetSprite(99));
    AvatarDataManager::Initialize(Catalogue::Load<AvatarDatas>("AvatarDatas"));
    EXPECT_EQ(AvatarDataManager::GetAvatar("stranger").Name(), "avatars/0");
    CooldownColorDataManager::Initialize(Catalogue::Load<CooldownColorDatas>("CooldownColorDatas"));
    EXPECT_EQ(CooldownColorDataManager::GetData(-1).Color, (Color{0, 0, 1, 1}));
    // 60 and 61 fall on different sides of a colour step.
    EXPECT_NE(CooldownColorDataManager::GetData(60).Color, CooldownColorDataManager::GetData(61).Color);

    EXPECT_EQ(ShortKeysManager::ToID(ShortKeysManager::ToShort("Rewards")), "Rewards");
    // A key without a short form passes through unchanged.
    EXPECT_EQ(ShortKeysManager::ToShort("Left"), "Left");

    // The last two rows serve places without a medal: "other" for anyone else and "me" for the
    // player. Place 3 keeps its medal even for the player, and place 0 counts as having none.
    const auto rows = Parse<LeaderboardItemDatas>(R"({"Items":["1","2","3","other","me"]})");
    EXPECT_EQ(rows->GetMedal(3, true).Name(), "3");
    EXPECT_EQ(rows->GetMedal(4, true).Name(), "me");
    EXPECT_EQ(rows->GetMedal(0, false).Name(), "other");
}

TEST_F(Catalogues, TheBookListsEachLevelInOneSection) {
    Tables->SetJson(Table::Names, R"({"Boosters":["Splitters"]})");
    // Levels 4 and 1 of Pans move to the producers in the order of the table, not sorted, and
    // level 2 stays among the items. Shells has a producer row but no visuals, so it is left out.
    Tables->SetJson(Table::Producers, R"({"Pans":{"4":{},"1":{}},"Shells":{"0":{}}})");

    EXPECT_THAT(ItemVisualDataManager::GetItemsByData().At("Pans"), testing::Not(testing::Contains(Key(1))));
    EXPECT_THAT(ItemVisualDataManager::GetItemsByData().At("Pans"), testing::Contains(Key(2)));
    EXPECT_FALSE(ItemVisualDataManager::GetItemsByData().Contains("Splitters"));
    EXPECT_THAT(ItemVisualDataManager::GetProducersByData().Keys(), ElementsAre("Pans"));
    EXPECT_THAT(ItemVisualDataManager::GetProducersByData().At("Pans"), ElementsAre(Key(4), Key(1)));
    EXPECT_THAT(ItemVisualDataManager::GetBoostersByData().At("Splitters"), ElementsAre(Key(0), Key(1), Key(2)));
}

} // namespace
} // namespace Korvel::Merge
