// playtest: the game with no window, on a virtual clock, for tests and for looking at screens.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include <fmt/core.h>

#include "playtestDriver.h"

// Fills the options from the command line, then lets one driver answer standard input on standard
// output; a run exits with success only if every command went well.
int main(int argc, char** argv) {
    CLI::App app{"Plays Fivefold from commands on standard input"};
    fivefold::PlaytestOptions options;
    fivefold::addAppOptions(app, options.app);
    std::string size = "576x1024";
    app.add_option("--seed", options.seed, "Seed of the game's random sources")->capture_default_str();
    app.add_option("--now", options.now, "Unix time at the start")->capture_default_str();
    app.add_option("--size", size, "WxH of the pictures that shot writes, in pixels")->capture_default_str();
    app.add_option("--data", options.app.data, "Another data folder, with gameDataSet/ and server/");
    // The macro returns from main itself on a bad option or --help, so `size` is split only after
    // a good parse.
    CLI11_PARSE(app, argc, argv);
    // Both numbers must be read: "576" yields one and is refused, and "0x1024" yields width 0,
    // which the range check refuses.
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 1 ||
        options.height < 1) {
        fmt::print(stderr, "playtest: --size wants WxH, not \"{}\"\n", size);
        return EXIT_FAILURE;
    }
    try {
        fivefold::PlaytestDriver driver(options);
        return driver.run(std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Errors go to stderr, which keeps standard output to the JSON answers.
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
