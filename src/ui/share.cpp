/*
 * Reaches the plug-in once on start and keeps it in a static, which lets the static CallShare work
 * without an instance. While that handle is null, a share call writes its two log lines and does
 * nothing else. The shared text is assembled at construction.
 */
#include "ui/share.h"

#include "platform/scene/scene.h"
#include "platform/services.h"
#include "platform/share/share.h"
#include "platform/system/log.h"

Share::Share(std::string_view store_link)
    : content("Wow it feels like real Blockvale mining. \n Check it out Mining - Quakestone " + std::string(store_link)) {}

void Share::on_start() {
    qs::SharePlugin* plugin = services().share;
    // No plug-in and a class that cannot be reached both end as null; plugin_class_name must be
    // filled in before this runs.
    sharePluginClass = plugin && plugin->reach(plugin_class_name) ? plugin : nullptr;
    qs::log_info(sharePluginClass ? "sharePluginClass is not null" : "sharePluginClass is null");
}

// The handle belongs to this scene's backends; a later scene reaches the class again.
void Share::on_destroy() { sharePluginClass = nullptr; }

void Share::OpenShare() { CallShare(title, "Mining - Quakestone", content); }

void Share::CallShare(std::string_view handline, std::string_view subject, std::string_view text) {
    qs::log_info("share call start");
    if (sharePluginClass) sharePluginClass->share(handline, subject, text);
    qs::log_info("share call end");
}
