/*
 * Draws a head's face from a table of small recipes. The lookup by name picks one, a random
 * generator seeded with that name speckles the whole square with skin tones, and then the marks
 * are painted over it in list order. Since the skin is finished before the first mark, marks can
 * be edited without altering the speckle around them. Colours are reached through slot numbers, so
 * a face can be recoloured from its palette alone.
 */
#include "head_painter.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "rng.h"

namespace {

// Colour slots of a face: the skin in three tones, then three feature colours.
enum Slot : uint8_t { skin, skin_dark, skin_light, a, b, c };

// A rectangle of one colour; mirrored marks are painted on both halves of the face.
struct Mark {
    // In pixels from the top left corner; for a mirrored mark, x and w describe the left copy.
    int x, y, w, h;
    Slot color;
    bool mirror = true;
};

struct Face {
    std::string_view name;
    // Indexed by Slot, so the order must follow the enum. The creper and skeleton entries leave c
    // as an empty Color, which works because none of their marks use it.
    Color colors[6];
    float mottle; // share of skin pixels that take the dark or light tone
    std::vector<Mark> marks;
};

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// Later marks cover earlier ones, so details follow the shape they sit on: endeman's b lies on top
// of its a.
const std::vector<Face>& faces() {
    static const std::vector<Face> list = {
        {"endeman",
         {rgb(0x161616), rgb(0x0b0b0b), rgb(0x262626), rgb(0xc23bf0), rgb(0xf0b8ff), rgb(0x8a1fb0)},
         0.3f,
         {{1, 7, 5, 2, a}, {2, 7, 2, 1, b}, {1, 8, 1, 1, c}}},
        {"wolf",
         {rgb(0xbdb7b0), rgb(0x9a948d), rgb(0xdedad4), rgb(0x111111), rgb(0xece4d6), rgb(0x6e6761)},
         0.35f,
         {{1, 0, 3, 3, c},
          {3, 6, 3, 2, a},
          {3, 6, 1, 1, b},
          {5, 9, 3, 5, b},
          {7, 9, 1, 2, a},
          {6, 13, 2, 1, c}}},
        {"chicken",
         {rgb(0xf4f4f2), rgb(0xdcdcd8), rgb(0xffffff), rgb(0x141414), rgb(0xf2a11a), rgb(0xd22a1c)},
         0.2f,
         {{3, 5, 2, 2, a}, {5, 8, 3, 2, b}, {5, 10, 3, 1, b}, {7, 11, 2, 3, c, false}}},
        {"blaze",
         {rgb(0xf5c02c), rgb(0xd98f12), rgb(0xfff088), rgb(0x3d1a00), rgb(0xe8640c), rgb(0xffffff)},
         0.45f,
         {{2, 4, 4, 1, b}, {2, 6, 4, 2, a}, {3, 6, 1, 1, c}, {5, 11, 3, 1, a}, {4, 12, 1, 1, b}}},
        {"cow",
         {rgb(0x4a3221), rgb(0x36241a), rgb(0x5e4230), rgb(0xf2efe8), rgb(0xd8d0bc), rgb(0xcaa195)},
         0.2f,
         {{0, 0, 2, 3, b},
          {0, 2, 6, 2, a, false},
          {10, 9, 6, 2, a, false},
          {3, 6, 2, 2, a},
          {4, 6, 1, 2, skin_dark},
          {4, 10, 4, 5, c},
          {5, 11, 1, 2, skin_dark}}},
        {"creper",
         {rgb(0x54b03e), rgb(0x347c26), rgb(0x8ad66e), rgb(0x0c140a), rgb(0x1f3a18), {}},
         0.5f,
         {{3, 4, 3, 3, a}, {6, 8, 2, 4, a}, {4, 10, 2, 5, a}, {3, 5, 1, 1, b}}},
        {"ghast",
         {rgb(0xefefef), rgb(0xd2d2d2), rgb(0xffffff), rgb(0x3a3a3a), rgb(0xc0392b), rgb(0x151515)},
         0.25f,
         {{2, 6, 4, 1, a}, {4, 7, 1, 4, b}, {6, 11, 2, 3, c}, {5, 12, 1, 1, c}}},
        {"pigman",
         {rgb(0xe6999a), rgb(0xc97a7d), rgb(0xf4b9b8), rgb(0x6f9a3e), rgb(0xe3dcc6), rgb(0x3b1f1f)},
         0.3f,
         {{9, 1, 5, 6, a, false},
          {10, 2, 3, 3, b, false},
          {3, 6, 2, 2, c},
          {5, 9, 3, 4, skin_light},
          {6, 10, 1, 2, c},
          {4, 13, 1, 2, b}}},
        {"zombie",
         {rgb(0x4f8c3d), rgb(0x3b6e2d), rgb(0x69a654), rgb(0x2a4f20), rgb(0x1c2050), rgb(0x2d3f22)},
         0.35f,
         {{0, 0, 8, 3, a}, {0, 3, 2, 2, a}, {3, 7, 3, 2, b}, {7, 9, 1, 2, skin_dark}, {5, 12, 3, 1, c}}},
        {"guardian",
         {rgb(0x5f9e8f), rgb(0x437c70), rgb(0x86c1b2), rgb(0xf3f0e6), rgb(0xe3782c), rgb(0x2a1a10)},
         0.3f,
         {{0, 0, 2, 2, b},
          {7, 0, 1, 2, b},
          {0, 7, 1, 2, b},
          {0, 14, 2, 2, b},
          {4, 4, 4, 8, a},
          {6, 6, 2, 4, b},
          {7, 7, 1, 2, c}}},
        {"spider",
         {rgb(0x2f2a27), rgb(0x1f1b19), rgb(0x433c38), rgb(0xd4141a), rgb(0xff6b5b), rgb(0x8a8079)},
         0.35f,
         {{2, 7, 4, 2, a}, {3, 7, 1, 1, b}, {4, 5, 2, 1, a}, {1, 5, 1, 1, a}, {6, 12, 1, 3, c}}},
        {"sheep",
         {rgb(0xeae8e2), rgb(0xcfccc4), rgb(0xffffff), rgb(0xd6b696), rgb(0x111111), rgb(0xe89a9a)},
         0.45f,
         {{3, 4, 5, 12, a}, {4, 7, 2, 1, skin_light}, {5, 7, 1, 1, b}, {7, 11, 1, 1, c}, {6, 13, 2, 1, a}}},
        {"skeleton",
         {rgb(0xc9c9c6), rgb(0xa8a8a4), rgb(0xe2e2df), rgb(0x121212), rgb(0x5a5a57), {}},
         0.3f,
         {{3, 6, 3, 3, a}, {7, 10, 1, 1, b}, {4, 12, 4, 1, a}, {5, 12, 1, 1, skin_light}}},
        {"testifican",
         {rgb(0xb58a69), rgb(0x9a6f52), rgb(0xc9a07f), rgb(0x4a3322), rgb(0x1d8c3c), rgb(0x8c6246)},
         0.2f,
         {{2, 5, 6, 1, a}, {3, 6, 2, 1, skin_light}, {4, 6, 1, 1, b}, {6, 7, 2, 7, c}, {5, 14, 3, 1, a}}},
        {"pig",
         {rgb(0xf0a9a8), rgb(0xdb8f8f), rgb(0xf9c3c2), rgb(0xf8cccb), rgb(0x7a3c3c), rgb(0xffffff)},
         0.2f,
         {{2, 6, 2, 2, c}, {3, 6, 1, 2, b}, {5, 9, 3, 4, a}, {6, 10, 1, 2, b}}},
        {"giant",
         {rgb(0x3f6d33), rgb(0x2d5224), rgb(0x568a47), rgb(0x1d1208), rgb(0xff3d14), rgb(0xe8e0b0)},
         0.45f,
         {{1, 4, 6, 2, a},
          {2, 6, 4, 2, b},
          {3, 12, 5, 3, a},
          {4, 12, 1, 2, c},
          {6, 12, 1, 2, c},
          {10, 1, 1, 6, skin_dark, false}}},
        {"steve",
         {rgb(0xb8825f), rgb(0xa06c4c), rgb(0xc99572), rgb(0x3b2613), rgb(0xffffff), rgb(0x4a6fd1)},
         0.15f,
         {{0, 0, 8, 4, a},
          {0, 4, 2, 2, a},
          {3, 8, 2, 2, b},
          {4, 8, 1, 2, c},
          {7, 10, 1, 1, skin_dark},
          {5, 12, 3, 1, skin_dark}}},
    };
    return list;
}

} // namespace

