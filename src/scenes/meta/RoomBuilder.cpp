/*
 * Turns a room's map.json into a scrolling map with its pieces, quest markers and commands, and
 * registers each room as a template. RoomBuilder does this in a fixed order: the pieces come first
 * and are noted by name, then the quests look those names up to build their commands. A name that
 * is not found throws an AssetError that tells the map and the name. The layout counts y downwards
 * and the scene upwards, so places are flipped on the way in. Warming reads the same layout but
 * builds no nodes.
 */
#include "scenes/meta/RoomBuilder.h"

#include "engine/core/Assets.h"
#include "engine/ui/ScrollView.h"
#include "meta/maps/Maps.h"
#include "meta/maps/quests/MapQuestCommand.h"
#include "scenes/meta/MapControls.h"
#include "scenes/meta/RoomLayout.h"
#include "scenes/theme/Theme.h"
#include "widgets/lists/AutoActiveScrollComponent.h"

#include <fmt/format.h>

namespace Korvel::Merge {
namespace {

using Picture = RoomLayout::Picture;
using MapFactory = Ref<BaseMap> (*)(Node&, MapComponent::Wiring, Ref<AutoActiveScrollComponent>);

// Gives each map class a function of the same type, so that MapClasses can hold them side by side.
template <class Map>
Ref<BaseMap> AddMap(Node& root, MapComponent::Wiring wiring, Ref<AutoActiveScrollComponent> scroll) {
    return root.Add<Map>(std::move(wiring), scroll);
}

// The names that "Class" in a map.json may have. A new map class needs an entry here, or its room
// cannot be built.
const std::map<std::string, MapFactory> MapClasses{
    {"EntranceMap", AddMap<EntranceMap>},       {"LivingRoomMap", AddMap<LivingRoomMap>},
    {"VeylasPorchMap", AddMap<VeylasPorchMap>}, {"BedroomMap", AddMap<BedroomMap>},
    {"BackyardMap", AddMap<BackyardMap>},       {"BrunchSpotMap", AddMap<BrunchSpotMap>},
    {"HobbyRoomMap", AddMap<HobbyRoomMap>},     {"OfficeMap", AddMap<OfficeMap>},
    {"CampingSiteMap", AddMap<CampingSiteMap>}, {"FishRestaurantMap", AddMap<FishRestaurantMap>},
    {"FunfairMap", AddMap<FunfairMap>},
};

/// From the top left corner of the room, with y turned to point up.
Vector2 PlaceOf(const Picture& picture) {
    return {picture.X, -picture.Y};
}

// The smallest upright rectangle around all the piece's pictures, in room coordinates. A 100 x 200
// sprite at X 300, Y 400 with scale 0.5 covers x from 275 to 325 and y from -450 to -350. A piece
// without pictures gets an empty rectangle.
Rect BoundsOf(const RoomLayout::Piece& piece) {
    std::optional<Rect> all;
    for (const auto* pictures : {&piece.Before, &piece.After, &piece.Always}) {
        for (const Picture& picture : *pictures) {
            // A picture's place is its middle, so the sprite's rectangle lies around zero before
            // it is scaled, turned and moved.
            const Affine placed = Affine::From(PlaceOf(picture), picture.Rotation, {picture.Scale, picture.Scale});
            const Rect one = placed.Bounds(Rect::Around({}, picture.Sprite.Size()));
            all = !all ? one
                       : Rect{{std::min(all->Min.X, one.Min.X), std::min(all->Min.Y, one.Min.Y)},
                              {std::max(all->Max.X, one.Max.X), std::max(all->Max.Y, one.Max.Y)}};
        }
    }
    return all.value_or(Rect{});
}

/// A point inside a piece that lies on the room's corner, so that what hangs on it keeps the room's coordinates.
Ref<Node> AddOrigin(Node& piece, std::string name) {
    // A piece at (300, -400) gets its origin at (-300, 400), which is the room's corner again.
    return piece.AddChild(std::move(name), Placement::Centered({}, -piece.AnchoredPosition()));
}

// The size as drawn. AddPictures preloads and WarmRoom warms with this same size, so the two must
// not drift apart.
Vector2 SizeOf(const Picture& picture) {
    return picture.Sprite.Size() * picture.Scale;
}

/// Each picture stands on a node of its own, whose pivot is at its foot.
std::vector<Ref<Node>> AddPictures(Node& origin, const std::vector<Picture>& pictures) {
    std::vector<Ref<Node>> stands;
    for (const Picture& picture : pictures) {
        const Vector2 size = SizeOf(picture);
        // From the middle down by half the height: a picture 100 high at y = -400 has its foot at
        // -450. The origin has no size, so the bottom anchor falls on the origin itself.
        const Vector2 foot = PlaceOf(picture) - Vector2{0, size.Y / 2};
        Node& stand = origin.AddChild("Stand", Placement::Docked(Anchor::Bottom, foot, size));
        // The rotation goes on the child, so the stand stays upright and its pivot stays at the
        // foot.
        Theme::Plate(stand, "Picture", Placement::Fill(), picture.Sprite)->SetRotation(picture.Rotation);
        picture.Sprite.Preload(size);
        stands.emplace_back(stand);
    }
    return stands;
}

// Ties the particles and the sound to the moment when the piece is shown. PieceSound::None drops
// only the sound.
void AddEffects(Node& node, const RoomLayout::Piece& piece) {
    Event<>& shown = node.Add<MapElementEventListener>()->OnShow;
    shown.Subscribe(node.Add<MapPartParticle>(piece.Particle).Get(), &MapPartParticle::Play);
    if (piece.Sound == RoomLayout::PieceSound::None)
        return;
    using Sfx = QuestCommandSfxComponent;
    shown.Subscribe(node.Add<Sfx>().Get(),
                    piece.Sound == RoomLayout::PieceSound::Meow ? &Sfx::PlayMeowSfx : &Sfx::PlayScaleSfx);
}

/// Holds what the parts of one room need to find each other by name.
class RoomBuilder {
public:
    explicit RoomBuilder(const std::string& id)
        : _id(id), _layout(RoomLayout::Read(id)), _conversations(DialogueContent::ReadAll(id)) {}

