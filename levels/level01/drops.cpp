// Where level 1's items are used: each rule names the view, the items, the flag that records the
// use, what it waits for, the clip the item must be released over and what that clip then does.
// They are tried in this order; the first that holds is the only one that acts.
#include "level01/game_mc1.h"

namespace qv::level01 {

void GameMc1::drops() {
  const std::vector<int> arrows = {Arrow10, Arrow29, Arrow30};
  const std::vector<int> diamonds = {Diamond14, Diamond7, Diamond8};

  // The horn: laid in its plinth once the cave painting has been seen.
  drop({.view = "main2",
        .items = {Horn},
        .hit = obj_hit[21],
        .when = [this] { return Clue4_Saw.value(); },
        .onto = "horn"});
  // The seeds go into its bowl after the five presses, without an animation (the horn stands
  // stopped at "s7" by then); the third sends the horn on to its last stage.
  for (int seed : {Seed28, Seed26, Seed27})
    drop({.view = "main2",
          .items = {seed},
          .hit = obj_hit[seed],
          .when = [this] { return see[5].value(); },
          .onto = "horn",
          .action = fw::DropAction::None,
          .locks = false,
          .then =
              [this] {
                if (obj_hit[26] && obj_hit[27] && obj_hit[28]) return clip("horn").jumpTo("s8");
                showPlantedSeeds(clip("horn"));
              }});

  // The tower door: the Bow on its rest stops it at frame 2 and leaves input free; then an Arrow.
  drop({.view = "zoom29",
        .items = {Bow},
        .hit = clickFinn[3],
        .onto = "house",
        .action = fw::DropAction::JumpAndStop,
        .locks = false});
  drop({.view = "zoom29",
        .items = arrows,
        .hit = clickFinn[4],
        .when = [this] { return clickFinn[3].value(); },
        .onto = "house",
        .from = 3});

  // The skull stand: each skull, released anywhere over it, goes into its own hollow; the stand
  // opens once the fourth hollow has played.
  drop(fw::SocketDrop{
      .view = "zoom27",
      .box = "stand6",
      .socket = "hit",
      .fits = {{kSkullOf[0]}, {kSkullOf[1]}, {kSkullOf[2]}, {kSkullOf[3]}},
      .items = {kSkullOf[0], kSkullOf[1], kSkullOf[2], kSkullOf[3]},
      .hits = {obj_hit[kSkullOf[0]], obj_hit[kSkullOf[1]], obj_hit[kSkullOf[2]], obj_hit[kSkullOf[3]]},
      .full = puzzlesolved4,
      .opensAfterLast = true});

  drop({.view = "zoom20", .items = {Amulet}, .hit = obj_hit[13], .onto = "stand8.hit"});
  drop({.view = "zoom17", .items = {Sword}, .hit = obj_hit[12], .onto = "stand9.hit"});

  // The popinjay: the Bow laid on it, then an Arrow shot at it.
  drop({.view = "main2", .items = {Bow}, .hit = clickFinn[1], .onto = "bird"});
  drop({.view = "main2",
        .items = arrows,
        .hit = clickFinn[2],
        .when = [this] { return clickFinn[1].value(); },
        .onto = "bird.hit",
        .plays = "bird",
        .from = 8});

  drop({.view = "zoom10",
        .items = {Handle},
        .hit = obj_hit[5],
        .onto = "clobe.hit1.hit",
        .plays = "clobe.hit1"});
  drop({.view = "zoom25", .items = {Stick}, .hit = obj_hit[18], .onto = "stand7.hit", .plays = "stand7"});

  // The diamond hollows: any diamond fits any of them; the flag is the hollow's.
  const std::pair<const char*, int> stands[] = {{"zoom30", 14}, {"zoom31", 7}, {"zoom32", 8}};
  int n = 1;
  for (const auto& [view, hit] : stands) {
    const std::string stand = "stand" + std::to_string(n++);
    drop({.view = view,
          .items = diamonds,
          .hit = obj_hit[hit],
          .onto = stand + ".hit",
          .plays = stand,
          .then = [this] {
            if (obj_hit[14] && obj_hit[7] && obj_hit[8]) puzzleSolved = true;
          }});
  }

  drop({.view = "zoom37", .items = {Chain}, .hit = obj_hit[20], .onto = "Well1.hit", .plays = "Well1"});
  // The hearth takes the two Stones in turn, whichever comes first.
  drop({.view = "zoom4",
        .items = {Stone1, Stone2},
        .hit = obj_hit[2],
        .when = [this] { return obj_hit[1].value(); },
        .onto = "hit",
        .plays = "FPlace",
        .from = 6});
  drop({.view = "zoom4", .items = {Stone1, Stone2}, .hit = obj_hit[1], .onto = "hit", .plays = "FPlace"});
  drop({.view = "zoom43", .items = {Key}, .hit = obj_hit[23], .onto = "cup1.hit", .plays = "cup1"});
}

}  // namespace qv::level01
