/*
 * Carries the whole preference store to and from text, with the platform's progress file doing the
 * saving and opening. Both directions report through say, which writes to the log and, if there is
 * one, the label. A null progress file means the platform has no such feature, and the player is
 * told so.
 */
#include "ui/kept_progress.h"

#include "platform/prefs/prefs.h"
#include "platform/prefs/progress_file.h"
#include "platform/prefs/progress_text.h"
#include "platform/render/ui_text.h"
#include "platform/services.h"
#include "platform/system/log.h"

void KeptProgress::say(const std::string& text) {
    qs::log_info("progress: " + text);
    if (said) said->text = text;
}

void KeptProgress::Export() {
    qs::ProgressFile* file = services().progress_file;
    if (!file) return say("Progress cannot be saved to a file here");
    qs::ProgressFile::Outcome saved = file->save(qs::progress_text(services().prefs->all()));
    say(saved.done ? saved.said : "Progress was not saved: " + saved.said);
}

void KeptProgress::Import() {
    qs::ProgressFile* file = services().progress_file;
    if (!file) return say("Progress cannot be read from a file here");
    qs::ProgressFile::Outcome asked = file->open([this](const std::string& text) {
        auto read = qs::read_progress_text(text);
        // A string in the result is the reason for refusal; returning here leaves the store
        // untouched.
        if (const std::string* refused = std::get_if<std::string>(&read))
            return say("Nothing was changed: " + *refused);
        services().prefs->replace_all(std::get<qs::StoredValues>(read));
        say("Progress imported: it shows in full from the next start");
    });
    // Only a request that failed is reported here; otherwise the callback reports once it has the
    // text.
    if (!asked.done) say(asked.said);
}

// A file the player gives after this scene ends is for no one.
void KeptProgress::on_destroy() {
    // The callback given to open holds this object, so it must not outlive it.
    if (qs::ProgressFile* file = services().progress_file) file->forget();
}
