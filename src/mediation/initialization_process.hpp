/*
 * Defines the states an outside service passes through at start-up, with a test for the end states
 * and a printable name for logs.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace TorvexMediation {

/// Start-up state of an outside service; Successfull and Failed are both finished.
enum class InitializationProcess : std::int32_t { None = 0, InProgress = 1, Successfull = 2, Failed = 3 };

// None counts as unfinished, just like InProgress.
inline bool IsFinished(InitializationProcess p) {
    return p == InitializationProcess::Successfull || p == InitializationProcess::Failed;
}

inline std::string_view InitializationProcessName(InitializationProcess p) {
    switch (p) {
    case InitializationProcess::None: return "None";
    case InitializationProcess::InProgress: return "InProgress";
    case InitializationProcess::Successfull: return "Successfull";
    case InitializationProcess::Failed: return "Failed";
    }
    // Reached only by a value outside the four enumerators, such as one cast from an integer.
    return "None";
}

} // namespace TorvexMediation
