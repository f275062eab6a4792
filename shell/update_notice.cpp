#include "shell/update_notice.h"

#include "shell/art_names.h"
#include "shell/links.h"
#include "shell/shell.h"
#include "shell/version_check.h"

namespace qv {

UpdateNotice::UpdateNotice(Clip& clip, ShellDevices& devices, const ShellSettings& settings,
                           const std::string& storePage)
    : clip_(clip.self()), devices_(devices), settings_(settings), storePage_(storePage) {
  clip.setFrameScript(0, life_.guard([this] { arrive(); }));
}

UpdateNotice::~UpdateNotice() {
  if (request_ != 0) devices_.http.cancel(request_);
}

// Its first frame: hidden, one request, and the close button.
void UpdateNotice::arrive() {
  auto clip = clip_.lock();
  if (!clip) return;
  clip->setVisible(false);
  version_ = settings_.appVersion;
  // The wording in the one language the game has.
  for (const char* text : {art::kNoticeText1, art::kNoticeText2}) {
    if (Clip* wording = clip->child(text)) wording->jumpTo(1);
  }
  if (request_ != 0) devices_.http.cancel(request_);
  Http::Callbacks callbacks;
  callbacks.done = life_.guard([this](Bytes body) {
    pending_ = false;
    request_ = 0;
    answered(body);
  });
  callbacks.failed = life_.guard([this](std::string) {
    pending_ = false;
    request_ = 0;
  });
  ++requests_;
  pending_ = true;
  Http::Request request = devices_.http.get(descriptorUrl(settings_.assetHost, devices_.stage.now()),
                                            std::move(callbacks), kDescriptorLimit);
  request_ = pending_ ? request : 0;  // an answer given inside `get` has ended it already
  clip->at(art::kNoticeClose).on(ClipEvent::Click, "close", [weak = clip_](const Event&) {
    if (auto notice = weak.lock()) notice->setVisible(false);
  });
}

void UpdateNotice::answered(const Bytes& body) {
  auto clip = clip_.lock();
  if (!clip || !newerVersionOffered(version_, body)) return;
  clip->setVisible(true);
  clip->at(art::kNoticeStore).on(ClipEvent::Click, "store", life_.guard([this](const Event&) {
    devices_.system.openUrl(storePage_);
  }));
}

}  // namespace qv
