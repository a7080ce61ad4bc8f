// balance-report: plays the balance run's script on the headless runner with a fresh store and
// writes its report.
//   balance-report SCRIPT REPORT
#include <fstream>
#include <iostream>
#include <sstream>

#include "balance_report.h"
#include "runner.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: balance-report SCRIPT REPORT\n";
        return 2;
    }
    std::ifstream script(argv[1]);
    if (!script) {
        std::cerr << "balance-report: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream printed;
    {
        Runner runner(printed, RunnerOptions{});
        runner.run_script(script);
        runner.finish();
    }
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(printed, line);) events.push_back(nlohmann::json::parse(line));
    std::ofstream report(argv[2]);
    report << balance_report(events);
    if (!report.flush()) {
        std::cerr << "balance-report: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
