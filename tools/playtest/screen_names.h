// The instance names and labels of the shell and the level screens that the tool taps on its own
// way into a level, back after an interruption, and in mischief. They are the packages' contract:
// the shell and the framework drive the same clips by the same names.
#pragma once

namespace qv::playtest::names {

// The shell.
inline constexpr const char* kTitleContinue = "Titlecontinue";  // the title screen's button
inline constexpr const char* kIconStrip = "icon_clip1";         // the menu's paged strip of level icons
inline constexpr const char* kPreview = "icon_clip2";           // pressing the preview enters its level
inline constexpr const char* kNextPage = "L2";                  // the menu's next arrow
inline constexpr const char* kPrevPage = "L1";
inline constexpr const char* kPopupContinue = "continu";  // the pause popup's continue button
inline constexpr const char* kPopupQuit = "quit";
inline constexpr const char* kPromptLater = "laterBtn";  // the rating prompt's "later"
inline constexpr const char* kNoticeClose = "closeBtn";  // the update notice's close button

// The level clip's screens.
inline constexpr const char* kStartLabel = "start";
inline constexpr const char* kInstLabel = "inst";
inline constexpr const char* kGameLabel = "game";
inline constexpr const char* kEndLabel = "cong";
inline constexpr const char* kInnerPrefix = "iner";  // inner views of items: iner1 upward
inline constexpr const char* kPlay = "btnPlay";
inline constexpr const char* kContinue = "btnContinue";
inline constexpr const char* kInstBack = "backbtn";  // leaves the instructions for the game

// The heads-up display and the views.
inline constexpr const char* kHud = "hud";                      // the kit's display across the game's views
inline constexpr const char* kSlots = "mcContent.mcContainer";  // inventory slots i1 upward
inline constexpr const char* kScrollBar = "_mcScrollbar";       // the inventory's scroll bar
inline constexpr const char* kScrollTrack = "track";
inline constexpr const char* kHome = "Home_btn";
inline constexpr const char* kPauseButton = "pausebut";
inline constexpr const char* kPauseScreen = "pauseMc";  // the level's own pause screen, up on frame 2
inline constexpr const char* kPauseResume = "MC";
inline constexpr const char* kSoundPanelClose = "_closeBtn";  // closes the sound panel
inline constexpr const char* kClose = "closeBtn";             // closes an inner view
inline constexpr const char* kBack = "downbtn";               // a back arrow that returns to the view before

}  // namespace qv::playtest::names
