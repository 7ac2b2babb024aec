/*
 * Checks that names used across the tables, catalogues, sprites and texts lead to something that
 * exists, and that the texts of each language keep its typographic rules. The helpers gather a
 * language's texts into a map of entries, so a failure can name the file and key of the text at
 * fault. The first tests follow references from the content to pictures, items, customers and
 * English texts. The later ones compare the languages with English and then scan their letters.
 * New language folders join the tests that list the folders without any change here.
 */
#include "data/content/Content.h"

#include <regex>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/text/PhraseMarks.h"
#include "engine/text/Utf8.h"

namespace Korvel::Merge::Content {

namespace {

using Strings = std::map<std::string, Entry>;

/// The texts of one language, by "<table>:<key>".
Strings ReadStrings(const std::string& language) {
    // The last part of a folder's path becomes the prefix, so a key "Title" in the folder
    // "strings/en/Common" is stored as "Common:Title". A key that two files of one table share is
    // reported, and the first text is kept.
    Strings strings;
    for (const std::string& table : Assets::List("strings/" + language))
        for (const std::string& file : Assets::List(table))
            for (const Entry& text : Entry(file).Children())
                text.Expect(strings.emplace(table.substr(table.rfind('/') + 1) + ":" + text.Key(), text).second,
                            "is also in another file of its table");
    return strings;
}

/// Those and the message that the backend sends every new player, which it writes in each language.
Strings ReadEverythingShown(const std::string& language) {
    // The welcome message must hold both parts in the language asked for, or the lookup throws and
    // ends the test.
    Strings strings = ReadStrings(language);
    const Entry welcome("backend/Welcome.json");
    for (const char* part : {"Title", "Body"})
        strings.emplace(std::string("Welcome:") + part, welcome[part][language]);
    return strings;
}

std::vector<std::string> Languages() {
    std::vector<std::string> languages;
    for (const std::string& folder : Assets::List("strings"))
        languages.push_back(folder.substr(folder.rfind('/') + 1));
    return languages;
}

// Reports against the entry that needs the text, since a text that is absent has no place of its
// own to name. The English texts are read on the first call and kept for the rest of the run.
void ExpectText(const Entry& user, const std::string& key) {
    static const Strings english = ReadStrings("en");
    user.Expect(english.contains(key), "needs the English text " + key);
}

/// The numbers of the arguments that a text takes. Each language may write them in its own way: "{1}" or "{1:D2}".
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    // Cuts each argument before its format or closing brace and keeps the opening one: "{0} of
    // {1:D2}" gives "{0" and "{1". The set drops repeats and order, so a translation may move its
    // arguments or use one twice.
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
        found.insert(text.substr(open, text.find_first_of(":,}", open) - open));
    return found;
}

// An unknown chain has length 0, so every level of it fails. Callers that pass only a chain get
// level 0, which asks no more than that the chain exists with at least one level.
void ExpectItem(const Entry& user, const Item& item) {
    user.Expect(item.Level >= 0 && item.Level < Length(item.Chain),
                fmt::format("names {}-{}, which ItemVisuals lacks", item.Chain, item.Level));
}

} // namespace

