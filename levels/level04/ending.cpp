// The altar of the vestibule and the guardian: once the plank bridges the trench, the three moons
// laid in the altar's crescent hollows open its front on the spear and the bowl, seen from the
// vestibule and from the guardian's plinth (zoom41); both can be taken in either view, in either
// order. Once both are held the guardian takes them (zoom42, the level's end jump): he lowers his
// arms, the grille rises, and the end screen follows.
#include "level04/game_mc4.h"

namespace qv::level04 {
namespace {

constexpr std::uint64_t kEndScreenMs = 500;  // after the end clip's last frame

}  // namespace

void GameMc4::ending() {
  const fw::Rewards gifts = {fw::reward("oc1", Spear, bottle_taken[1]),
                             fw::reward("oc2", Bowl, bottle_taken[2])};
  closeUp("zoom41", fw::backTo("main2"));
  for (const char* view : {"main2", "zoom41"})
    socketTarget(fw::in(view, {}, false), "finalbox", fw::members(lever_hit), lever_solved, gifts);

  // The guardian before the grille. With the spear and the bowl held (the end jump brings the
  // player here then) the end clip plays once through from its second frame; at its last the level
  // is done: the clock and sounds stop, the record is cleared, and the end screen comes a moment
  // later. Input stays held from the second pickup until then. No back arrow leaves this view, so a
  // save that names it resumes in the vestibule, from where the end jump brings a game that holds
  // both straight back.
  closeUp("zoom42", fw::ViewBody{});
  resumeOn("zoom42", "main2");
  thing(fw::in("zoom42", {}, false), "endclip", {.play = [this](Clip& end) {
          end.stop();
          onFrame(end, 0, [this](Clip& e) {
            e.stop();
            if (bottle_taken[1] && bottle_taken[2]) e.playFrom(2);
          });
          onFrame(end, end.totalFrames() - 1, [this](Clip& e) {
            e.stop();
            completeLevel(kEndScreenMs, fw::Ending::ClearsRecordHeld);
          });
        }});
}

}  // namespace qv::level04
