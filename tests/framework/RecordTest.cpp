/*
 * Runs small record classes through the tables that describe them: reading and writing JSON,
 * copying between records and building one from named values. A record lists its fields in a
 * static table, and a kind table picks the class to create from the value of Type. One table entry
 * thus decides the name of a field, its short name in JSON and whether it is saved.
 */
#include "framework/serialization/Record.h"

#include <gmock/gmock.h>

#include "framework/json/JsonValue.h"
#include "framework/serialization/FieldTable.h"
#include "framework/serialization/JsonSerializer.h"
#include "framework/time/DateTimeParser.h"

namespace Korvel::Serialization {
namespace {

enum class Shape { Hidden = -1, Dot, Ring = 5 };

struct Figure : Record {
    virtual Shape Type() const { return Shape::Dot; }
    static const KindTable<Figure>& Kinds();

    const FieldTable& Fields() const override {
        // Type is entered as a method without a setter: it is written like a field, and on reading
        // it chooses the class. Size goes by S in JSON.
        static const FieldTable table{{"Type", &Figure::Type}, {"Size", "S", &Figure::Size}};
        return table;
    }
    std::optional<float> Size = 1;
};

struct Ring : Figure {
    Shape Type() const override { return Shape::Ring; }

    const FieldTable& Fields() const override {
        // The base table goes in first, so Type and S are written before H.
        static const FieldTable table(Figure::Fields(), {{"Holes", "H", &Ring::Holes}});
        return table;
    }
    int Holes = 2;
};

// This stands after Ring because New<Ring> needs the complete class.
const KindTable<Figure>& Figure::Kinds() {
    static const KindTable<Figure> kinds{{Shape::Dot, New<Figure>}, {Shape::Ring, New<Ring>}};
    return kinds;
}

struct Sheet : Record {
    const FieldTable& Fields() const override {
        // An empty Title counts as unset and is left out. Size goes through a getter and a setter
        // and is not saved, yet CopyFrom still finds it by name.
        static const FieldTable table{Field("Title", "T", &Sheet::Title).UnsetIfEmpty(),
                                      {"Figures", &Sheet::Figures},
                                      {"Marks", &Sheet::Marks},
                                      {"Shown", &Sheet::Shown},
                                      {"Made", &Sheet::Made},
                                      {"Extra", &Sheet::Extra},
                                      {"Size", NotSaved, &Sheet::Size, &Sheet::SetSize}};
        return table;
    }
    float Size() const { return Scale; }
    void SetSize(float size) { Scale = size; }

    std::string Title;
    std::optional<std::vector<std::shared_ptr<Figure>>> Figures;
    std::optional<OrderedMap<int, Shape>> Marks;
    std::optional<OrderedMap<Shape, bool>> Shown;
    std::optional<DateTime> Made;
    std::shared_ptr<JsonValue> Extra;
    float Scale = 9;
};

const JsonSerializer serializer({.OmitNulls = true});

TEST(Record, WritesBackWhatItReads) {
    // Each text has to be in the form that the serializer writes, down to the order of members.
    // Map entries keep the order in which they were read, 9 before 2, with enum keys as names and
    // enum values as numbers. OmitNulls drops members, not the null inside a list.
    for (std::string text : {
             R"({})",
             R"({"Figures":[],"Marks":{}})",
             R"({"T":"a","Figures":[{"Type":5,"S":0.1,"H":0},null,{"Type":0,"S":600}]})",
             R"({"Marks":{"9":5,"2":-1},"Shown":{"Ring":true,"Hidden":false}})",
             R"({"Made":"2024-05-05T10:20:30.5Z","Extra":{"z":[1,null],"a":"b"}})",
         })
        EXPECT_EQ(serializer.Serialize(serializer.Deserialize<Sheet>(text)), text);
}

TEST(Record, ChoosesTheClassByTypeAndKeepsWhatIsMissing) {
    // Type 99 has no class of its own and falls back to Figure, while a missing Type gives no
    // object. Names match in either case, unknown ones are passed over, and an absent S keeps its
    // default of 1.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type":5,"h":7,"Unknown":[]})", R"({"Type":5,"S":1,"H":7})"},
        {R"({"Type":99,"S":null})", R"({"Type":0})"},
        {R"({"S":3})", "null"},
        {"null", "null"},
        {"", "null"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(serializer.Serialize(serializer.Deserialize<Figure>(text)), written) << text;
    // Without OmitNulls the unset Size becomes visible: a null in the text clears the default,
    // where a missing member keeps it.
    EXPECT_EQ(JsonSerializer().Serialize(serializer.Deserialize<Figure>(cases[1].first)), R"({"Type":0,"S":null})");
}

TEST(Record, RefusesWhatDoesNotFitAndSaysWhere) {
    // 2147483648 is one more than a 32-bit int holds, and Type beside type counts as one member
    // given twice.
    for (auto text : {"[]", "{", R"({"Type":"x"})", R"({"Type":0,"type":5})", R"({"Type":5,"H":null})",
                      R"({"Type":5,"H":2147483648})", R"({"Type":5,"H":1.5})", R"({"Type":5.5})"})
        EXPECT_ANY_THROW(serializer.Deserialize<Figure>(text)) << text;
    EXPECT_THAT([] { serializer.Deserialize<Sheet>(R"({"Figures":[{"Type":0,"S":{}}]})"); },
                testing::ThrowsMessage<RecordError>(testing::HasSubstr("Figures: S: expected a number")));
    EXPECT_THAT([] { serializer.Deserialize<Sheet>(R"({"Figures":[{"Type":5,"H":0.5}]})"); },
                testing::ThrowsMessage<RecordError>(testing::HasSubstr("Figures: H: 0.5 is no whole number")));
    // A whole number written with a point is one all the same, and a fraction fits where one is asked for.
    EXPECT_EQ(serializer.Serialize(serializer.Deserialize<Figure>(R"({"Type":5.0,"S":0.5,"H":3.0})")),
              R"({"Type":5,"S":0.5,"H":3})");
}

TEST(Record, CopiesByNameOrFillsOnlyWhatIsUnset) {
    Ring saved, defaults;
    saved.Holes = 0;
    saved.Size = 0;
    // The first record receives. With true, only its unset values are filled, and a 0 counts as
    // set.
    CopyFrom(saved, defaults, true);
    EXPECT_EQ(serializer.Serialize(saved), R"({"Type":5,"S":0,"H":0})");
    saved.Size.reset();
    CopyFrom(defaults, saved);
    EXPECT_EQ(serializer.Serialize(defaults), R"({"Type":5,"H":0})");

    Sheet sheet;
    CopyFrom(saved, sheet, true);
    // The plain float of the sheet fills the unset optional with 9. In the other direction an
    // unset optional becomes 0 in the sheet.
    EXPECT_EQ(saved.Size, 9);
    CopyFrom(sheet, defaults);
    EXPECT_EQ(sheet.Size(), 0);
}

TEST(Record, IsBuiltFromNamedValues) {
    EXPECT_EQ(ToObject<Ring>({{"Holes", 4}}).Holes, 4);
    EXPECT_THROW(ToObject<Ring>({{"Edges", 4}}), RecordError);
    // Values from code are held to their type: 4.0 is refused for an int, although a JSON text may
    // write 3.0.
    EXPECT_THROW(ToObject<Ring>({{"Holes", 4.0}}), RecordError);
}

} // namespace
} // namespace Korvel::Serialization
