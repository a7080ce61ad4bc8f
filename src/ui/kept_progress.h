// The settings' two rows for the player's own copy of their progress: export writes every stored
// value into a progress file (progress_text.h), import reads one back and, only when the whole file
// checks out, puts its values in the store's place. A line under the rows says what happened.
#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace qs {
class UiText;
}

class KeptProgress : public qs::Behaviour {
public:
    qs::UiText* said = nullptr;  // the line under the rows

    void Export();
    void Import();

protected:
    void on_destroy() override;

private:
    void say(const std::string& text);
};
