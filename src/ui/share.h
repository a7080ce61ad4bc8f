// Hands a recommendation of the game to the device's share sheet through the share plug-in, a class
// reached by its name before the first frame.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/behaviour.h"

namespace qs {
class SharePlugin;
}

class Share : public qs::Behaviour {
public:
    // `store_link`: this game's store page, which ends the shared text.
    explicit Share(std::string_view store_link);

    std::string title = "Mining - Quakestone";
    std::string content;
    std::string plugin_class_name;  // the share plug-in's fully qualified class name, from the build settings

    void OpenShare();
    static void CallShare(std::string_view handline, std::string_view subject, std::string_view text);

protected:
    void on_start() override;
    void on_destroy() override;

private:
    static inline qs::SharePlugin* sharePluginClass = nullptr;  // none: the class could not be reached
};
