// The later close-ups and their clips: the rod on the crypt's floor, the bones in their loculi,
// the wall panel the rod levers open, the urn, the stone lid hauled down by the chain, the
// mosaics and the epitaph to be read, the bone box, the wheel box, the oak sprig's box, the nine
// dials, the medallion box, the votive doll and the iron-bound chest, the box of numerals. Each
// room shows its copies as they stand. The bronze door, the six buttons and the altar have files
// of their own.
#include "framework/sounds.h"
#include "level04/game_mc4.h"

namespace qv::level04 {
namespace {

constexpr int kMedalBoxFrames = 13;  // the last: the box open on a moon

}  // namespace

void GameMc4::laterCloseUps() {
  // Loose items, each hidden in its room once taken.
  const std::tuple<const char*, const char*, const char*, int, fw::Flag&> loose[] = {
      {"zoom20", "main5", "steal1", Rod, steal_taken1},
      {"zoom27", "main1", "bone1", Bone1, bone_taken[1]},
      {"zoom28", "main1", "bone2", Bone2, bone_taken[2]},
      {"zoom29", "main1", "bone3", Bone3, bone_taken[3]},
  };
  for (const auto& [view, room, path, kind, taken] : loose) {
    closeUp(view, fw::backTo(room));
    item(fw::in(view), path, kind, taken);
  }

  // Clues read by stepping up to them: the mosaic of sky, air and sea (the door's tiles), the
  // floor mosaic (the nine dials), the epitaph (the box of numerals).
  closeUp("zoom25", fw::backTo("main3"), [this] { Clue6_Saw = true; });
  closeUp("zoom33", fw::backTo("main2"), [this] { Clue7_Saw = true; });
  closeUp("zoom39", fw::backTo("main2"), [this] { Clue8_Saw = true; });

  // Opened by an item dropped on them (the drop rules), each then offering what it held.
  const std::tuple<const char*, const char*, const char*, fw::Flag&, fw::Reward> opened[] = {
      {"zoom21", "main1", "wall1", steal_hit1, fw::reward("oc", Star4, star_taken[4])},
      {"zoom24", "main4", "chain2", chain_hit1, fw::reward("oc", SunDisc1, doorsymbol_taken[1])},
      {"zoom31", "main2", "weelbox1", wheel_hit[2], fw::reward("oc", OwlMedal, symbol_taken[2])},
      {"zoom37", "main2", "box8", key_hit[1], fw::reward("oc", CluePaper, cluepaper_taken1)},
  };
  for (const auto& [view, room, path, hit, prize] : opened) {
    closeUp(view, fw::backTo(room));
    puzzle(fw::in(view), path, {.solved = hit, .rewards = {prize}});
  }

  // The urn: one tap lifts its lid, silently, input held until it is up; a star inside.
  closeUp("zoom22", fw::backTo("main4"));
  tapBox(fw::in("zoom22"), "box5",
         {.opened = Click_Move[2],
          .prizes = {fw::reward("oc", Star5, star_taken[5])},
          .tap = "",
          .sound = "",
          .from = "s11"});

  // The bone box: a bone in each hollow, any order; full, its lid opens on the cog wheel.
  closeUp("zoom30", fw::backTo("main4"));
  socketTarget(fw::in("zoom30"), "box6", fw::members(bone_hit), bone_solved,
               {fw::reward("oc", CogWheel, wheel_taken[2])});

  // The votive doll: the knife cuts its cord and the iron key falls free; the knife comes back
  // to the bar, unless the sack has been cut already.
  closeUp("zoom36", fw::backTo("main1"));
  puzzle(fw::in("zoom36"), "doll1",
         {.solved = knife_hit[1],
          .opened = [this](Clip&) { knifeBack(); },
          .rewards = {fw::reward("oc", IronKey, key_taken[1])}});

  combinationBoxes();
  medallionBox();
}

// The knife after a cut: hidden in its slot while the cut played, it shows again, or leaves the
// bar once it has cut both the doll's cord and the sack.
void GameMc4::knifeBack() {
  if (knife_hit[1] && knife_hit[2])
    visiblefalse(Knife);
  else
    visibletrue(Knife);
}

// Three boxes set by their dials, each checked at every turn: the oak sprig's box by its own
// relief, the nine dials by the floor mosaic, the box of numerals by the epitaph.
void GameMc4::combinationBoxes() {
  const std::string drawer(fw::sounds::kDrawer);
  // Once open the oak sprig's box rests on "s2", which must be its last frame, where the
  // dolphin is offered.
  closeUp("zoom32", fw::backTo("main2"), [this] {
    Clip& box = clip("numberbox1");
    expectLabelAt(box, "s2", box.totalFrames());
  });
  lockedContainer(fw::in("zoom32"), "numberbox1",
                  {.dials = "N", .answer = {5, 6}, .solved = num4_Corrected, .plays = "s11", .sound = drawer},
                  {fw::reward("oc", DolphinMedal, symbol_taken[3])});

  closeUp("zoom34", fw::backTo("main1"));
  lockedContainer(fw::in("zoom34"), "puzzle2",
                  {.dials = "N",
                   .answer = {5, 3, 2, 4, 1, 5, 4, 2, 1},
                   .solved = num5_Corrected,
                   .needs = Clue7_Saw,
                   .plays = "s11",
                   .sound = drawer},
                  {fw::reward("oc", BullMedal, symbol_taken[4])});

  closeUp("zoom40", fw::backTo("main5"));
  lockedContainer(fw::in("zoom40"), "numberbox2",
                  {.dials = "N",
                   .answer = {10, 5, 8},
                   .solved = num7_Corrected,
                   .needs = Clue8_Saw,
                   .plays = "s11",
                   .sound = ""},
                  {fw::reward("oc", Moon3, lever_taken[3])});
}

// The medallion box: each beast's medallion in its own hollow (the drop rules); full, the plate
// slides away onto four dot dials ("s2", frame 2), set at two dots each, which open it on a moon.
void GameMc4::medallionBox() {
  closeUp("zoom35", fw::backTo("main4"));
  const fw::Lock dots{
      .dials = "N", .answer = {2, 2, 2, 2}, .solved = num6_Corrected, .plays = "s22", .sound = ""};
  const fw::Reward moon = fw::reward("oc", Moon1, lever_taken[1]);
  auto medals = [this](Clip& box) {
    for (int k = 1; k <= 4; ++k) box.at("i" + std::to_string(k)).setVisible(symbol_hit[k].value());
  };
  std::vector<std::string> parts = fw::numbered("i", 4);
  for (std::string& dial : fw::numbered("N", 4)) parts.push_back(std::move(dial));
  stages(fw::in("zoom35"), "box7",
         {{"s1", symbol_solved, medals, 1},
          {"s2", num6_Corrected, [this, dots](Clip& box) { openLock(box, dots); }, 2},
          {"",
           {},
           [this, dots, moon](Clip& box) {
             fw::stillDials(box, dots, true);
             offer(box, moon);
           },
           kMedalBoxFrames}},
         {.prizes = {moon},
          .shows =
              [medals, dots](Clip& box, const std::string& stage) {
                if (stage == "s1") medals(box);
                if (stage != "s1") fw::stillDials(box, dots, stage.empty());
              },
          .parts = parts});
}

}  // namespace qv::level04
