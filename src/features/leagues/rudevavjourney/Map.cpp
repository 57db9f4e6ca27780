/*
 * Turns a map's layout text into scene objects and lays the server's nodes onto them.
 * BuildMapLayout parses the text, creates one Node spot per entry and adds the Map component last.
 * SetNodeDatas then stores the records and hands each spot its own, while clicks on the spots are
 * passed on through the map's OnNodeSelected. The spots must exist before the first call of Nodes,
 * because that search runs once and its result is kept.
 */
#include "features/leagues/rudevavjourney/Map.h"

#include <algorithm>
#include <exception>
#include <tuple>

#include "content/SceneSkeleton.h"
#include "features/leagues/rudevavjourney/Node.h"
#include "features/leagues/rudevavjourney/RudevavJourneyLogChannel.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/RemoteImage.h"

namespace features::leagues::RudevavJourney {

namespace {

using platform::engine::Object;

constexpr double NodeSize = 90;
constexpr double LayoutWidth = 1000;

// Builds one spot with its children and wires them into the Node's fields by hand. A field left
// out here stays unset on the Node, so a new visual part needs both its object and its assignment.
void AddNodeSpot(Object& mapObject, int index, double x, double y, int starCount) {
    Object& spot =
        content::AddRect(mapObject, "Node" + std::to_string(index), x, y, NodeSize, NodeSize);
    auto& node = spot.AddComponent<Node>();
    node.nodeIndex = index;
    Object& buttonObject =
        content::AddBox(spot, "NodeButton", 0, 0, NodeSize, NodeSize, {0.2, 0.25, 0.45, 1});
    node.button = &buttonObject.AddComponent<ui::DefaultButton>();
    Object& slot = content::AddRect(buttonObject, "SlotTask", 0, 0, 70, 70);
    auto& remote = slot.AddComponent<ui::RemoteImage>();
    remote.SetLoadOnAwake(false);
    remote.SetApplyNativeSize(false);
    node.slotTask = &remote;
    Object& other = content::AddRect(buttonObject, "NonSlotTask", 0, 0, 70, 70);
    node.nonSlotTask = &other.AddComponent<foundation::SkinableImage>();
    node.starsNeeded = content::AddLabel(spot, "StarsNeeded", -60, 120, 20)
                           .GetObject()
                           .GetComponent<platform::ui::Text>();
    // Each tuple holds the address of a Node field, so one loop body creates the mark and stores
    // it. The four marks share one place and size and start hidden.
    for (auto [field, name, color] :
         {std::tuple{&node.highlight, "Highlight", platform::engine::Color{1, 0.9, 0.3, 0.4}},
          std::tuple{&node.notification, "Notification", platform::engine::Color{0.9, 0.1, 0.1, 1}},
          std::tuple{&node.taskFinished, "TaskFinished", platform::engine::Color{0.2, 0.8, 0.3, 1}},
          std::tuple{&node.blockedStar, "BlockedStar",
                     platform::engine::Color{0.5, 0.5, 0.5, 1}}}) {
        Object& mark = content::AddBox(spot, name, 35, 35, 24, 24, color);
        mark.SetActive(false);
        *field = &mark;
    }
    Object& holder = content::AddRect(spot, "StarsHolder", 0, 55, NodeSize, 24);
    for (int s = 0; s < starCount; ++s) {
        // Centres the row on the holder: three stars sit at -26, 0 and 26, two at -13 and 13.
        // Dividing by 2.0 keeps the half step that integer division would lose for even counts.
        Object& star = content::AddRect(holder, "Star" + std::to_string(s),
                                        (s - (starCount - 1) / 2.0) * 26, 0, 22, 22);
        node.stars.emplace_back(star.AddComponent<foundation::SkinableImage>());
    }
    holder.SetActive(false);
    node.starsHolder = &holder;
}

}  // namespace

// The new list has to be stored first, because SetupNodes reads _nodeDatas and takes no argument.
void Map::SetNodeDatas(std::vector<NodeData> nodes) {
    _nodeDatas = std::move(nodes);
    SetupNodes();
}

const std::vector<platform::engine::Ref<Node>>& Map::Nodes() {
    // A flag and not an emptiness test, so a map without spots is not searched again, and no spot
    // is subscribed to twice.
    if (!_found) {
        _found = true;
        // The handler holds a Ref instead of a bare this and checks it on each click, so a click
        // that comes after the map is gone does nothing.
        const platform::engine::Ref<Map> self(this);
        for (auto* node : GetObject().GetComponentsInChildren<Node>(true)) {
            _nodes.emplace_back(*node);
            _nodeClicks.push_back(node->OnNodeSelected.SubscribeScoped([self](int index) {
                if (auto* map = self.Get()) {
                    map->NodeSelected(index);
                }
            }));
        }
    }
    return _nodes;
}

void Map::SetupNodes() {
    const auto& nodes = Nodes();
    // A mismatch is only reported. With 10 spots and 12 records the loop below still serves the 10
    // spots, and the records that match none go unused.
    if (nodes.size() != _nodeDatas.size()) {
        foundation::Log::Error("Node count mismatch in Rudevav Journey Map!\nNodes in map: " +
                                   std::to_string(nodes.size()) +
                                   ". Nodes from Server: " + std::to_string(_nodeDatas.size()) +
                                   ".\nProceeding with the nodes that exist in the map prefab.",
                               LogChannelName);
    }
    for (const auto& ref : nodes) {
        auto* node = ref.Get();
        // The list is kept from the first search, so a Ref in it may be null by now.
        if (!node) {
            continue;
        }
        // Matches by index and not by position, so layout and server may list the nodes in
        // different orders. A spot without a match gets no SetData call.
        const auto found =
            std::find_if(_nodeDatas.begin(), _nodeDatas.end(),
                         [&](const NodeData& data) { return data.index == node->NodeIndex(); });
        if (found != _nodeDatas.end()) {
            node->SetData(*found);
        }
    }
}

// Checks the text completely down to the "nodes" list before creating anything, so a rejected
// layout leaves parent unchanged. The returned component belongs to the new object, not to the
// caller.
Map* BuildMapLayout(Object& parent, std::string_view name, const std::string& layoutJson) {
    foundation::json::Value layout;
    try {
        layout = foundation::json::Value::Parse(layoutJson);
    } catch (const std::exception& e) {
        foundation::Log::Error(
            "Journey map layout " + std::string(name) + " is no JSON: " + e.what(), LogChannelName);
        return nullptr;
    }
    // Find is called only on an object; a text that is valid JSON but a list or a number takes the
    // same error path as a missing key.
    const auto nodes = layout.IsObject() ? layout.Find("nodes") : std::nullopt;
    if (!nodes || !nodes->IsArray()) {
        foundation::Log::Error("Journey map layout " + std::string(name) + " has no \"nodes\" list",
                               LogChannelName);
        return nullptr;
    }
    Object& mapObject = content::AddRect(parent, std::string(name), 0, 0, LayoutWidth, 400);
    // Spots are placed on a layout LayoutWidth wide: the map is scaled to its holder's width.
    if (const auto* holder = platform::ui::AsRect(parent); holder && holder->GetRect().width > 0) {
        // A holder 500 wide gives 0.5, so a spot at x -420 shows at -210. One factor serves both
        // axes and keeps the proportions; the width test above prevents a scale of 0, which would
        // collapse the map.
        const double scale = holder->GetRect().width / LayoutWidth;
        mapObject.GetTransform().SetLocalScale({scale, scale, 1});
    }
    for (std::size_t i = 0; i < nodes->Size(); ++i) {
        const auto spot = nodes->At(i);
        // Reads one number of the spot, or the fallback if the entry is no object or the key is
        // missing or not numeric. An entry {"x": 10} at position 4 becomes node 4 at (10, 0)
        // without stars.
        const auto number = [&](std::string_view key, double fallback) {
            const auto value = spot.IsObject() ? spot.Find(key) : std::nullopt;
            return value && value->IsNumber() ? value->AsDouble() : fallback;
        };
        AddNodeSpot(mapObject, static_cast<int>(number("nodeIndex", static_cast<double>(i))),
                    number("x", 0), number("y", 0), static_cast<int>(number("stars", 0)));
    }
    return &mapObject.AddComponent<Map>();
}

}  // namespace features::leagues::RudevavJourney
