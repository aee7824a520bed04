#pragma once
#include <chrono>
#include <optional>
#include <string_view>

namespace engine {

/// What the desktop or the browser tells applications about movement: whether the person at
/// the screen asked for less of it. Unknown until read, and where it cannot be read.
class MotionPreference {
public:
    /// Starts reading the platform's preference without waiting for it: the browser's
    /// prefers-reduced-motion at once; on a desktop LINKMOJI_REDUCED_MOTION, then
    /// GTK_ENABLE_ANIMATIONS, then GNOME's enable-animations through gsettings, which runs off the
    /// calling thread and is stopped after kReadLimit.
    static void StartReading();
    /// True: less motion asked for; false: full motion; empty: not known.
    static std::optional<bool> Reduced();
    /// Forgets what was read (headless runs repeat exactly whatever the desktop says).
    static void Forget();

    /// The longest a desktop's settings program may take to answer.
    static constexpr std::chrono::milliseconds kReadLimit{2000};

    // What each source says, each parsed on its own so it can be checked.
    /// LINKMOJI_REDUCED_MOTION: "1", "true", "yes" or "on" is less motion; "0", "false", "no", "off" full.
    static std::optional<bool> FromOwnVariable(const char* value);
    /// GTK_ENABLE_ANIMATIONS: "0" or "false" switches animations off (less motion), "1"/"true" on.
    static std::optional<bool> FromGtkVariable(const char* value);
    /// The output of `gsettings get org.gnome.desktop.interface enable-animations`.
    static std::optional<bool> FromGsettings(std::string_view output);
    /// Runs the gsettings query (found on PATH, arguments passed as they are, no shell) and
    /// waits at most `limit` for it, stopping it then; empty when it cannot run or says nothing.
    static std::optional<bool> QueryGsettings(std::chrono::milliseconds limit);

    /// Records what the platform said (the reader's answer; the tests give their own).
    static void Set(std::optional<bool> reduced);
};

} // namespace engine
