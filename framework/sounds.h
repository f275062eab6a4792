// The sound names that the framework plays and that every level package offers.
#pragma once

#include <string_view>

namespace qv::fw::sounds {

inline constexpr std::string_view kArrow = "quor_arrowsnd";       // navigation between views
inline constexpr std::string_view kClick = "quor_click";          // a dial turns; one-shot taps
inline constexpr std::string_view kCollect = "quor_itemcollect";  // a pickup is tapped
inline constexpr std::string_view kSlide = "quor_slide";
inline constexpr std::string_view kDoorOpen = "quor_dooropen";
inline constexpr std::string_view kDrawer = "quor_drawer";

}  // namespace qv::fw::sounds