    // Meant for a fresh builder, as it fills _room and _elements on the way.
    Ref<MapComponent> Build(Node& parent) {
        // Looked up before any node is added, so an unknown class leaves the parent untouched.
        const MapFactory addMap = Require(MapClasses, _layout.Class);
        Node& root = parent.AddChild(_layout.Class, Placement::Fill());
        Node& view = root.AddChild("ScrollRect", Placement::Fill());
        // As wide as the layout says and as high as the canvas, which is why the view scrolls only
        // sideways.
        _room = view.AddChild("Map", Placement::Docked(Anchor::Left, {}, {_layout.Width, CanvasSize.Y}));
        const Ref<ScrollView> scroll =
            view.Add<ScrollView>({.Content = _room, .Horizontal = true, .Vertical = false, .IsElastic = false});

        // AddPieces needs _room, and the quests below need the elements that it notes, so this
        // order must stay.
        MapComponent::Wiring wiring{.ScrollRect = scroll, .Map = _room, .Elements = AddPieces()};
        wiring.QuestsContainer = AddQuests();
        wiring.ExtraQuestsContainer = AddExtraQuests();
        // The opening conversation is optional; without one the wiring keeps its default.
        if (_conversations.contains("Opening"))
            wiring.Dialogue = _conversations["Opening"];
        wiring.ContinueButton = BuildContinueButton(root);
        wiring.SwitchDialoguesButton = BuildSwitchDialoguesButton(root);
        wiring.DialogueButtonPrefab = BuildDialogueButton;
        return addMap(root, std::move(wiring), view.Add<AutoActiveHorizontalScrollComponent>(scroll));
    }

private:
    // Returns a reference into `known`, so the map must outlive its use.
    template <class Value>
    const Value& Require(const std::map<std::string, Value>& known, const std::string& name) const {
        const auto found = known.find(name);
        if (found == known.end())
            throw AssetError(fmt::format("maps/{}/map.json names the unknown '{}'.", _id, name));
        return found->second;
    }

