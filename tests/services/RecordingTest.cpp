/*
 * Runs a manager that records the player's session against a local recorder, once for each row of
 * a table of rules. A row's settings go into the Smartlook JSON, a fixed player and clock are put
 * in place, and only then is the manager added to the scene. The recording starts from the
 * player's data or from the row's event, and that event is repeated at the end to show that it
 * starts no second one.
 */
#include "backend/standins/LocalDeviceServices.h"
#include "data/TestTables.h"
#include "data/counters/CurrencyData.h"
#include "data/counters/StatisticsData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/Sdk.h"
#include "framework/time/TimerController.h"
#include "services/recording/SmartlookManager.h"

namespace Korvel::Merge {

namespace {

struct RecordingCase {
    const char* Name;
    // The inside of the Smartlook object, spliced in after a comma and closed by the test, so it
    // has neither outer braces nor a trailing comma.
    const char* Settings;
    void (*Happen)();
    bool Records;
};

template <int Left>
void SpendEnergy() {
    // From 3, say, the energy goes to 8 and then loses 8 - Left. Adding first leaves something to
    // spend even from 0, so the second call empties it afresh.
    PlayerData::Currencies().Energy.Add(5);
    PlayerData::Currencies().Energy.Subtract(PlayerData::Currencies().Energy.Value() - Left);
}

void Fail() {
    // The word that the Exception rows look for stands in this context, not in the exception's own
    // text.
    Guarded("while merging", [] { throw std::runtime_error("expected"); });
}

void Buy() {
    PlayerData::Statistics().Purchases.Add(1);
}

void Nothing() {}

class Recording : public WithTables, public testing::WithParamInterface<RecordingCase> {};

TEST_P(Recording, StartsByItsRuleAndOnlyOnce) {
    const RecordingCase& test = GetParam();
    const auto recorder = std::make_shared<Backend::LocalScreenRecording>();
    Sdk::Install<IScreenRecording>(recorder);
    Tables->SetJson(Table::TitleSettings, std::string(R"({"Smartlook": {"Interval": 5, )") + test.Settings + "}}");
    PlayerData::Info().ID = "P1";
    PlayerData::Info().IsNewPlayer = true;
    PlayerData::Info().CountryCode = "DE";
    Scene::Root().AddChild("Clock")->Add<TimerController>({.StartTime = [] { return DateTime(2026, 1, 5); }});
    Scene::Root().AddChild("Recording")->Add<SmartlookManager>(nullptr);
    App.Step();

    test.Happen();
    // The interval is 5, so a started recording still runs at 4 and has stopped by itself at 6.
    App.Run(4);
    EXPECT_EQ(recorder->IsRecording(), test.Records);
    App.Run(2);
    test.Happen();
    App.Step();
    EXPECT_FALSE(recorder->IsRecording());
}

const RecordingCase Cases[]{
    {"Off", R"("Type": "NewUser")", Nothing, false},
    {"NewUser", R"("Enabled": true, "Type": "NewUser", "Codes": ["DE"])", Nothing, true},
    {"OtherCountry", R"("Enabled": true, "Type": "NewUser", "Codes": ["FR"])", Nothing, false},
    {"UnknownRule", R"("Enabled": true, "Type": "newuser")", Nothing, false},
    {"Listed", R"("Enabled": true, "Type": "SpecificUser", "IDs": ["P1"])", Nothing, true},
    {"NobodyListed", R"("Enabled": true, "Type": "SpecificUser")", Nothing, false},
    {"LastEnergySpent", R"("Enabled": true, "Type": "OutOfEnergy")", SpendEnergy<0>, true},
    {"EnergyLeft", R"("Enabled": true, "Type": "OutOfEnergy")", SpendEnergy<1>, false},
    {"Purchase", R"("Enabled": true, "Type": "Purchase")", Buy, true},
    {"MatchingException", R"("Enabled": true, "Type": "Exception", "Trace": "merging")", Fail, true},
    {"OtherException", R"("Enabled": true, "Type": "Exception", "Trace": "selling")", Fail, false},
};

// GoogleTest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, Recording, testing::ValuesIn(Cases), [](const auto& test) { return test.param.Name; });

} // namespace

} // namespace Korvel::Merge
