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

    // A slider: `slide(name, v)` hands it a new value. False when no slider has that name.
    void bind_slider(std::string name, std::function<void(float)> action) {
        sliders_[std::move(name)] = std::move(action);
    }
    bool slide(std::string_view name, float value) const {
        auto found = sliders_.find(name);
        if (found == sliders_.end()) return false;
        found->second(value);
        return true;
    }

private:
    std::map<std::string, std::function<void()>, std::less<>> actions_;
    std::map<std::string, std::function<void(float)>, std::less<>> sliders_;
};
