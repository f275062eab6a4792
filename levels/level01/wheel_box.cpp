// The globe of the yard and the wheel box inside it. In zoom10 the Handle fitted to the globe
// opens its two parts one after the other and shows the box; a press on the box leads to zoom12,
// where the box's wheel is turned by holding its grip and let go in each stage's window in turn.
// The fourth stage opens the box, which holds a Bag.
#include "level01/game_mc1.h"
#include "level01/wheel.h"

namespace qv::level01 {
namespace {

constexpr const char* kTurnKey = "level01.turn";
constexpr const char* kLetGoKey = "level01.letgo";

std::string gripKey(int stage) {
  return "level01.grip" + std::to_string(stage);
}

}  // namespace

void GameMc1::wheelBox() {
  closeUp("zoom10", fw::backTo("main2"), [this] {
    Clip& globe = clip("clobe");
    Clip& upper = globe.at("hit1");
    Clip& lower = globe.at("hit2");
    const std::weak_ptr<Clip> low = lower.self();
    onFrame(upper, 0, [this, low](Clip& a) {  // clobehit1
      auto b = low.lock();
      if (!b) return;
      a.stop();
      const bool lowerOpen = fixxFF.value();  // as it stood before the upper part ran to its end
      if (obj_hit[5]) showLast(a);
      if (lowerOpen) showLast(*b);
    });
    onFrame(upper, upper.totalFrames() - 1, [this, low](Clip& a) {  // clobehit2
      auto b = low.lock();
      if (!b) return;
      a.stop();
      enabletrue();
      if (!obj_hit[5] || b->frame() != 1) return;
      enablefalse();
      fixxFF = true;
      b->playFrom(2);
    });
    onFrame(lower, 0, [this](Clip& b) {  // clobe2hit1
      b.stop();
      enabletrue();
      if (fixxFF) showLast(b);
    });
    onFrame(lower, lower.totalFrames() - 1,
            [this](Clip& b) {  // clobe2hit2: the box shows its wheel's stage and leads to zoom12
              b.stop();
              enabletrue();
              Clip& box = b.at("box");
              if (FinisFix) {
                showLast(box);
                hideWhen(box.at("oc"), woodenstand_taken[6].value());
              } else {
                box.stop();
                Clip& wheel = box.at("wheel");
                wheel.jumpTo(1);
                for (int k = 1; k <= 3; ++k)
                  if (OpenFix[k]) wheel.jumpTo(k + 1);
              }
              box.setHandCursor(true);
              box.on(ClipEvent::Press, "level01.box", reaction([this](const Event&) { goTo("zoom12"); }));
            });
  });

  closeUp("zoom12", fw::backTo("main2"), [this] {
    Clip& box = clip("cupb2");
    const std::weak_ptr<Clip> weak = box.self();
    onFrame(box, 0, [this, weak](Clip& b) {  // cupb2Fun1
      b.stop();
      enabletrue();
      if (FinisFix) return showLast(b);
      Clip& wheel = b.at("wheel");
      for (int k = 1; k <= wheel::kStages; ++k)
        onLabel(wheel, "s" + std::to_string(k), [this, weak, k] {
          auto owner = weak.lock();
          if (!owner) return;
          Clip& w = owner->at("wheel");
          w.stop();
          enabletrue();
          if (k == wheel::kStages && FinisFix) return showLast(*owner);
          Clip& grip = w.at("btn1");
          grip.on(ClipEvent::Press, gripKey(k), reaction([this, weak, k](const Event&) {
                    auto o = weak.lock();
                    Stage* stage = levelClip().stage();
                    if (!o || !stage) return;
                    Clip& rota = o->at("wheel.rota");
                    rota.on(ClipEvent::Tick, kTurnKey, reaction([](const Event& e) {
                              e.current->setRotation(wheel::step(e.current->rotation()));
                            }));
                    // Every release lets go, wherever it falls. The stage's handlers take no
                    // event, so the guarded reaction is handed an empty one.
                    Reaction letGo = reaction([this, weak, k](const Event&) {
                      if (Stage* s = levelClip().stage()) s->off(StageEvent::Release, kLetGoKey);
                      auto held = weak.lock();
                      if (!held) return;
                      Clip& w2 = held->at("wheel");
                      Clip& turning = w2.at("rota");
                      turning.off(ClipEvent::Tick, kTurnKey);
                      if (!wheel::opens(k, turning.rotation())) return;
                      w2.at("btn1").off(ClipEvent::Press, gripKey(k));
                      if (k < wheel::kStages) {
                        OpenFix[k] = true;
                        w2.jumpTo(k + 1);
                      } else {
                        FinisFix = true;
                        held->playFrom(2);
                      }
                    });
                    stage->on(StageEvent::Release, kLetGoKey, [letGo] { letGo({}); });
                  }));
        });
    });
    onFrame(box, box.totalFrames() - 1, [this](Clip& b) {  // cupb2Fun2
      b.stop();
      enabletrue();
      offerChild(b, "oc", Bag6, woodenstand_taken[6]);
    });
  });
}

}  // namespace qv::level01
