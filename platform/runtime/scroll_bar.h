// A scroll bar: a thumb that slides along a track, dragged by the pointer or sent to where the
// track is pressed, reporting where it stands as a fraction from 0 (the track's start) to 1 (its
// end). It runs down when the track is taller than wide, across otherwise.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/clip.h"

namespace qv {

class ScrollBar : public Clip {
 public:
  using Report = std::function<void(double fraction)>;

  // A bar working the children `track` and `thumb` of `skin` (a package symbol, say). A skin
  // works for its newest bar only. Throws ScriptError when a part is missing.
  static std::shared_ptr<ScrollBar> bind(Clip& skin, Report report);
  // A bar of its own: `track` and `thumb` (made by code with a hit shape, or from package
  // symbols) become its children, the thumb on top.
  static std::shared_ptr<ScrollBar> make(ClipPtr track, ClipPtr thumb, Report report);

  double fraction() const;
  void setFraction(double fraction);  // moves the thumb and reports
  Clip* track() const { return track_.lock().get(); }
  Clip* thumb() const { return thumb_.lock().get(); }

 private:
  ScrollBar() = default;
  struct Range {
    bool down = true;
    double min = 0;  // the thumb's x or y at either end of the track
    double max = 0;
  };
  void attach(Clip& track, Clip& thumb);
  Range range() const;
  void place(double position);  // the thumb's x or y, kept on the track
  void pressTrack(Point stagePoint);
  void grab();
  void letGo();
  void reportIfMoved();

  std::weak_ptr<Clip> track_;
  std::weak_ptr<Clip> thumb_;
  Report report_;
  double reported_ = -1;
  bool dragging_ = false;
};

}  // namespace qv
