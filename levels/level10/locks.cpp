// The seven combination locks. Every lock turns its dials "n" with a click before each turn,
// slides open from "p1", and waits for its clue: the picture stone seen, the cup made whole, a
// letter unrolled, the tiles laid out, the chart opened, the well's stone seen. Five check at a
// press on their iron knob, the tool chest and the coin panel at every turn. Open, a lock has no
// more use for the thing that gave its clue: it leaves the bar as the reward is offered.
#include "level10/game_mc10.h"

namespace qv::level10 {
namespace {

template <std::size_t N>
puzzles::Answer answerOf(const std::array<int, N>& frames) {
  return {frames.begin(), frames.end()};
}

void hideTaken(Clip& c, const fw::Rewards& prizes) {
  for (const fw::Reward& r : prizes)
    if (r.taken->value()) c.at(r.child).setVisible(false);
}

std::vector<std::string> childrenOf(const fw::Rewards& prizes) {
  std::vector<std::string> out;
  for (const fw::Reward& r : prizes) out.push_back(r.child);
  return out;
}

}  // namespace

void GameMc10::locks() {
  closeUp("zoom4", fw::backTo("zoom5"));
  lock(fw::in("zoom4", {}, false), "m2zm4",
       {.answer = answerOf(m2zm4arrz1), .solved = puz_solved[2], .needs = clue_saw[1], .button = "m2zm4lock"},
       {}, {}, [this](Clip&) { goTo("zoom5"); });
  closeUp("zoom10", fw::backTo("main2"));
  lock(fw::in("zoom10"), "m2zm10",
       {.answer = answerOf(m2zm10arrz1), .solved = puz_solved[3], .needs = i_hit[10], .button = "m2zm10lock"},
       {fw::reward("mc", CluePaper2, cluepaper2_taken)}, {Trophy});
  closeUp("zoom12", fw::backTo("main1"));
  lock(fw::in("zoom12"), "m1zm12",
       {.answer = answerOf(m1zm12arrz1),
        .solved = puz_solved[4],
        .needs = paper1_click,
        .button = "m1zm12lock"},
       {fw::reward("mc", Symbol2, symbol2_taken)}, {CluePaper2});
  closeUp("zoom15", fw::backTo("main1"));
  lock(fw::in("zoom15"), "m1zm15",
       {.answer = answerOf(m1zm15arrz1),
        .solved = puz_solved[5],
        .needs = clue_saw[6],
        .button = "m1zm15lock"},
       {fw::reward("mc", Map, map_taken)}, {Symbol1, Symbol2, Symbol3});
  closeUp("zoom16", fw::backTo("main3"));
  lock(fw::in("zoom16"), "m3zm16",
       {.answer = answerOf(m3zm16arrz1),
        .solved = puz_solved[6],
        .needs = clue_saw[5],
        .button = "m3zm16lock"},
       {fw::reward("mc", Hammer, hammer_taken)}, {Map});
  closeUp("zoom19", fw::backTo("main3"));
  lock(fw::in("zoom19"), "m3zm19",
       {.answer = answerOf(m3zm19arrz1), .solved = puz_solved[7], .needs = clue_saw[2]},
       {fw::reward("mc", Key, key_taken)});
  closeUp("zoom30", fw::backTo("main1"));
  coinPanel();
}

void GameMc10::lock(fw::At at, const std::string& path, fw::Lock l, fw::Rewards prizes,
                    std::vector<int> usesUp, std::function<void(Clip&)> opened) {
  l.dials = "n";
  l.plays = "p1";
  std::vector<std::string> parts = fw::numbered("n", static_cast<int>(l.answer.size()));
  if (!l.button.empty()) parts.push_back(l.button);
  const std::vector<std::string> shown = childrenOf(prizes);
  parts.insert(parts.end(), shown.begin(), shown.end());
  const fw::FlagRef solved = l.solved;
  auto play = [this, l, solved, prizes, usesUp, opened](Clip& c) {
    puzzle(c, {.solved = solved,
               .arm =
                   [this, l](Clip& lockClip) {
                     // The lock leaves its button running; the button stands still all the same.
                     if (!l.button.empty()) lockClip.at(l.button).stop();
                     openLock(lockClip, l);
                   },
               .opened =
                   [this, prizes, usesUp, opened](Clip& open) {
                     const bool offered = !prizes.empty() && !prizes.front().taken->value();
                     if (offered)
                       for (int kind : usesUp) visiblefalse(kind);
                     if (opened) opened(open);
                   },
               .rewards = prizes});
  };
  auto show = [solved, prizes](Clip& c) {
    c.stop();
    c.jumpTo(solved->value() ? c.totalFrames() : 1);
    if (solved->value()) hideTaken(c, prizes);
  };
  thing(std::move(at), path, {.parts = parts, .shownParts = shown, .play = play, .show = show});
}

void GameMc10::opens(fw::At at, const std::string& path, fw::FlagRef done, fw::Rewards prizes,
                     std::function<void(Clip&)> opened) {
  puzzle(std::move(at), path, {.solved = done, .opened = std::move(opened), .rewards = std::move(prizes)});
}

// Sockets `a1` upward, each shown while its flag holds; once `full` the clip stands at its end.
void GameMc10::sockets(fw::At at, const std::string& path, std::vector<fw::FlagRef> hits, fw::FlagRef full,
                       fw::Rewards prizes) {
  std::vector<std::string> parts = fw::numbered("a", static_cast<int>(hits.size()));
  const std::vector<std::string> shown = childrenOf(prizes);
  parts.insert(parts.end(), shown.begin(), shown.end());
  auto showSockets = [hits](Clip& c) {
    for (std::size_t k = 0; k < hits.size(); ++k)
      c.at("a" + std::to_string(k + 1)).setVisible(hits[k]->value());
  };
  auto play = [this, full, prizes, showSockets](Clip& c) {
    puzzle(c, {.solved = full, .arm = showSockets, .rewards = prizes});
  };
  auto show = [full, prizes, showSockets](Clip& c) {
    c.stop();
    c.jumpTo(full->value() ? c.totalFrames() : 1);
    if (full->value()) return hideTaken(c, prizes);
    showSockets(c);
  };
  thing(std::move(at), path, {.parts = parts, .shownParts = parts, .play = play, .show = show});
}

// The coin panel: the four coins in their hollows lift the shutter off the dials (frame 2), where
// the lock waits for the blue-corded letter; open, it gives the last garnet piece.
void GameMc10::coinPanel() {
  const std::vector<fw::FlagRef> coins = {i_hit[23], i_hit[24], i_hit[25], i_hit[26]};
  const fw::Rewards prizes = {fw::reward("mc", DiamondPiece3, reddiamond3_taken)};
  auto allIn = [coins] {
    return std::all_of(coins.begin(), coins.end(), [](const fw::FlagRef& f) { return f->value(); });
  };
  auto showCoins = [coins](Clip& c) {
    for (std::size_t k = 0; k < coins.size(); ++k)
      c.at("a" + std::to_string(k + 1)).setVisible(coins[k]->value());
  };
  const fw::Lock dials{.dials = "n",
                       .answer = answerOf(m1zm30arrz1),
                       .solved = puz_solved[8],
                       .needs = paper2_click,
                       .plays = "p1"};
  auto play = [this, allIn, showCoins, dials, prizes](Clip& c) {
    c.stop();
    if (c.totalFrames() < 3) throw ScriptError("the coin panel " + c.name() + " needs three frames at least");
    onFrame(c, 0, [this, allIn, showCoins](Clip& p) {
      p.stop();
      if (puz_solved[8]) return p.jumpTo(p.totalFrames());
      if (allIn()) return p.jumpTo(2);
      showCoins(p);
    });
    onFrame(c, 1, [this, dials](Clip& p) {
      p.stop();
      if (puz_solved[8]) return p.jumpTo(p.totalFrames());
      openLock(p, dials);
    });
    onFrame(c, c.totalFrames() - 1, [this, prizes](Clip& p) {
      p.stop();
      enabletrue();
      if (!reddiamond3_taken) visiblefalse(CluePaper3);
      offer(p, prizes);
    });
  };
  auto show = [this, allIn, showCoins, prizes](Clip& c) {
    c.stop();
    if (puz_solved[8]) {
      c.jumpTo(c.totalFrames());
      return hideTaken(c, prizes);
    }
    // On frame 2 the art draws the four coins seated; the sockets stand on frame 1 alone.
    if (allIn()) return c.jumpTo(2);
    c.jumpTo(1);
    showCoins(c);
  };
  std::vector<std::string> parts = {"a1", "a2", "a3", "a4", "mc"};
  thing(fw::in("zoom30"), "m1zm30", {.parts = parts, .shownParts = parts, .play = play, .show = show});
}

}  // namespace qv::level10
