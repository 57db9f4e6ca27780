#pragma once
// Map: the root of a journey map's layout (namespace features::leagues::RudevavJourney): lays
// the journey's nodes onto the Node spots under it, each spot taking the first NodeData whose
// index is its nodeIndex (a spot without one keeps no data). A layout whose spot count differs
// from the server's node count logs one error and goes on with the spots it has.
//
// A map pack carries its layout as data, the Json entry "map_prefab":
//   {"nodes": [{"nodeIndex": 0, "x": -420, "y": -120, "stars": 3}, ...]}
// BuildMapLayout makes the compiled-in Map template from it; a text that is not such a
// document is logged and gives an empty map.
//
// Rules: main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "features/leagues/rudevavjourney/JourneyData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace features::leagues::RudevavJourney {

class Node;

class Map : public platform::engine::Component {
public:
    std::string MapName;
    platform::engine::Event<int> OnNodeSelected;

    void SetNodeDatas(std::vector<NodeData> nodes);
    const std::vector<NodeData>& NodeDatas() const { return _nodeDatas; }
    // The Node spots under the map, found on first use.
    const std::vector<platform::engine::Ref<Node>>& Nodes();
    void SetupNodes();
    void NodeSelected(int index) { OnNodeSelected.Raise(index); }

private:
    std::vector<NodeData> _nodeDatas;
    std::vector<platform::engine::Ref<Node>> _nodes;
    std::vector<platform::engine::Subscription> _nodeClicks;
    bool _found = false;
};

// Builds the map's object under parent from a "map_prefab" text; the Map component, or null
// (logged) for a text that is not a layout.
Map* BuildMapLayout(platform::engine::Object& parent, std::string_view name,
                    const std::string& layoutJson);

}  // namespace features::leagues::RudevavJourney
