#pragma once

namespace app {

/// SIGTERM, SIGINT and SIGHUP end the run cleanly: the handler only notes the signal, and the frame
/// loop asks the game to quit at the next frame, so writes finish and fonts and sound are closed.
/// A second signal, after the first one has been noted, ends the process at once (the default
/// action), for a run that does not come back to its loop.
class QuitSignals {
public:
    /// Installs the handlers (once per process; later calls only clear what was noted).
    static void Install();
    /// The signal noted since Install, or 0.
    static int Received();
    /// The exit code of a run ended by `signal`: 128 + the signal's number, as a shell reports it.
    static int ExitCode(int signal) { return 128 + signal; }
};

} // namespace app
