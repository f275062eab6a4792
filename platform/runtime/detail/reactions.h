// Reactions as clips and the stage keep them: entries of an event, a key and a shared callback.
// A key holds one reaction per event; a round of an event runs the reactions that were there
// when it began and still are when their turn comes.
#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace qv::detail {

template <class List, class Event>
auto findReaction(List& list, Event event, std::string_view key) {
  return std::find_if(list.begin(), list.end(),
                      [&](const auto& r) { return r.event == event && r.key == key; });
}

// Calls `run` with each reaction of the round. The callbacks are shared so that a running
// reaction survives its own removal; one that an earlier reaction of the round took away does
// not run.
template <class List, class Event, class Run>
void runReactions(const List& list, Event event, Run run) {
  std::vector<decltype(list.front().run)> due;
  for (const auto& r : list)
    if (r.event == event) due.push_back(r.run);
  for (const auto& reaction : due) {
    const bool still =
        std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.run == reaction; });
    if (still && *reaction) run(*reaction);
  }
}

}  // namespace qv::detail
