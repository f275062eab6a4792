#include "test_level.h"

namespace qv::fw::testlevel {

const std::vector<std::string> kItemNames = {"", "Stone", "Key", "Box", "Gem", "Coin"};

namespace {

LevelSettings settingsOf(SoundPanelFactory panel, const TestLevel::Adjust& adjust) {
  LevelSettings s{.number = 99,
                  .slots = 6,
                  .itemNames = kItemNames,
                  .soundPanel = std::move(panel),
                  .locks = {.sound = "quor_drawer"},
                  .backArrow = "",  // the packer's close-ups: a link back to the room
                  .hud = "hud"};
  if (adjust) adjust(s);
  return s;
}

}  // namespace

TestLevel::TestLevel(LevelDevices devices, SoundPanelFactory panel, const Adjust& adjust)
    : Level(devices, settingsOf(std::move(panel), adjust)) {
  standardScenes();
  route("shit1", "main2");

  scene("main1");
  item(in("main1"), "psymbol1", Stone, stone_taken);
  lockedContainer(in("main1"), "drawer1", {.dials = "a", .answer = {2, 3, 1, 1}, .solved = drawer_open},
                  {reward("oc", Key, key_taken)});
  scene("main2");
  tapBox(in("main2"), "box1", {.opened = box_open, .prizes = {reward("oc", Box, box_taken)}});

  closeUp("zoom1", backTo("main1"));
  puzzle(in("zoom1", {}, false), "stand", {.solved = stone_hit});
  // The press order: buttons b1 to b3 in the order 1, 3, 2, anew at every visit; it then opens.
  pressOrder(in("zoom1", {}, false), "order",
             {.order = &order_, .count = 3, .solved = order_solved, .anew = true},
             {reward("oc", Coin, coin_taken)});

  closeUp("zoom3", backTo("main2"));
  pushBoard(in("zoom3"), "board",
            {.start = boardStart(),
             .lineMarkers = {"hit1", "hit2", "v1", "v2", "v3", "hit2", "hit1", "v3", "v2", "v1"},
             .solved = board_solved});

  closeUp("zoom2", backTo("main2"), [this] {
    // Each socket shows its item once it holds one; its end lifts the input lock of the drop.
    for (int k = 1; k <= 3; ++k) puzzle("sockets.i" + std::to_string(k), {.solved = socket_hit[k]});
    puzzle("sockets", {.solved = sockets_full, .opened = [this](Clip&) {
                         removel();
                         after(500, [this] { goTo("cong"); });
                       }});
  });
  innerView("iner1");
  item(in("iner1"), "gem", Gem, gem_taken);
  viewItem(Box, "iner1");
  usedUp(Box, [this] { return gem_taken.value(); });

  drop({.view = "zoom1", .items = {Stone}, .hit = stone_hit, .onto = "stand"});
  drop(SocketDrop{.view = "zoom2",
                  .box = "sockets",
                  .items = {Key, Gem, Coin},
                  .hits = members(socket_hit),
                  .full = sockets_full});
  for (int kind = Stone; kind <= Coin; ++kind) takenFlag(kind, taken(kind));
}

puzzles::PushBoard TestLevel::boardStart() {
  return puzzles::PushBoard({1, 3, 3, 3, 2, 3}, puzzles::PushBoard::gridLines(2, 3), 3, {0, 0, 1, 2, 0, 0});
}

Flag& TestLevel::taken(int kind) {
  switch (kind) {
    case Stone:
      return stone_taken;
    case Key:
      return key_taken;
    case Box:
      return box_taken;
    case Gem:
      return gem_taken;
    default:
      return coin_taken;
  }
}

}  // namespace qv::fw::testlevel
