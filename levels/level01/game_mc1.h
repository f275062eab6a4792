// Level 1, the Archers' Keep: its flags, settings and hooks. Each room with its close-ups, each
// puzzle of its own and the drop rules live in their own file; this header is their vocabulary.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/level.h"
#include "framework/puzzles/press_order.h"
#include "level01/items.h"

namespace qv::level01 {

// A label that must stand on a fixed frame of a clip of a view, or the rules that jump there by
// frame number miss the script bound to it.
struct FixedLabel {
  std::string view;
  std::string clip;  // path from the level clip
  std::string label;
  int frame;
};

class GameMc1 : public fw::Level {
 public:
  // `panel` makes the sound panel; by default the level's own (soundMc1).
  explicit GameMc1(LevelDevices devices, fw::SoundPanelFactory panel = {});
  ~GameMc1() override;

  // What the rules need of the package, in the packer's requires form (what the build writes).
  std::vector<std::string> needs() const { return requires_(settings().hud); }
  static const std::vector<FixedLabel>& fixedLabels();

  // --- the level flags (100), saved under their own names
  // Items taken, by kind; 99 and 999: the Bow given back by the bird and by the house.
  QV_FLAGS(woodenstand_taken, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                               18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32, 99, 999});
  // The combination locks of drawer1 to drawer5 and the seven reels of drawer7 are open.
  QV_FLAG(num1_Corrected);
  QV_FLAG(num2_Corrected);
  QV_FLAG(num3_Corrected);
  QV_FLAG(num4_Corrected);
  QV_FLAG(num5_Corrected);
  QV_FLAG(num7_Corrected);
  // The wheel of the yard's box: stages 1 to 3, then the fourth, which opens the box.
  QV_FLAGS(OpenFix, 3);
  QV_FLAG(FinisFix);
  // The globe has opened its second part after the Handle was fitted.
  QV_FLAG(fixxFF);
  QV_FLAG(puzzlesolved4);  // all four skulls lie on the skull stand
  QV_FLAG(puzzlesolved6);  // the press order of the hall's stand is entered
  QV_FLAG(puzzleSolved);   // all three diamonds lie on their stands
  QV_FLAG(puzzlesolved7);  // the altar has been pressed after the diamonds
  QV_FLAG(puzzleSolved3);  // the altar's stand has opened
  // The reel drawer's first opening led to the board (1), and the board opened (2).
  QV_FLAGS(bclickFin, 2);
  // Items laid on their targets.
  QV_FLAGS(obj_hit, {1, 2, 5, 7, 8, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 26, 27, 28});
  // The Bow, then an Arrow, on the bird (1, 2) and on the house (3, 4).
  QV_FLAGS(clickFinn, 4);
  // The one-shot boxes: box1 to box10.
  QV_FLAGS(clickFin, 10);
  // The clues seen.
  QV_FLAG(Clue1_Saw);
  QV_FLAG(Clue2_Saw);
  QV_FLAG(Clue3_Saw);
  QV_FLAG(Clue4_Saw);
  QV_FLAG(Clue5_Saw);
  // The five presses on the horn, all set together at the fifth.
  QV_FLAGS(see, 5);
  // The six buttons of the amulet stand, pressed.
  QV_FLAGS(symbol_taken, 6);

 protected:
  // --- the framework's hooks
  void onLockOpened() override;
  void onInnerViewClosed(const std::string& strName) override;
  void onInventoryRestored() override;
  std::vector<std::string> ownNeeds() const override;

  // --- small steps that many views share
  Clip& stopped(std::string_view path);
  static void showLast(Clip& c) { c.jumpTo(c.totalFrames()); }
  static void hideWhen(Clip& c, bool hidden) {
    if (hidden) c.setVisible(false);
  }

 private:
  // Each room with its close-ups, the puzzles of their own, the inner views, the drops.
  void navigation();
  void hall();
  void pressOrder();
  void house();
  void openDoor(Clip& house);
  void yard();
  void birdStages(Clip& bird);
  void showSkullsIn(Clip& stand);
  void showPlantedSeeds(Clip& horn);
  void openGlobe(Clip& globe);
  void globePicture(Clip& globe, bool showStage);
  void wheelBox();
  void showWheelBox(Clip& box, bool showStage);
  void hornStages(Clip& horn);
  void messageScripts(Clip& msg);
  void cellar();
  void amuletStand(Clip& stand, bool pressable);
  static std::vector<std::string> amuletParts();
  void tower();
  void wellYard();
  void cave();
  void innerViews();
  void drops();

  bool endConditionHolds() const;

  puzzles::PressOrder order_;  // the hall stand's presses so far (`pus`); not saved
};

}  // namespace qv::level01