    /// Returns those that change, from left to right.
    std::vector<Ref<MapElement>> AddPieces() {
        std::vector<Ref<MapElement>> elements;
        for (const RoomLayout::Piece& piece : _layout.Pieces) {
            // Spans the pictures of every state, so the node keeps one size before and after its
            // quest.
            const Rect bounds = BoundsOf(piece);
            Node& node = _room->AddChild(piece.Name, Placement::At(Anchor::TopLeft, bounds.Center(), bounds.Size()));
            // A piece with Always pictures is fixed scenery: its Before and After are not built,
            // and it is not noted in _elements, so a quest that names it throws.
            if (!piece.Always.empty()) {
                AddPictures(AddOrigin(node, "Always"), piece.Always);
                continue;
            }
            const Ref<Node> before = AddOrigin(node, "Before");
            AddPictures(before, piece.Before);
            const auto after = AddPictures(AddOrigin(node, "After"), piece.After);
            // With two pieces of the same name, quests reach the later one, though both are in the
            // returned list.
            elements.push_back(_elements[piece.Name] = node.Add<MapElement>({before, after, piece.Effect}));
            AddEffects(node, piece);
        }
        // Orders only the returned list; the nodes keep the order of the file, and so do pieces
        // with equal left edges.
        std::ranges::stable_sort(elements, {}, [](const auto& element) { return element->GetNode().Bounds().Min.X; });
        return elements;
    }

    Ref<Node> AddQuests() {
        const Ref<Node> container = _room->AddChild("QuestsContainer", Placement::Fill());
        for (const RoomLayout::Quest& quest : _layout.Quests) {
            auto [node, wiring] = AddMarker(container, "MapQuest", "Quest", quest);
            node->Add<MapQuest>(std::move(wiring));
        }
        return container;
    }

    // Differs from AddQuests in the sound, the AfterQuest number and the optional first command.
    Ref<Node> AddExtraQuests() {
        const Ref<Node> container = _room->AddChild("ExtraQuestsContainer", Placement::Fill());
        for (const RoomLayout::Quest& quest : _layout.ExtraQuests) {
            auto [node, wiring] = AddMarker(container, "ExtraQuest", "Extra", quest);
            wiring.AudioType = AudioType::QuestReceived;
            node->Add<ExtraQuest>(std::move(wiring), quest.AfterQuest, AddFirstCommand(node, quest));
        }
        return container;
    }

    // Builds what both kinds of quest share and leaves the quest component to the caller. A Marker
    // with fewer than two numbers throws std::out_of_range.
    QuestMarkerParts AddMarker(Node& container, std::string name, const char* kind, const RoomLayout::Quest& quest) {
        // Must be read before the marker is added: the count of earlier markers is the index, so
        // the first quest's key ends in "/Quest/0".
        const std::string titleKey = fmt::format("{}/{}/{}", _id, kind, container.ChildCount());
        auto marker = BuildQuestMarker(container, std::move(name), {quest.Marker.at(0), -quest.Marker.at(1)}, titleKey);
        marker.Wiring.Command = AddCommand(marker.Root, quest);
        // One named dialogue is enough to set both; the other is then null.
        if (!quest.DialogueBefore.empty() || !quest.DialogueAfter.empty())
            marker.Wiring.Dialogues = {Conversation(quest.DialogueBefore), Conversation(quest.DialogueAfter)};
        return marker;
    }

    DialogueContent::Handle Conversation(const std::string& name) const {
        return name.empty() ? nullptr : Require(_conversations, name);
    }