Image paint_head(std::string_view head_name) {
    for (const Face& face : faces()) {
        if (face.name != head_name) continue;
        Image img(kHeadArt, kHeadArt);
        // Seeding with the name gives a face the same speckle on each run, whatever other faces
        // are painted; a renamed face gets a new one.
        Rng rng(face.name);
        for (int y = 0; y < kHeadArt; ++y)
            for (int x = 0; x < kHeadArt; ++x) {
                float r = rng.uniform();
                // Half the mottle goes to each tone: with 0.3, r below 0.15 is dark, above 0.85 is
                // light, and what lies between stays plain skin.
                Slot s = r < face.mottle * 0.5f ? skin_dark : r > 1 - face.mottle * 0.5f ? skin_light : skin;
                img.set(x, y, face.colors[s]);
            }
        for (const Mark& m : face.marks) {
            img.fill_rect(m.x, m.y, m.w, m.h, face.colors[m.color]);
            // On a face 16 wide, x 3 and w 3 fill columns 3 to 5, and the copy starts at 16 - 3 -
            // 3 = 10 and fills 10 to 12. A mark with x 5 and w 3 meets its copy at column 8,
            // making one block six wide.
            if (m.mirror) img.fill_rect(kHeadArt - m.x - m.w, m.y, m.w, m.h, face.colors[m.color]);
        }
        return img;
    }
    // The match is exact, so a name spelt differently from the table ends here instead of yielding
    // a blank picture.
    throw std::invalid_argument("no face for head " + std::string(head_name));
}
