#include "test_level.h"

namespace qv::fw::testlevel {

const std::vector<std::string> kItemNames = {"", "Stone", "Key", "Box", "Gem", "Coin"};

TestLevel::TestLevel(LevelDevices devices, SoundPanelFactory panel)
    : Level(devices, LevelSettings{
                         .number = 99, .slots = 6, .itemNames = kItemNames, .soundPanel = std::move(panel)}) {
  standardScenes();
  route("shit1", "main2");

  scene("main1", [this] {
    item("psymbol1", Stone, stone_taken);
    lockedContainer("drawer1",
                    {.dials = "a", .answer = {2, 3, 1, 1}, .solved = drawer_open, .sound = "quor_drawer"},
                    reward("oc", Key, key_taken));
  });
  scene("main2", [this] {
    clickBox("box1", {.tap = "hit", .flag = box_open, .sound = "quor_click"}, reward("oc", Box, box_taken));
  });
  closeUp("zoom1", backTo("main1"), [this] {
    puzzle("stand", {.solved = stone_hit});
    puzzle("order", {.solved = order_solved,
                     .arm = [this](Clip& c) { armOrder(c); },
                     .reward = reward("oc", Coin, coin_taken)});
  });
  closeUp("zoom2", backTo("main2"), [this] {
    // Each socket shows its item once it holds one; its end lifts the input lock of the drop.
    for (int k = 1; k <= 3; ++k) puzzle("sockets.i" + std::to_string(k), {.solved = socket_hit[k]});
    puzzle("sockets", {.solved = sockets_full, .opened = [this](Clip&) {
                         removel();
                         after(500, [this] { goTo("cong"); });
                       }});
  });
  innerView("iner1", [this] { item("gem", Gem, gem_taken); });
  viewItem(Box, "iner1");
  usedUp(Box, [this] { return gem_taken.value(); });

  drop({.view = "zoom1", .items = {Stone}, .hit = stone_hit, .onto = "stand"});
  drop(SocketDrop{.view = "zoom2",
                  .box = "sockets",
                  .items = {Key, Gem, Coin},
                  .hits = &socket_hit,
                  .full = sockets_full});
  sound("quor_drawer");
  for (int kind = Stone; kind <= Coin; ++kind) takenFlag(kind, taken(kind));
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

// The press order: buttons b1 to b3 in the order 1, 3, 2; the order clip then opens.
void TestLevel::armOrder(Clip& order) {
  order_.restart();
  for (int b = 1; b <= 3; ++b) {
    Clip& button = order.at("b" + std::to_string(b));
    button.setHandCursor(true);
    button.on(ClipEvent::Click, "order", [this, b, o = std::weak_ptr<Clip>(order.self())](const Event&) {
      playsound(sounds::kClick);
      if (order_.press(b) != puzzles::PressOrder::Result::Complete) return;
      order_solved = true;
      enablefalse();
      if (auto c = o.lock()) c->playFrom(2);
    });
  }
}

}  // namespace qv::fw::testlevel
