#include <string>
#include <vector>

#include "app/ClientOptions.h"
#include "app/ClientRunner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return app::RunClient(app::ClientOptions::Parse(arguments));
}
