/*
 * Lays out the sheet in two passes over the same list of section runs: the first adds up the
 * height so the image can be allocated at its final size, the second draws headers and cells down
 * the page. Both passes advance by the same constants, so a change to the spacing in one must be
 * made in the other. Two lines of sample text, regular then bold, close the sheet.
 */
#include "contact_sheet.h"

#include <string>

#include "text_drawer.h"

namespace {

constexpr int kColumns = 12;                           // a tool pack fits one row
constexpr int kCellW = 112, kCellH = 118, kThumb = 96; // 16 x 16 art shown 6 times enlarged
constexpr int kHeaderH = 26, kMargin = 8;
constexpr int kFontSampleH = 40;
constexpr const char* kFontSample =
    "Настройки · Чувствительность · Встряхните телефон · Mining - Quakestone 0.45";
constexpr Color kBackground = rgb(0x202226), kLabel = rgb(0xd8d8d8), kHeader = rgb(0xffe27a);

// A checkerboard behind each thumbnail, so transparent pixels show as such.
void checker(Image& img, int x0, int y0) {
    for (int y = 0; y < kThumb; ++y)
        for (int x = 0; x < kThumb; ++x)
            img.set(x0 + x, y0 + y, ((x / 12 + y / 12) % 2) ? rgb(0x3a3c42) : rgb(0x4a4c52));
}

// Rows needed for each section, in the order the sections first appear.
std::vector<std::pair<std::string, int>> sections(const std::vector<SheetEntry>& entries) {
    std::vector<std::pair<std::string, int>> out;
    for (const SheetEntry& e : entries) {
        // Only the last run is compared, so a section that comes back after another one gets a
        // second header. That keeps the runs in step with entries, which the drawing loop reads
        // straight through; the number counts entries, not rows.
        if (out.empty() || out.back().first != e.section) out.push_back({e.section, 0});
        ++out.back().second;
    }
    return out;
}

} // namespace

Image make_contact_sheet(const std::vector<SheetEntry>& entries, const FontFile& regular,
                         const FontFile& bold) {
    auto list = sections(entries);
    int height = kMargin;
    // Rounds up to whole rows: 13 entries give (13 + 11) / 12 = 2 rows, 12 give 1.
    for (auto& [name, count] : list)
        height += kHeaderH + (count + kColumns - 1) / kColumns * kCellH;
    height += kHeaderH + 2 * kFontSampleH;
    Image sheet(kMargin * 2 + kColumns * kCellW, height + kMargin, kBackground);

    int y = kMargin;
    size_t next = 0;
    for (auto& [name, count] : list) {
        draw_text(sheet, bold, kMargin, y + 4, name, {16, kHeader});
        y += kHeaderH;
        for (int i = 0; i < count; ++i, ++next) {
            const SheetEntry& e = entries[next];
            int cx = kMargin + (i % kColumns) * kCellW, cy = y + (i / kColumns) * kCellH;
            int tx = cx + (kCellW - kThumb) / 2;
            checker(sheet, tx, cy);
            Image thumb = scaled_to_fit(e.art, kThumb, kThumb);
            blit(sheet, thumb, tx + (kThumb - thumb.width) / 2, cy + (kThumb - thumb.height) / 2);
            int w = text_width(regular, e.label, 11);
            draw_text(sheet, regular, cx + (kCellW - w) / 2, cy + kThumb + 4, e.label, {11, kLabel});
        }
        y += (count + kColumns - 1) / kColumns * kCellH;
    }
    // The interface font in both weights, with the Russian the interface needs.
    draw_text(sheet, bold, kMargin, y + 4, "Font", {16, kHeader});
    y += kHeaderH;
    draw_text(sheet, regular, kMargin, y, kFontSample, {28, kLabel});
    draw_text(sheet, bold, kMargin, y + kFontSampleH, kFontSample, {28, kLabel});
    return sheet;
}
