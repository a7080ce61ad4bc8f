// The enumerations' text forms are stored keys: every name letter for letter, parsed exactly.
#include <gtest/gtest.h>

#include "core/enums.h"

namespace {

// Checking a late name pins the number of names before it: flintsteel at 23 is the last of 24
// blocks, and steve at 17 the last of 18 heads. A name inserted earlier would shift them.
TEST(Enums, ValuesCountFromZeroInDeclarationOrder) {
    EXPECT_EQ(int(toolr::place), 8);
    EXPECT_EQ(int(headr::steve), 17);
    EXPECT_EQ(int(blockr::flintsteel), 23);
    EXPECT_EQ(int(Chanel::Ambient), 3);
    EXPECT_EQ(int(TexturePack::Tarn), 2);
    EXPECT_EQ(int(BowState::Hard), 3);
    EXPECT_EQ(enum_count<blockr>(), 24);
    EXPECT_EQ(enum_count<headr>(), 18);
}

// Spellings such as "emereald" and "creper" must stay, since correcting one would change the key.
// The same word may differ between enumerations: blockr has "flintsteel", toolr "flintSteel".
// Values just outside the range, 24 and -1, give an empty text.
TEST(Enums, TextFormsAreTheDeclaredNamesWithTheirSpellings) {
    EXPECT_EQ(enum_name(blockr::stone_emereald), "stone_emereald");
    EXPECT_EQ(enum_name(blockr::wood_britch), "wood_britch");
    EXPECT_EQ(enum_name(blockr::flintsteel), "flintsteel");
    EXPECT_EQ(enum_name(toolr::flintSteel), "flintSteel");
    EXPECT_EQ(enum_name(headr::endeman), "endeman");
    EXPECT_EQ(enum_name(headr::creper), "creper");
    EXPECT_EQ(enum_name(headr::testifican), "testifican");
    EXPECT_EQ(enum_name(headr::nothing), enum_name(blockr::nothing));
    EXPECT_EQ(enum_name(direction::right), "right");
    EXPECT_EQ(enum_name(ModifierState::down), "down");
    EXPECT_EQ(enum_name(blockr(24)), "");
    EXPECT_EQ(enum_name(headr(-1)), "");
}

TEST(Enums, ParsingMatchesDeclaredNamesExactly) {
    EXPECT_EQ(enum_parse<blockr>("stone_gold"), blockr::stone_gold);
    EXPECT_EQ(enum_parse<toolr>("flintSteel"), toolr::flintSteel);
    EXPECT_EQ(enum_parse<blockr>("flintsteel"), blockr::flintsteel);
    // Another enumeration's spelling, a changed case, a space at either end, a number, an empty
    // text and the corrected spelling must each give no value.
    for (const char* not_a_name : {"flintSteel", "Stone_gold", "stone_gold ", " stone_gold", "5", "", "stone_emerald"})
        EXPECT_FALSE(enum_parse<blockr>(not_a_name).has_value()) << not_a_name;
    // The round trip through text for every head also shows that no two heads share a name.
    for (int value = 0; value < enum_count<headr>(); ++value)
        EXPECT_EQ(enum_parse<headr>(enum_name(headr(value))), headr(value));
}

}  // namespace
