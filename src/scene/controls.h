// The scene's controls by name: what a button press, a tap or the runner's `press NAME` invokes.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

class Controls {
public:
    void bind(std::string name, std::function<void()> action) { actions_[std::move(name)] = std::move(action); }

    // False when no control has that name.
    bool press(std::string_view name) const {
        auto found = actions_.find(name);
        if (found == actions_.end()) return false;
        found->second();
        return true;
    }

private:
    std::map<std::string, std::function<void()>, std::less<>> actions_;
};