TEST(ContentNames, EveryItemHasItsOwnPictureAndItsTexts) {
    std::set<std::string> pictures;
    for (const Entry& chain : Catalogue("ItemVisuals").Children()) {
        std::string id = chain["Name"].Text();
        chain.Expect(id.find('-') == std::string::npos, "must have no hyphen in its name");
        const bool isBooster = IsListed("Boosters", id);
        // This key uses the name as it is written, so it must be built before the name is turned
        // to lower case below.
        if (isBooster)
            ExpectText(chain, "UI Text:Store/Boosters/" + id + "/Description");

        // The letters pass as unsigned char because std::tolower is undefined for negative values.
        std::ranges::transform(id, id.begin(), [](unsigned char letter) { return std::tolower(letter); });
        ExpectText(chain, "Items:item_" + id + "/Name");
        for (const Entry& sprite : chain["Sprites"].Children()) {
            // The level comes from the place in "Sprites", and the chain is read again because id
            // is in lower case by now. Level 3 of Eggs gives the key "item_eggs_03".
            const Item item{chain["Name"].Text(), std::stoi(sprite.Key())};
            const std::string key = fmt::format("item_{}_{:02}", id, item.Level);
            ExpectText(sprite, "Items:" + key + "/Name");
            if (Table("Producers").Has(item))
                ExpectText(sprite, "Items:" + key + "/SpawnedItemsLabel");
            if (isBooster)
                ExpectText(sprite, "Infos:" + key);

            const Entry picture = Entry("sprites/items.json")[sprite.Text()];
            // Compares the content of the pictures and not their names, so two entries with
            // different names but the same layers count as one picture used twice.
            picture.Expect(pictures.insert(picture.Value().dump()).second, "is the picture of another item");
            // Each string at any depth of a picture is taken for the name of a sprite. A string
            // added there for another purpose would fail this check.
            for (const Entry& layer : picture.Descendants())
                if (layer.Value().is_string())
                    layer.Expect(Sprite(layer.Text()).Exists(), "names no art");
        }
    }
}

TEST(ContentNames, EveryNameInTheTablesResolves) {
    // Catches any object that names an item by "I" and "O", whichever table it is in, so a new
    // table needs no line here for such members.
    for (const Entry& table : AllTables())
        for (const Entry& entry : table.Descendants())
            if (entry.Value().is_object() && entry.Has("I") && entry.Has("O"))
                ExpectItem(entry, entry.AsItem());
    // These tables name their items by the keys of chain and level, which the scan above cannot
    // see.
    for (const char* key : {"Defaults", "Producers", "Cooldowns", "Sales", "Duplicates", "CurrencyRewards"})
        for (const auto& [item, cell] : Table(key).Cells())
            ExpectItem(cell, item);
    for (const Entry& chain : Table("MergeRewards").Children())
        ExpectItem(chain, {chain.Key()});
    for (const char* list : {"Crates", "Boosters", "Toolboxes", "Tools"})
        for (const Entry& id : Table("Names")[list].Children())
            ExpectItem(id, {id.Text()});
    // An empty "ID" names no item and is passed over.
    for (const Entry& id : Everywhere({"ID"}))
        if (!id.Text().empty())
            ExpectItem(id, {id.Text()});

    // The type is read from every value under "C", so that key must hold prices with a "Type" in
    // all tables; one without it ends the test.
    for (const Entry& price : Everywhere({"C"}))
        if (price.Type() == Kind::ToolPrice)
            price.Expect(IsListed("Tools", price["I"].Text()), "names no tool");
    // Both spellings end up in one list: "Rw" as the value itself if it is a single reward, "Rws"
    // as its elements.
    for (const Entry& reward : Everywhere({"Rw", "Rws"})) {
        if (reward.Type() == Kind::ToolReward)
            reward.Expect(IsListed("Tools", reward["CuT"].Text()), "names no tool");
        if (reward.Type() == Kind::ItemReward)
            ExpectItem(reward, reward.AsItem());
    }

    std::set<std::string> customers;
    // Collected before the scan, so that each name found in a table is a single lookup.
    for (const Entry& visual : Catalogue("CustomerVisualDatas")["Datas"].Children())
        customers.insert(visual["Name"].Text());
    for (const Entry& name : Everywhere({"Na", "Name"}))
        name.Expect(customers.contains(name.Text()), "is not in CustomerVisualDatas");

    for (const Entry& category : Everywhere({"Ctg"}))
        ExpectText(category, "UI Text:Store/Bundles/" + category.Text() + "/Title");
    for (const Entry& advantage : Everywhere({"Adv"}))
        ExpectText(advantage, "Common:Advantage/" + advantage.Text());
}

