#include "crack_painter.h"

#include <cmath>

#include "rng.h"

namespace {

constexpr int kArt = 16;
constexpr int kBranches = 6;
const Color kCrack = rgb(0x14100c, 235);
const Color kCrackEdge = rgb(0x3a3128, 150);

struct Walk {
    float x, y, angle;
};

// Each branch walks out from the centre; a later stage walks every branch further, so a stage
// holds every crack of the stages before it.
std::vector<std::vector<Walk>> branch_paths() {
    Rng rng("fx/crack");
    std::vector<std::vector<Walk>> paths(kBranches);
    for (int b = 0; b < kBranches; ++b) {
        Walk at{8.0f, 8.0f, (float(b) + rng.uniform(-0.3f, 0.3f)) * 6.2831853f / kBranches};
        for (int step = 0; step < kCrackStages * 2 + 2; ++step) {
            paths[b].push_back(at);
            at.angle += rng.uniform(-0.7f, 0.7f);
            at.x += std::cos(at.angle);
            at.y += std::sin(at.angle);
        }
    }
    return paths;
}

} // namespace

std::vector<CrackStage> paint_crack_stages() {
    const auto paths = branch_paths();
    std::vector<CrackStage> stages;
    for (int stage = 1; stage <= kCrackStages; ++stage) {
        Image img(kArt, kArt);
        // Three branches at the first stage, long enough to see at a glance on the first swing; one
        // more per stage, each reaching further.
        int branches = std::min(kBranches, stage + 2);
        int steps = stage * 2 + 2;
        for (int b = 0; b < branches; ++b) {
            for (int s = 0; s < steps; ++s) {
                int x = int(paths[b][s].x), y = int(paths[b][s].y);
                img.blend(x + 1, y, kCrackEdge);
                img.set(x, y, kCrack);
            }
        }
        stages.push_back({"crack_" + std::to_string(stage), img});
    }
    return stages;
}
