// What level 2's own set-up needs of its package beyond its declarations: the clips its rooms
// and scripted close-ups reach. The build writes them, with the declarations' own, into the list
// the packer checks.
#include "level02/game_mc2.h"

namespace qv::level02 {
namespace {

// "view path": what the view bodies reach (a drop's or a thing's clips are the framework's).
const char* const kClips[] = {
    "main1 pop_up",
    "main1 pop_up.talmoClose",
    "main1 red_but",
    "main1 main2",
    "main1 bmain3",
    "main1 zoom30",
    "main1 zm36_mc",
    "main1 zm34_mc",
    "main1 zm34_mc.n1",
    "main1 zm34_mc.n2",
    "main1 boat_mc",
    "main3 zm7_mc",
    "main3 zm13_mc.n1",
    "main3 zm13_mc.n2",
    "main3 zm16_mc",
    "main3 zm16_mc.knob_hit",
    "main3 zm16_mc.door_bg",
    "main5 zm27_mc.n1",
    "main5 zm27_mc.n2",
    "main5 zm27_mc.n3",
    "zoom7 zm7_mc",
    "zoom13 zm13_mc.n1",
    "zoom13 zm13_mc.n2",
    "zoom16 zm16_mc",
    "zoom16 zm16_mc.knob_hit",
    "zoom16 zm16_mc.door_bg",
    "zoom27 zm27_mc.n1",
    "zoom27 zm27_mc.n2",
    "zoom27 zm27_mc.n3",
    "zoom30 boat_mc",
    "zoom30 boat_mc.oc",
    "zoom34 zm34_mc",
    "zoom34 zm34_mc.n1",
    "zoom34 zm34_mc.n2",
    "zoom35 zm35_mc",
    "zoom35 zm35_mc.b1",
    "zoom35 zm35_mc.b2",
    "zoom35 zm35_mc.btn1",
    "zoom35 zm35_mc.btn2",
    "zoom36 zm36_mc",
    "zoom36 zm34_mc",
    "zoom36 zm34_mc.n1",
    "zoom36 zm34_mc.n2",
    "zoom37 zm37_mc",
    "zoom37 zm37_mc.knob1",
    "zoom38 zm37_mc",
    "zoom38 zm37_mc.knob1",
    "zoom38 zm38_mc",
    "zoom39 zm39_mc",
    "zoom39 zoom40",
    "zoom40 zm40_mc.knob2",
};

}  // namespace

std::vector<std::string> GameMc2::ownNeeds() const {
  std::vector<std::string> out;
  for (const char* line : kClips) out.push_back(std::string("child ") + line);
  out.push_back("sound quorvel2");  // the sound panel's loop
  return out;
}

}  // namespace qv::level02
