// Packages built in code for the shell's tests: a shell package with every name the shell
// drives, and a tiny level package whose level clip follows the scene labels.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/package/package.h"

namespace qv::test {

// A zip archive of the given entries (name -> content).
Bytes zipArchive(const std::map<std::string, std::string>& entries);

Bytes shellPackageBytes();
std::unique_ptr<Package> shellPackage();

// Labels of the test level clip: add 2, start 3, inst 4, game 5, main1 6, cong 7. The start
// screen shows the picture start.webp (a stage-wide backdrop, bytes that are no picture).
// `padding` bytes of an extra entry make it as large as a download worth watching.
Bytes levelPackageBytes(std::size_t padding = 0);
// A package that opens but has no level clip.
Bytes packageWithoutLevelClip();

// Stage points of the shell's controls in the test package.
inline constexpr Point kTitleContinueAt{400, 400};
inline constexpr Point kPreviewAt{600, 250};
inline constexpr Point kPrevArrowAt{40, 250};
inline constexpr Point kNextArrowAt{360, 250};
inline constexpr Point kRetryAt{400, 300};
inline constexpr Point kContinueAt{395, 247};  // the popup's continue, at the popup's origin
inline constexpr Point kQuitAt{455, 247};
inline constexpr Point kRateNowAt{350, 300};
inline constexpr Point kLaterAt{450, 300};
inline constexpr Point kNoticeStoreAt{360, 470};
inline constexpr Point kNoticeCloseAt{440, 470};
// Icon n of its page (n from 1 to 10 on page 1, 11 to 20 on page 2).
Point iconAt(int level);

}  // namespace qv::test
