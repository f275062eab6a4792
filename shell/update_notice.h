// The update notice: hidden from its first frame, it asks the asset store's host for the
// update descriptor and shows itself only when the descriptor names a higher version than this
// app's. Any failure (no answer, a refusal, an answer too large or not XML) leaves it hidden.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/clip.h"
#include "shell/guard.h"
#include "shell/settings.h"

namespace qv {

struct ShellDevices;

class UpdateNotice {
 public:
  UpdateNotice(Clip& clip, ShellDevices& devices, const ShellSettings& settings,
               const std::string& storePage);
  ~UpdateNotice();
  UpdateNotice(const UpdateNotice&) = delete;
  UpdateNotice& operator=(const UpdateNotice&) = delete;

  bool isFor(const Clip& clip) const { return clip_.lock().get() == &clip; }
  bool gone() const { return clip_.expired(); }
  int requests() const { return requests_; }

 private:
  void arrive();
  void answered(const Bytes& body);

  std::weak_ptr<Clip> clip_;
  ShellDevices& devices_;
  const ShellSettings& settings_;
  const std::string& storePage_;
  std::string version_;
  int request_ = 0;
  bool pending_ = false;
  int requests_ = 0;
  LifeToken life_;
};

}  // namespace qv
