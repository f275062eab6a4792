// What levels call on the shell for rating and walkthroughs, and the rating prompt it draws.
#include "shell/art_names.h"
#include "shell/shell.h"

namespace qv {

void Shell::rateusfunction() {
  if (rating_) rating_->openRatingPage();
}

void Shell::checkRFun() {
  if (rating_ && !rating_->ratedThisVersion())
    rating_->showPrompt("Rate This App", "Please rate this if you like it!");
}

void Shell::walk_url_Array(int level) {
  if (level >= 1 && level <= kLevelCount) devices_.system.openUrl(walk_url_[level]);
}

void Shell::timerFun(int, int) {}

void Shell::showRatePrompt(const std::string& title, const std::string& message) {
  if (!ratePrompt_) {
    ratePrompt_ = Clip::make(package_.library(), art::kRatePromptSymbol, &package_);
    ratePrompt_->setName("ratePrompt");
    Clip& rate = ratePrompt_->at(art::kPromptRate);
    rate.setHandCursor(true);
    rate.on(ClipEvent::Click, "rate", life_.guard([this](const Event&) {
      hideRatePrompt();
      rating_->openRatingPage();
    }));
    Clip& later = ratePrompt_->at(art::kPromptLater);
    later.setHandCursor(true);
    later.on(ClipEvent::Click, "later", life_.guard([this](const Event&) { hideRatePrompt(); }));
  }
  ratePrompt_->at(art::kPromptTitle).setText(title);
  ratePrompt_->at(art::kPromptMessage).setText(message);
  ratePrompt_->setVisible(true);
  shell_->addChild(ratePrompt_);  // over everything, the pause popup included
}

void Shell::hideRatePrompt() {
  ratePrompt_->setVisible(false);
  shell_->removeChild(*ratePrompt_);
}

}  // namespace qv
