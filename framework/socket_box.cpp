// A box whose sockets settle it themselves: a filled socket plays through its last frame on to its
// first, and that frame's script (the same for every socket) rests the box with each filled
// socket shown full, or opens it once every socket is filled. The drops into it only play the
// socket (`SocketDrop` with `.opens = {}`); nothing waits on a timer.
#include <algorithm>

#include "framework/level.h"

namespace qv::fw {
namespace {

bool full(const SocketBox& box) {
  return std::all_of(box.hits.begin(), box.hits.end(), [](const FlagRef& f) { return f->value(); });
}

Clip& socketOf(Clip& box, const SocketBox& config, std::size_t k) {
  return box.at(config.socket + std::to_string(config.firstSocket + static_cast<int>(k)));
}

// Each filled socket on its last frame, each empty one still on its first.
void showSockets(Clip& box, const SocketBox& config) {
  for (std::size_t k = 0; k < config.hits.size(); ++k) {
    Clip& s = socketOf(box, config, k);
    if (config.hits[k]->value())
      s.jumpTo(s.totalFrames());
    else
      s.stop();
  }
}

}  // namespace

void Level::socketBox(Clip& box, SocketBox config) {
  if (config.hits.empty()) throw ScriptError("the socket box " + box.name() + " names no hit flags");
  if (config.open.empty()) throw ScriptError("the socket box " + box.name() + " names no open stage");
  auto shared = std::make_shared<SocketBox>(std::move(config));
  auto settle = [this, shared, weak = std::weak_ptr<Clip>(box.self())] {
    auto b = weak.lock();
    if (!b) return;
    b->stop();
    if (full(*shared)) return jumpTo(*b, shared->open);
    showSockets(*b, *shared);
    enabletrue();
  };
  for (std::size_t k = 0; k < shared->hits.size(); ++k) {
    Clip& s = socketOf(box, *shared, k);
    expectFrames(s, 3);  // played from 2, its last frame must not be the one it is played from
    onFrame(s, s.totalFrames() - 1, [weak = std::weak_ptr<Clip>(box.self())] {
      if (auto b = weak.lock()) b->stop();
    });
    onFrame(s, 0, settle);
  }
  auto rests = [shared](Clip& b) {
    b.stop();
    if (full(*shared)) jumpTo(b, shared->open);
  };
  auto opens = [this, shared](Clip& b) {
    b.stop();
    enabletrue();
    offer(b, shared->offers);
    if (shared->opened) shared->opened(b);
  };
  if (shared->resting.label.empty())
    onFrame(box, shared->resting.frame - 1, ClipScript(rests));
  else
    onLabel(box, shared->resting.label, ClipScript(rests));
  if (shared->open.label.empty())
    onFrame(box, shared->open.frame - 1, ClipScript(opens));
  else
    onLabel(box, shared->open.label, ClipScript(opens));
  // The arrival: what every socket's first frame would do, once.
  settle();
}

void Level::socketBox(At at, std::string path, SocketBox config) {
  Thing t{.at = std::move(at), .path = std::move(path)};
  for (std::size_t k = 0; k < config.hits.size(); ++k)
    t.parts.push_back(config.socket + std::to_string(config.firstSocket + static_cast<int>(k)));
  for (const Reward& r : config.offers) {
    if (!r.child.empty()) t.parts.push_back(r.child);
    if (r.taken) t.prizes.push_back(r.taken.get());
  }
  t.shownParts = t.parts;
  t.picture = [config](Clip& b) {
    b.stop();
    const bool open = full(config);
    jumpTo(b, open ? config.open : config.resting);
    showSockets(b, config);
    if (open)
      for (const Reward& r : config.offers)
        if (!r.child.empty() && r.taken && r.taken->value()) b.at(r.child).setVisible(false);
  };
  t.play = [this, config = std::move(config)](const std::string& p) { socketBox(clip(p), config); };
  addThing(std::move(t));
}

}  // namespace qv::fw