TEST(ContentNames, EventsAndOffersHaveTheirVisuals) {
    constexpr int VipEvent = 4;
    for (const Entry& event : Table("Events").Children()) {
        event.Expect(Catalogue("EventVisualDatas").Has(event.Key()), "is not in EventVisualDatas");
        // An event of this one type needs no visuals for a board; any other type must be in both
        // catalogues.
        event.Expect(event.Type() == VipEvent || Catalogue("BoardEventVisualDatas").Has(event.Key()),
                     "is not in BoardEventVisualDatas");
    }
    for (const Entry& offer : Table("Stores")["Offers"].Children())
        offer.Expect(Catalogue("OfferVisualDatas").Has(offer["As"].Text()), "is not in OfferVisualDatas");
}

TEST(ContentNames, TheChainsAndIdsThatTheCodeNamesExist) {
    const Entry defaults = Table("Defaults");
    // The lengths are exact, so adding a level to one of these chains fails here until its number
    // is changed too.
    for (const auto& [chain, length] :
         std::map<std::string, int>{{"Jokers", 4}, {"Splitters", 3}, {"ProducerCards", 3}, {"CrateCards", 3}}) {
        defaults[chain].Expect(IsListed("Boosters", chain) && Length(chain) == length,
                               fmt::format("must be a listed booster of {} levels", length));
        for (int level = 0; level < length; ++level)
            defaults[chain][level].Expect(TypeOf({chain, level}) == Kind::Booster, "must be a booster");
    }
    for (const char* tool : {"Builds", "Cleaners", "Discovers", "Paints", "Repairs"})
        Table("Names")["Tools"].Expect(IsListed("Tools", tool), fmt::format("must list {}", tool));
    // A chain that ItemVisuals lacks has length 0. The minimum of 1 keeps its level 0 in the
    // check, where the loop would otherwise pass without looking at anything.
    for (const char* chain : {"Money", "Energy", "Builds", "Cleaners", "Discovers", "Paints", "Repairs"})
        for (int level = 0; level < std::max(1, Length(chain)); ++level)
            defaults[chain][level].Expect(TypeOf({chain, level}) == Kind::CurrencyItem, "must be a currency item");
    ExpectItem(Catalogue("ItemVisuals"), {"Keys"});

    for (const auto& [item, cell] : defaults.Cells()) {
        // Has a limit and nothing that holds it back; the three chains below must be so at each
        // level they list.
        const bool works = cell.Has("Li") && !cell.Has("Ob");
        // The order of the tests matters: "Ob" is read only once its type is known to be a lock,
        // so a cell without one fails the rule instead of throwing. An absent "S" counts as false.
        if (item.Chain == "RewardCrates")
            cell.Expect(cell.Has("Li") && TypeOf(item, "Ob") == Kind::Lock && !cell["Ob"].Value().value("S", false),
                        "must have a limit and an unstarted lock");
        if (item.Chain == "EnergyCrates" || item.Chain == "BubbleTeas" || item.Chain == "SproutPots")
            cell.Expect(works, "must have a limit and no obstacle");
    }
    for (const Entry& level : Table("Producers")["EnergyCrates"].Children())
        for (const Entry& product : level["Prs"].Children())
            product.Expect(TypeOf(product["Pr"].AsItem()) == Kind::CurrencyItem, "must be a currency item");
    defaults["SproutPots"].Expect(TypeOf({"SproutPots", 0}, "Li") == Kind::DisappearLimit, "must disappear");
    defaults["CoffeePots"].Expect(TypeOf({"CoffeePots", 3}) == Kind::PlainProducer, "must produce at level 3");

    for (const auto& [section, prefix, count] :
         {std::tuple{"Diamonds", "diamond", 7}, {"Offers", "offers", 12}, {"Bundles", "bundles", 8}}) {
        const Entry products = Table("Stores")[section];
        // The count and the numbers together leave no room for anything else: seven products that
        // include diamond_1 to diamond_7 can hold no eighth name and no gap.
        products.Expect(products.Size() == count, fmt::format("must hold {} products", count));
        for (int number = 1; number <= count; ++number)
            products.Expect(products.Has(fmt::format("{}_{}", prefix, number)), fmt::format("lacks number {}", number));
    }

    const Entry version = Table("Settings")["Update"]["Android"]["Version"];
    // The expression must match the whole text, so "1.2.3" passes and "1.10.0" does not.
    version.Expect(testing::Matches(testing::MatchesRegex("[0-9]\\.[0-9]\\.[0-9]"))(version.Text()),
                   "must be three single digits");
    const Entry avatar = Catalogue("AvatarDatas").Children().at(0);
    avatar.Expect(avatar.Key() == "0", "must come after the avatar 0");
}

