// The inner views of the items carried: the grapnel takes the rope, the crate the hammer and the
// chain the stock anchor; the spyglass case and the matchbox open with one tap; the captain's
// chart unfolds to show its four compass roses, the code of the chest in the vault.
#include "framework/sounds.h"
#include "level02/game_mc2.h"

namespace qv::level02 {

void GameMc2::innerViews() {
  const std::string click(fw::sounds::kClick);
  for (int k = 1; k <= 6; ++k) innerView("iner" + std::to_string(k));
  // The combinations, each waiting for its drop.
  puzzle(fw::in("iner1"), "puz1in1",
         {.solved = rope_hit, .rewards = {fw::reward("oc", RopeWithAnchor3, longrope_taken1)}});
  puzzle(fw::in("iner2"), "in2_mc",
         {.solved = in2_hit, .rewards = {fw::reward("oc", Binocular7, light_taken1)}});
  puzzle(fw::in("iner5"), "in5_mc",
         {.solved = in3chain_Hit, .rewards = {fw::reward("oc", ChainWithAnchor, chainHook_taken1)}});
  // The one-tap views.
  opensOnTap(fw::in("iner3"), "in3_mc", puzzlesolved[2], click,
             {fw::reward("oc", Binocular8, binacular_taken1)});
  opensOnTap(fw::in("iner4"), "in4_mc", puzzlesolved[13], std::string(fw::sounds::kDoorOpen),
             {fw::reward("oc", MatchStick, matchstick_taken1)});
  opensOnTap(fw::in("iner6"), "in6_mc", puzzlesolved[15], click);
}

}  // namespace qv::level02
