/*
 * Each method hands its configured link to the system service to open.
 */
#include "ui/credits.h"

#include "platform/services.h"
#include "platform/system/system.h"

void Credits::GoToFoldedInkLink() { services().system->open_url(folded_ink_link); }
void Credits::GoTarnLink() { services().system->open_url(tarn_link); }