TEST(ContentNames, EveryLanguageHasEveryTextWithTheSamePlaceholders) {
    const Strings english = ReadStrings("en");
    for (const std::string& folder : Assets::List("strings")) {
        const std::string language = folder.substr(folder.rfind('/') + 1);
        const Strings translated = ReadStrings(language);
        // A missing translation is reported at the English text, the one place that exists for it.
        for (const auto& [key, text] : english)
            text.Expect(translated.contains(key), "is missing in " + language);
        for (const auto& [key, text] : translated)
            if (text.Expect(english.contains(key), "has no English text"))
                text.Expect(Placeholders(text.Text()) == Placeholders(english.at(key).Text()),
                            "must have the placeholders of the English text");
    }
}

/// Japanese marks the places between its phrases where a line may end, and nothing else does.
TEST(ContentNames, JapaneseMarksOnlyTheBoundsOfItsPhrases) {
    constexpr std::u32string_view Mark = U"\u200b";
    for (const std::string& folder : Assets::List("strings")) {
        const std::string language = folder.substr(folder.rfind('/') + 1);
        for (const auto& [key, text] : ReadStrings(language)) {
            // Decoded to whole letters, so that the neighbours of a mark are one step away and not
            // bytes of a longer sequence.
            const std::u32string letters = Utf8::Decode(text.Text());
            if (language != "ja") {
                text.Expect(letters.find(Mark) == std::u32string::npos, "marks phrases as only Japanese does");
                continue;
            }
            for (std::size_t at = letters.find(Mark); at != std::u32string::npos; at = letters.find(Mark, at + 1)) {
                // A space stands in for the neighbour that a mark at either end lacks, so the rule
                // against spaces catches that case too.
                const char32_t before = at > 0 ? letters[at - 1] : U' ';
                const char32_t after = at + 1 < letters.size() ? letters[at + 1] : U' ';
                const std::u32string_view head(letters.data(), at);
                // The mark is inside if the last opening sign before it has no closing sign after
                // it. In "<b>" followed by a mark the closing sign comes later, so the mark is
                // outside; straight after "<b" it is inside.
                const auto isInside = [&](char32_t opening, char32_t closing) {
                    const std::size_t opened = head.rfind(opening), closed = head.rfind(closing);
                    return opened != std::u32string_view::npos &&
                           (closed == std::u32string_view::npos || closed < opened);
                };
                const auto isSpace = [](char32_t letter) {
                    return letter == U' ' || letter == U'\n' || letter == U'\u3000';
                };
                const std::string where = " at \"" + Utf8::Encode(before) + "|" + Utf8::Encode(after) + "\"";
                text.Expect(!isSpace(before) && !isSpace(after) && before != Mark[0] && after != Mark[0],
                            "has a mark at an end, beside a space or beside another" + where);
                text.Expect(PhraseMarks::NeverStartALine.find(after) == std::u32string_view::npos,
                            "has a mark before what never starts a line" + where);
                text.Expect(std::u32string_view(U"「『（【〈《").find(before) == std::u32string_view::npos,
                            "has a mark after an opening bracket" + where);
                text.Expect(!Utf8::IsDigit(before), "parts a number from its counter word" + where);
                text.Expect(!isInside(U'<', U'>') && !isInside(U'{', U'}'),
                            "has a mark inside a tag or a placeholder" + where);
            }
        }
    }
}

