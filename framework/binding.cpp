// Puzzle clips bound with a level's own scripts.
#include "framework/level.h"

namespace qv::fw {

void Level::bind(Clip& c, const ClipBinding& b) {
  if (b.stops) c.stop();
  // The end first, so that a one-frame clip runs its start script there.
  if (b.end) onFrame(c, c.totalFrames() - 1, b.end);
  if (b.start) onFrame(c, 0, b.start);
  for (const auto& [frame, script] : b.frames) onFrame(c, frame - 1, script);
  for (const auto& [label, script] : b.stages)
    if (c.frameOf(label)) onLabel(c, label, script);
}

void Level::bound(At at, std::string path, ClipBinding play, std::optional<ClipBinding> copy,
                  std::vector<std::string> parts) {
  thing(std::move(at), std::move(path),
        {.parts = parts,
         .shownParts = copy ? parts : std::vector<std::string>{},
         .play = [this, play = std::move(play)](Clip& c) { bind(c, play); },
         .show =
             [this, copy = std::move(copy)](Clip& c) {
               if (copy) bind(c, *copy);
             }});
}

}  // namespace qv::fw
