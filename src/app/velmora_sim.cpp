// velmora-sim: the game headless and faster than real time, for balancing and for reproducing bugs.
//   velmora-sim --data-dir DIR [--new] [--now "YYYY-MM-DD HH:MM:SS"] [--seconds N] [--seed S] [--auto]
//               [--report json]
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "sim/GameSimulator.h"

int main(int argc, char** argv) {
    Velmora::GameSimulator::Options options;
    std::string dataDir;
    std::string now;
    std::string report = "text";
    CLI::App app{"velmora-sim — ヘッドレスで高速に進むゲーム本体"};
    app.add_option("--data-dir", dataDir, "folder of the save file")->required();
    app.add_flag("--new", options.createNew, "start a new game in an empty folder");
    app.add_option("--now", now, "local time the run starts at, \"YYYY-MM-DD HH:MM:SS\"");
    app.add_option("--seconds", options.seconds, "game seconds to play (30 frames each)")
        ->check(CLI::Range(0.0, 10.0 * 365 * 24 * 3600));
    app.add_option("--seed", options.seed, "seed of the random source")->check(CLI::PositiveNumber);
    app.add_flag("--auto", options.autoPlay, "reserve every skill as soon as it is ready");
    app.add_option("--report", report, "report format")->check(CLI::IsMember({"text", "json"}));
    CLI11_PARSE(app, argc, argv);

    options.dataDir = dataDir;
    if (!now.empty()) {
        options.now = Velmora::DateTime::Parse(now);
        if (!options.now) {
            std::fprintf(stderr, "velmora-sim: --now \"%s\" is not \"YYYY-MM-DD HH:MM:SS\"\n", now.c_str());
            return 2;
        }
    }
    auto result = Velmora::GameSimulator::Run(std::move(options));
    if (!result) {
        std::fprintf(stderr, "velmora-sim: %s\n", result.error().c_str());
        return 1;
    }
    const std::string text = report == "json" ? result->ToJson() + "\n" : result->ToText();
    std::fputs(text.c_str(), stdout);
    return 0;
}
