// The inner views of the things carried, each on the indigo cloth over cypress boards: the mace,
// whose plug the rod pushes through onto the bird; the knife case, whose cover slides back at a
// tap onto four dials (the scroll's numbers) and then opens on the plum crest; the hook, onto
// which the cord is knotted; the clue letter, which unfolds at a tap; the black box, whose drawer
// wants its handle. Each carried thing leaves the bar once what it held has been taken.
#include "framework/sounds.h"
#include "level08/game_mc8.h"

namespace qv::level08 {

void GameMc8::innerViews() {
  viewItem(Mace, "iner1");
  viewItem(KnifeCase, "iner2");
  viewItem(Hook, "iner3");
  viewItem(Clue, "iner4");
  viewItem(Box, "iner5");
  // All four are tried whenever any inner view closes, and at every game entry; the clue leaves
  // with the wall cabinet's opening.
  usedUp(Mace, [this] { return obj7_taken.value(); });
  usedUp(KnifeCase, [this] { return obj12_taken.value(); });
  usedUp(Hook, [this] { return obj16_taken.value(); });
  usedUp(Box, [this] { return obj22_taken.value(); });

  innerView("iner1");
  puzzle(fw::in("iner1", {}, false), "hand",
         {.solved = i5_hit, .rewards = {fw::reward("obj7", Bird, obj7_taken)}});
  innerView("iner3");
  puzzle(fw::in("iner3", {}, false), "hook",
         {.solved = i15_hit, .rewards = {fw::reward("obj16", RopeWithHook, obj16_taken)}});
  innerView("iner5");
  puzzle(fw::in("iner5", {}, false), "box",
         {.solved = i20_hit, .rewards = {fw::reward("obj22", PaulowniaCrest, obj22_taken)}});

  // The letter unfolds at a tap and lies open on every later visit: read, it lets the wall
  // cabinet open.
  innerView("iner4");
  tapBox(fw::in("iner4", {}, false), "clue",
         {.opened = puzzlesolved[8], .tap = "", .sound = std::string(fw::sounds::kSlide), .from = "a1"});

  // The knife case in three stages on one clip: shut (a tap slides the cover back, "a1"), the
  // dials on frame 3 (the right numbers, once the scroll is read, open it from "a2"), and open
  // on the plum crest.
  innerView("iner2");
  thing(fw::in("iner2", {}, false), "knife",
        {.parts = {"q1", "q2", "q3", "q4", "obj12"}, .play = [this](Clip& knife) {
           knife.stop();
           onFrame(knife, 0, [this](Clip& k) {
             k.stop();
             if (puzzlesolved[4]) return k.jumpTo(kKnifeDials);
             Click_Movefun(k, k, puzzlesolved[4], "a1", std::string(fw::sounds::kSlide));
           });
           onFrame(knife, kKnifeDials - 1, [this](Clip& k) {
             enabletrue();
             k.stop();
             if (puzzlesolved[5]) return k.jumpTo(k.totalFrames());
             openLock(k, {.dials = "q",
                          .answer = {3, 2, 4, 1},
                          .solved = puzzlesolved[5],
                          .needs = puzzlesolved[3],
                          .plays = "a2"});
           });
           onFrame(knife, knife.totalFrames() - 1, [this](Clip& k) {
             k.stop();
             enabletrue();
             offer(k, fw::reward("obj12", PlumCrest, obj12_taken));
           });
         }});
}

}  // namespace qv::level08
