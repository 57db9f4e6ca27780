#include <cstdio>
#include <string>
#include <vector>

#include "DisplayLauncher.h"
#include "app/ClientOptions.h"
#include "app/ClientRunner.h"

// The headless client: no renderer linked. A run that needs one continues in the display client.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = app::ClientOptions::Parse(arguments);
    if (parsed.error.empty() && parsed.options.NeedsDisplay()) {
        const std::string error = DisplayLauncher::Exec(argv);
        std::fprintf(stderr, "casino-client: %s\n", error.c_str());
    }
    return app::RunClient(parsed, nullptr);
}
