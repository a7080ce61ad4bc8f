// A fresh start of the program inside a test or benchmark process: the class state that outlives a
// scene in one process starts as a new process has it, whatever an earlier game there left behind.
#pragma once

#include "ads/AdInterstitial.h"
#include "ui/move_menu_script.h"

struct FreshProcess {
    FreshProcess() {
        AdInterstitial::adLoaded = false;
        MoveMenuScript::left = true;
    }
};
