// Which folders a target may include: levels -> framework -> soundpanel -> platform, shell -> platform.
// A folder is reachable when its CMakeLists.txt can be found through the target's include roots.

// Left unformatted: clang-format would indent the continued conditions as if they were code.
// clang-format off
#if !__has_include("platform/CMakeLists.txt")
#error "every target reaches platform"
#endif
#if __has_include("levels/CMakeLists.txt") || __has_include("app/CMakeLists.txt") || \
    __has_include("tools/CMakeLists.txt")
#error "no library reaches levels, app or tools"
#endif

#if defined(PROBE_PLATFORM)
#if __has_include("soundpanel/CMakeLists.txt") || __has_include("framework/CMakeLists.txt") || \
    __has_include("shell/CMakeLists.txt")
#error "platform reaches nothing above it"
#endif
#elif defined(PROBE_SOUNDPANEL)
#if __has_include("framework/CMakeLists.txt") || __has_include("shell/CMakeLists.txt")
#error "the sound panel reaches only platform"
#endif
#elif defined(PROBE_FRAMEWORK)
#if !__has_include("soundpanel/CMakeLists.txt") || __has_include("shell/CMakeLists.txt")
#error "the framework reaches the sound panel and platform, not the shell"
#endif
#elif defined(PROBE_SHELL)
#if __has_include("soundpanel/CMakeLists.txt") || __has_include("framework/CMakeLists.txt")
#error "the shell reaches only platform"
#endif
#endif
// clang-format on