    // Turns each step into a group of its pieces, in the order of the file. It works only after
    // AddPieces, which fills _elements.
    Ref<MapQuestCommand> AddCommand(Node& marker, const RoomLayout::Quest& quest) {
        Node& node = marker.AddChild("Command");
        std::vector<MapQuestData> steps;
        for (const RoomLayout::Step& step : quest.Steps) {
            std::vector<Ref<MapElement>> pieces;
            for (const std::string& name : step.Pieces)
                pieces.push_back(Require(_elements, name));

            // The reference holds only until the next emplace_back, so each step is finished
            // within its own round.
            MapQuestData& data = steps.emplace_back();
            data.Group = node.Add<MapElementGroup>(std::move(pieces));
            // A step without a duration keeps the default of MapQuestData.
            data.Duration = step.Duration.value_or(data.Duration);
            // The pivot is an empty node in the room, so it scrolls along. A value of 800 puts it
            // 800 from the room's left edge.
            if (step.Pivot)
                data.Pivot = _room->AddChild("Pivot", Placement::At(Anchor::Left, {*step.Pivot, 0}, {}));
        }
        // Graffiti works on the first image found among the run-down pictures of the quest's first
        // piece.
        if (quest.Command == RoomLayout::CommandKind::Graffiti)
            return node.Add<GraffitiQuestCommand>(steps, FirstBefore(quest).GetInChildren<Image>());
        return node.Add<DefaultQuestCommand>(steps);
    }

    /// Its pictures lie among the run-down ones of the quest's first piece, and so leave with them.
    Ref<MapQuestCommand> AddFirstCommand(Node& marker, const RoomLayout::Quest& quest) {
        if (quest.First.empty())
            return nullptr;
        // Has no size and sits on the origin of "Before", so the pictures keep the room's
        // coordinates.
        Node& first = FirstBefore(quest).AddChild("First", Placement::Centered({}));
        // The "Before" side is an empty node, as these pictures replace nothing when they appear.
        const Ref<MapElement> element =
            first.Add<MapElement>({first.AddChild("Before"), AddPictures(first, quest.First)});

        Node& node = marker.AddChild("FirstCommand");
        const MapQuestData step{.Group = node.Add<MapElementGroup>(std::vector{element})};
        return node.Add<DefaultQuestCommand>(std::vector{step});
    }

    // Needs a first step with at least one piece, since at() throws otherwise. It also relies on
    // the name "Before" that AddPieces gives.
    Node& FirstBefore(const RoomLayout::Quest& quest) const {
        return Require(_elements, quest.Steps.at(0).Pieces.at(0))->GetNode().FindNode("Before");
    }

    std::string _id;
    RoomLayout _layout;
    std::map<std::string, DialogueContent::Handle> _conversations;
    // The changeable pieces by name, filled by AddPieces and read by the commands.
    std::map<std::string, Ref<MapElement>> _elements;
    Ref<Node> _room;
};

} // namespace

// The builder lives only for this call; what remains is the tree under `parent`.
Ref<MapComponent> BuildRoom(Node& parent, const std::string& mapId) {
    return RoomBuilder(mapId).Build(parent);
}

/// Every picture that the room's pieces and first quests show, in any state, as BuildRoom preloads them.
void WarmRoom(const std::string& mapId) {
    const RoomLayout layout = RoomLayout::Read(mapId);
    const auto warm = [](const std::vector<Picture>& pictures) {
        for (const Picture& picture : pictures)
            picture.Sprite.Warm(SizeOf(picture));
    };
    for (const RoomLayout::Piece& piece : layout.Pieces) {
        for (const auto* pictures : {&piece.Always, &piece.Before, &piece.After})
            warm(*pictures);
    }
    for (const RoomLayout::Quest& quest : layout.Quests)
        warm(quest.First);
}

void RegisterMapTemplates() {
    for (const std::string& folder : Assets::List("maps")) {
        // Keeps what follows the first slash: "maps/EntranceMap" becomes "EntranceMap". Without a
        // slash, npos + 1 wraps to 0 and the whole name stays.
        const std::string id = folder.substr(folder.find('/') + 1);
        // Captures the identifier by value, as the function outlives the loop. The room's file is
        // read only when the template is built or warmed.
        Templates::Register(id, [id](Node& parent) -> Ref<Component> { return BuildRoom(parent, id); });
        Templates::RegisterWarming(id, [id] { WarmRoom(id); });
    }
}

} // namespace Korvel::Merge
