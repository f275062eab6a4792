// The names through which the shell drives its own package: symbols that code builds or
// recognises, instance names, labels. shell/art/requires.txt lists the same names, so the packer
// refuses a package that lacks one.
#pragma once

namespace qv::art {

// Symbols. The odd names are the classes of the shell's clips and are kept as they are.
inline constexpr const char* kShellSymbol = "ShellMc";                  // the shell's own four-frame timeline
inline constexpr const char* kIntroSymbol = "Symbol1_1";                // the intro, 113 frames
inline constexpr const char* kPopupSymbol = "popupMc";                  // the pause popup
inline constexpr const char* kRateButtonSymbol = "Symbol22_22";         // the shell's rate button
inline constexpr const char* kStoreButtonSymbol = "Symbol287copy_102";  // the shell's store button
inline constexpr const char* kNoticeSymbol = "Symbol14_13";             // the update notice
inline constexpr const char* kDecorSymbol = "Symbol8copy40_20";         // a decoration that takes no input
inline constexpr const char* kRatePromptSymbol = "ratePrompt";          // the game's own rating prompt

// Labels of the shell's timeline.
inline constexpr const char* kTitleLabel = "Title";
inline constexpr const char* kLevelsLabel = "Levels";

// Frame 1 and the title screen.
inline constexpr const char* kIntro = "intro";
inline constexpr const char* kTitleContinue = "Titlecontinue";

// The level menu.
inline constexpr const char* kIconStrip = "icon_clip1";
inline constexpr const char* kPreview = "icon_clip2";
inline constexpr const char* kPreviewChild = "mc";
inline constexpr const char* kPrevArrow = "L1";
inline constexpr const char* kNextArrow = "L2";
inline constexpr const char* kCover = "mcHider";
inline constexpr const char* kStatusText = "txtInfo";

// Loading.
inline constexpr const char* kLoadingPicture = "loadimg";
inline constexpr const char* kLoadPanel = "mcLoadMC";
inline constexpr const char* kLocalBar = "LoaderBar1";  // the loading animation, 35 frames or more
inline constexpr const char* kRemoteBar = "LoaderBar";  // the progress bar, 100 frames
inline constexpr const char* kErrorText = "txtInfo1";
inline constexpr const char* kErrorUnreachable = "unreachable";  // its labels: the package did not come
inline constexpr const char* kErrorDamaged = "damaged";          // or the app's own file is at fault
inline constexpr const char* kRetryButton = "refresBtn";

// The pause popup, the update notice and the rating prompt.
inline constexpr const char* kContinue = "continu";
inline constexpr const char* kQuit = "quit";
inline constexpr const char* kNoticeText1 = "txt1";
inline constexpr const char* kNoticeText2 = "txt2";
inline constexpr const char* kNoticeStore = "goStoreBtn";
inline constexpr const char* kNoticeClose = "closeBtn";
inline constexpr const char* kPromptTitle = "titleTxt";
inline constexpr const char* kPromptMessage = "messageTxt";
inline constexpr const char* kPromptRate = "rateNowBtn";
inline constexpr const char* kPromptLater = "laterBtn";

// The level clip.
inline constexpr const char* kLevelClip = "gameMc";
inline constexpr const char* kLevelPause = "pauseMc";
inline constexpr const char* kStartLabel = "start";  // the level's start screen

}  // namespace qv::art
