// The Russian texts and layout on a Russian device, and the scene's own on any other.
#include <gtest/gtest.h>

#include "platform/render/ui.h"
#include "platform/scene/scene.h"
#include "scene/layout.h"
#include "support/scenario.h"

namespace {

// Pairs of a scene object's name and the exact text expected of it, tags and line breaks included.
// The wording is compared as it stands, so a change to a text in the game has to be made here as
// well.
const std::vector<std::pair<const char*, const char*>> russian = {
    {"Sensitivity", "Чувствительность"},
    {"Click_Mining", "Добыча с щелкнуть"},
    {"Tutorial", "Инструкция"},
    {"Reset_Blocks", "Сброс Блоки"},
    {"About", "О нас"},
    {"Exit", "Затворить"},
    {"You_successfully",
     "Вы успешно разблокирован каждый инструмент! Теперь у вас есть возможность изменить текстуры в меню"},
    {"If_you_ever", "Если вы когда-нибудь надоест проверить Goo Hop."},
    {"We_would_like",
     "Мы хотели бы поблагодарить \n\n<b>Kelwyn</b> за <i>ToolTextures</i>\n<b>Mossfen</b> за <color=yellow>Folded "
     "Ink</color> TexturePack\n<b>Tarn</b> за <color=yellow>TarnTiles</color> TexturePack \n\nЕсли вы любите "
     "приложение, которое вы всегда сможете поддерживать нас, давая нам хорошую оценку или нажав на объявления."},
    {"Reset_Blocks_PopUp", "Вы действительно хотите сбросить свой прогресс?"},
    {"Textures_will_be", "Текстуры будет изменен после перезапуска."},
    {"Swipe_to_change_tools", "Размах изменить инструменты"},
    {"Make_sure_your_volume", "Убедитесь, что громкость высокая"},
    {"Shake_your_phone", "Встряхните телефон"},
    {"If_you_ever_get_bored", "Если вы будете скучать испробуйте Goo Hop"},
    {"Reset_Modifiers", "Сброс Счета"},
    {"Reset_Modifiers_PopUp", "Вы действительно хотите сбросить счет всех блоков и мобов?"},
    {"BowTutText", "Удерживайте палец на экране, чтобы натянуть лук, отпустите, чтобы выстрелить"},
};

// The name must exist in the current scene, as the result is used unchecked. The tests copy values
// out before a restart and look the object up again afterwards, never holding this reference
// across it.
qs::SceneObject& object(Scenario& game, const char* name) { return *game.runner().scene().find(name); }
float font_size(Scenario& game, const char* name) { return object(game, name).get<qs::UiText>()->font_size; }

TEST(Localisation, ARussianDeviceShowsEveryRussianText) {
    Scenario game;
    // The restart comes after the language is set, and dump comes last so that back() is its
    // state.
    auto state = game.run("language ru\nrestart\ndump").back();
    for (auto [label, text] : russian) EXPECT_EQ(state["texts"][label], text) << label;
    EXPECT_EQ(state["texts"]["jedna"], "1");  // moved, smaller, same text
    EXPECT_EQ(state["active"]["gear"], false);
}

TEST(Localisation, ARussianDeviceGetsSmallerFontsOneMovedLabelAndOneResizedLabel) {
    Scenario game;  // one scene at a time: the English one first, then the Russian one
    // Read before any language is set, so the checks below are differences: a caption of 60 would
    // have to become 45. The scene's own sizes can then change without touching this test.
    float click_mining = font_size(game, "Click_Mining"), jedna = font_size(game, "jedna");
    float reset_blocks = font_size(game, "Reset_Blocks"), sensitivity = font_size(game, "Sensitivity");
    qs::Vec3 jedna_at = object(game, "jedna").transform().position();
    qs::Vec3 click_mining_at = object(game, "Click_Mining").transform().position();

    game.run("language ru\nrestart");
    EXPECT_FLOAT_EQ(font_size(game, "Sensitivity"), sensitivity - 15);
    EXPECT_FLOAT_EQ(font_size(game, "Click_Mining"), click_mining - 14);
    EXPECT_FLOAT_EQ(font_size(game, "jedna"), jedna - 19);
    // This label has a Russian text too but keeps its font, so the shrinking is not applied to all
    // of them.
    EXPECT_FLOAT_EQ(font_size(game, "Reset_Blocks"), reset_blocks);

    qs::Vec3 after = object(game, "jedna").transform().position();
    EXPECT_FLOAT_EQ(after.x, jedna_at.x);
    EXPECT_FLOAT_EQ(after.y, jedna_at.y + 10);  // 10 lower on the screen, whose y runs down
    // The depth is expected to be 0 outright, not compared with what it was before.
    EXPECT_FLOAT_EQ(after.z, 0);

    auto* rect = object(game, "Click_Mining").get<qs::UiRect>();
    // The new size is absolute, unlike the fonts, which are measured from the English scene.
    EXPECT_FLOAT_EQ(rect->width, 220);
    EXPECT_FLOAT_EQ(rect->height, 41);
    // The resized label stays where it was; only the other one moves.
    EXPECT_EQ(object(game, "Click_Mining").transform().position(), click_mining_at);
}

TEST(Localisation, AnyOtherLanguageKeepsTheScenesTexts) {
    // The upper-case RU shows that the code is matched by case, and uk that a neighbouring
    // language does not get the Russian texts.
    for (const char* code : {"en", "uk", "RU", "de"}) {
        // A fresh game for each code, so no language carries over into the next.
        Scenario game;
        auto state = game.run(std::string("language ") + code + "\nrestart\ndump").back();
        EXPECT_EQ(state["texts"]["Sensitivity"], "Sensitivity") << code;
        EXPECT_EQ(state["texts"]["Exit"], "Exit") << code;
        EXPECT_EQ(state["active"]["gear"], true) << code;
        EXPECT_FLOAT_EQ(font_size(game, "Sensitivity"), layout::settings::caption_font) << code;
    }
}

TEST(Localisation, TextsSetAtRunTimeReplaceTheRussianOnes) {
    Scenario game;
    // The slider moves after the restart has put the Russian texts in place, so its value is
    // written last. Left alone, this label would read 1.
    auto state = game.run("language ru\nrestart\nslider sensitivity 1.25\ndump").back();
    EXPECT_EQ(state["texts"]["jedna"], "1.25");
}

}  // namespace
