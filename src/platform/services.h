// The platform services a scene's behaviours reach: one pointer per kind, set by the app that
// builds the scene with the backends it links. Game code sees only these interfaces.
#pragma once

namespace qs {

class Prefs;
class Input;
class System;
class Random;
class Ads;
class Resources;
class Audio;
class Net;
class SharePlugin;
class Haptics;
class ProgressFile;

struct Services {
    Prefs* prefs = nullptr;
    Input* input = nullptr;
    System* system = nullptr;
    Random* random = nullptr;
    Ads* ads = nullptr;
    Resources* resources = nullptr;
    Audio* audio = nullptr;
    Net* net = nullptr;
    SharePlugin* share = nullptr;
    Haptics* haptics = nullptr;
    ProgressFile* progress_file = nullptr;
};

}  // namespace qs
