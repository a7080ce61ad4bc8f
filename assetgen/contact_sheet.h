// One labelled picture of every painted asset, grouped by section, for reviewing the art at a glance.
#pragma once
#include <vector>

#include "asset_folder.h"
#include "font_file.h"
#include "image.h"

Image make_contact_sheet(const std::vector<SheetEntry>& entries, const FontFile& regular,
                         const FontFile& bold);