/// The game's name is written one way in each language, whatever the sentence around it.
TEST(ContentNames, EachLanguageWritesTheGamesNameOneWay) {
    const std::map<std::string, std::pair<std::string, std::string>> names{{"ja", {"ヴェルモ", "ヴェルモーラ"}},
                                                                           {"ko", {"벨모", "벨모라"}}};
    for (const std::string& language : Languages()) {
        // The two sides differ in type, so the result is a temporary pair; the reference keeps it
        // alive for the whole loop body.
        const auto& [start, name] = names.contains(language) ? names.at(language) : std::pair{"Velmo", "Velmora"};
        for (const auto& [key, text] : ReadEverythingShown(language))
            for (std::size_t at = text.Text().find(start); at != std::string::npos;
                 at = text.Text().find(start, at + 1))
                text.Expect(text.Text().compare(at, name.size(), name) == 0, "must write the game's name " + name);
    }
}

/// French sets a no-break space before its tall marks, so that a line never starts with one. A colon that opens the
/// code of an emoji is no mark: the notification shows the emoji in its place.
TEST(ContentNames, FrenchKeepsItsTallMarksWithTheWordBefore) {
    const std::regex emojiCode(":\\w+:");
    for (const auto& [key, text] : ReadEverythingShown("fr")) {
        // Without this, the space before a code such as ":key:" would look like a plain space
        // before a colon.
        const std::string withoutCodes = std::regex_replace(text.Text(), emojiCode, "");
        for (const char mark : {'!', '?', ':', ';'})
            text.Expect(withoutCodes.find(std::string(" ") + mark) == std::string::npos,
                        fmt::format("must have a no-break space before \"{}\"", mark));
    }
}

/// Korean sets a space between words, where a line may end. A picture stands for a word, and keeps to the word after
/// it with a no-break space, as "[key] 아이템을" does.
TEST(ContentNames, KoreanKeepsAPictureWithItsWord) {
    // Matches a picture tag followed by a plain space, so one followed by a no-break space passes.
    const std::regex pictureThenSpace("<sprite[^>]*> ");
    for (const auto& [key, text] : ReadEverythingShown("ko"))
        text.Expect(!std::regex_search(text.Text(), pictureThenSpace), "must join its picture to the word after it");
}

/// What no Japanese line should read: a set phrase torn by a mark, an auxiliary alone, three stops for an ellipsis.
TEST(ContentNames, JapaneseKeepsItsSetPhrasesWholeAndWritesItsOwnEllipsis) {
    const std::string mark(PhraseMarks::Mark);
    // Utf8::Encode is called for one letter at a time, while the phrases are kept as UTF-32 so
    // that they can be cut between letters.
    const auto encode = [](std::u32string_view letters) {
        std::string text;
        for (const char32_t letter : letters)
            text += Utf8::Encode(letter);
        return text;
    };
    for (const auto& [key, text] : ReadEverythingShown("ja")) {
        for (const std::u32string_view phrase : {U"もう一度", U"手に入"})
            for (std::size_t part = 1; part < phrase.size(); ++part)
                text.Expect(text.Text().find(encode(phrase.substr(0, part)) + mark + encode(phrase.substr(part))) ==
                                std::string::npos,
                            "parts the phrase " + encode(phrase));
        // Only a mark directly before the word is refused; the word itself may stand anywhere.
        text.Expect(text.Text().find(mark + "ください") == std::string::npos, "parts ください from its verb");
        text.Expect(text.Text().find("...") == std::string::npos, "must write an ellipsis as …");
    }
}

} // namespace Korvel::Merge::Content
