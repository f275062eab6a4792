// The gate works and the sea gate: the crank pushed into the gearbox and turned sets the great
// wheel going; through the arch it opens, the brake housing's knob lets the sea gate rise, and
// when it is up the level is done.
#include "level02/game_mc2.h"

namespace qv::level02 {
namespace {

// Where the brake's link goes while the gate rises: above the stage, out of reach.
constexpr Point kBrakeAway{595, -196};

}  // namespace

void GameMc2::ending() {
  closeUp("zoom37", fw::backTo("zoom38"), [this] { gearbox(clip("zm37_mc")); });

  // The works: the wheel turns once, on the first arrival after the crank; the gearbox stands
  // beside it as it is.
  closeUp("zoom38", fw::backTo("main1"), [this] { gearbox(clip("zm37_mc")); });
  opensOnArrival(fw::in("zoom38", {}, false), "zm38_mc", {.after = talmocheck, .opened = puzzlesolved[45]});

  // The sea gate: it rises once the brake is off, on every arrival until it is up; then the end.
  closeUp("zoom39", fw::backTo("zoom38"), [this] {
    Clip& gate = clip("zm39_mc");
    onFrame(gate, 0, [this](Clip& g) {
      g.stop();
      if (!talmocheck2 || puzzlesolved[60]) return;
      clip("zoom40").moveTo(kBrakeAway);
      g.playFrom(2);
    });
    onFrame(gate, gate.totalFrames() - 1, [this](Clip& g) {
      puzzlesolved[60] = true;
      g.stop();
      completeLevel();
    });
  });

  // The brake: one tap turns it, input held until the turn is done; a second later the gate.
  closeUp("zoom40", fw::backTo("zoom39"), [this] {
    Clip& knob = stopped("zm40_mc.knob2");
    onFrame(knob, 0, [this](Clip& k) {
      if (talmocheck2) return goTo("zoom39");
      oneShot(k,
              {.flag = talmocheck2, .from = 2, .keepsHand = false, .goesTo = "zoom39", .goesAfterMs = 1000});
    });
    onFrame(knob, knob.totalFrames() - 1, [this](Clip& k) {
      enabletrue();
      k.stop();
    });
  });
}

// The gearbox: the empty socket, then the crank in it; the crank, turned once, leads on to the
// works. Its copy beside the works shows the same, and its jumps there change nothing.
void GameMc2::gearbox(Clip& box) {
  stages(box, {{"", knob_Hit, {}, 1}, {"", {}, [this](Clip& b) { crankIn(b); }, box.totalFrames(), 2}});
}

// The crank seated: turned once, it leads on to the works.
void GameMc2::crankIn(Clip& box) {
  Clip& crank = box.at("knob1");
  crank.stop();
  const std::weak_ptr<Clip> weak = box.self();
  onFrame(crank, 0, [this, weak](Clip& c) {
    if (auto held = weak.lock()) held->stop();
    c.stop();
    if (talmocheck) return goTo("zoom38");
    oneShot(c, {.flag = talmocheck, .from = 2, .locks = false, .keepsHand = false});
  });
  onFrame(crank, crank.totalFrames() - 1, [this, weak](Clip& c) {
    if (auto held = weak.lock()) held->stop();
    c.stop();
    enabletrue();
    goTo("zoom38");
  });
  if (crank.frame() == crank.totalFrames()) goTo("zoom38");
}

}  // namespace qv::level02
