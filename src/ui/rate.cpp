/*
 * Hands the configured store link to the system service to open.
 */
#include "ui/rate.h"

#include "platform/services.h"
#include "platform/system/system.h"

void rate::RateMiner() { services().system->open_url(store_link); }
