/*
 * Parses the command line and hands over to app::Run, whose result becomes the exit code. A parse
 * error exits with 2; version is tested before help, and both exit with 0.
 */
#include <cstdio>

#include "app/run_options.hpp"
#include "app/runner.hpp"
#include "app/version.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::RunOptions options;
    if (auto error = app::ParseCommandLine(args, options)) {
        std::fprintf(stderr, "linkmoji: %s\n", error->c_str());
        return 2;
    }
    if (options.version) {
        std::printf("%s\n", app::VersionText().c_str());
        return 0;
    }
    if (options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    return app::Run(options);
}
