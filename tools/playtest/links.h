// The links between views, for `go LABEL`. A link is a clip named after the label it leads to
// (a room's way to a close-up, a door, a back arrow named after the view it goes back to), or a
// close button or plain back arrow, which return to the view before. The links on screen are
// read live; those of the other views from the level clip's timeline, so that a way can be
// planned before it is walked.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/playtest/game.h"

namespace qv::playtest {

struct Link {
  Clip* clip = nullptr;
  std::string to;  // the label it leads to; empty for a way back to the view before
};

// The links on screen that a finger can tap now, inside the level clip: clips named after a
// label, the ways back, and clips that the level routes to a label.
std::vector<Link> linksShown(Game& game, Clip& level);

// For each label of the level clip, the labels that the clips its timeline places on that
// label's frame are named after, or that the level routes them to.
using LinkGraph = std::map<std::string, std::set<std::string>>;
LinkGraph linkGraph(Game& game, const Clip& level);

// The first label on a shortest way from `from` to `to`, leaving `from` only by `first` and
// following `graph` after that, never by an edge in `blocked`; nothing when there is no way.
std::optional<std::string> firstHop(const LinkGraph& graph, const std::string& from,
                                    const std::set<std::string>& first, const std::string& to,
                                    const std::set<std::pair<std::string, std::string>>& blocked);

}  // namespace qv::playtest
