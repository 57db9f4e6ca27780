#pragma once
// Callbacks that wait until every id of their set is cached (namespace foundation). The avatar
// and club-data caches keep one table each: a registration joins the entry of an equal set,
// and a set leaves the table, with all its callbacks, once each of its ids is cached.
//
//   foundation::WaitingSets<std::string, Callback> waiting;
//   waiting.Register(ids, std::move(onCached));
//   for (auto& [ids, callbacks] : waiting.TakeComplete(isCached)) Fire(ids, callbacks);
//
// Complete sets leave before their callbacks run, so a callback that asks again gets a
// registration of its own and nobody is called twice.

#include <algorithm>
#include <cstddef>
#include <set>
#include <utility>
#include <vector>

namespace foundation {

template <class Id, class Callback>
class WaitingSets {
public:
    using IdSet = std::set<Id>;
    using Entry = std::pair<IdSet, std::vector<Callback>>;

    void Register(const IdSet& ids, Callback callback) {
        const auto it = std::find_if(_entries.begin(), _entries.end(),
                                     [&](const Entry& entry) { return entry.first == ids; });
        if (it != _entries.end()) {
            it->second.push_back(std::move(callback));
        } else {
            _entries.emplace_back(ids, std::vector<Callback>{std::move(callback)});
        }
    }

    // The entries whose ids all satisfy isCached(id), taken out of the table.
    template <class IsCached>
    std::vector<Entry> TakeComplete(const IsCached& isCached) {
        std::vector<Entry> complete;
        for (auto it = _entries.begin(); it != _entries.end();) {
            if (std::all_of(it->first.begin(), it->first.end(), isCached)) {
                complete.push_back(std::move(*it));
                it = _entries.erase(it);
            } else {
                ++it;
            }
        }
        return complete;
    }

    std::size_t Size() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace foundation
