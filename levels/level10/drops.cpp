// Where level 10's items are used, tried in this order: the torch on the cellar's bracket, the
// hammer on the well's ice, the key in the sword chest, the crank on the winch, the coins in the
// panel's hollows (each its own), the garnet pieces in the disc (the first free hollow), the gems
// in the cup's settings (the first free one), then the bowl on the cup, the sword on the rope's
// knot and the wheel on the rod. The coins and the garnet pieces leave input free: a filled hollow
// is only shown, and nothing plays that would free it again.
#include "level10/game_mc10.h"

namespace qv::level10 {
namespace {

fw::Drop onto(std::string view, int item, fw::Flag& hit, std::string target, std::string zone = "") {
  return {.view = std::move(view),
          .items = {item},
          .hit = hit,
          .onto = zone.empty() ? target : target + "." + zone,
          .target = target,
          .accepts = 1};
}

}  // namespace

void GameMc10::drops() {
  drop(onto("zoom2", FireTorch, i_hit[1], "m2zm2", "a1"));
  drop(onto("zoom17", Hammer, i_hit[14], "m2zm17", "a1"));
  drop(onto("zoom20", Key, i_hit[15], "m3zm20"));
  drop(onto("zoom32", Lever2, i_hit[27], "m3zm32"));

  // The fourth coin lifts the shutter off the dials at once: the panel stands on its frame 2,
  // whose script arms the lock.
  drop(fw::SocketDrop{.view = "zoom30",
                      .box = "m1zm30",
                      .socket = "a",
                      .fits = {{YellowCoin}, {GreenCoin}, {RedCoin}, {BlueCoin}},
                      .items = {YellowCoin, GreenCoin, RedCoin, BlueCoin},
                      .hits = {i_hit[23], i_hit[24], i_hit[25], i_hit[26]},
                      .accepts = 1,
                      .delayMs = 0,
                      .stillSockets = true,
                      .locksEach = false,
                      .locksWhenFull = false,
                      .opening = fw::DropAction::JumpAndStop});
  drop(fw::SocketDrop{.view = "zoom31",
                      .box = "m3zm31",
                      .socket = "a",
                      .items = {DiamondPiece1, DiamondPiece2, DiamondPiece3, DiamondPiece4},
                      .hits = {i_hit[17], i_hit[18], i_hit[19], i_hit[20]},
                      .accepts = 1,
                      .delayMs = 0,
                      .stillSockets = true,
                      .locksEach = false,
                      .locksWhenFull = false});
  // Each gem plays its setting, which frees input at its end; the cup itself waits for the bowl.
  drop(fw::SocketDrop{.view = "iner1",
                      .box = "iner1mc",
                      .socket = "a",
                      .items = {Diamond1, Diamond2, Diamond3},
                      .hits = {i_hit[3], i_hit[4], i_hit[5]},
                      .accepts = 1,
                      .opens = {},
                      .locksWhenFull = false});
  fw::Drop bowl = onto("iner1", Bowl, i_hit[10], "iner1mc");
  bowl.when = [this] { return i_hit[3] && i_hit[4] && i_hit[5]; };
  drop(bowl);
  drop(onto("zoom21", Sword, i_hit[16], "m3zm21", "a1"));
  drop(onto("iner6", LeverHead, i_hit[28], "iner6mc"));
}

}  // namespace qv::level10
