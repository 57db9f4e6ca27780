/*
 * Runs the client with an SDL display that lives on main's stack until RunClient returns.
 */
#include <string>
#include <vector>

#include "SdlDisplay.h"
#include "app/ClientOptions.h"
#include "app/ClientRunner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    SdlDisplay display;
    return app::RunClient(app::ClientOptions::Parse(arguments), &display);
}
