// The names the game looks assets up by, written down here independently of the generator, so a
// renamed or missing asset fails a test instead of a lookup on the phone.
#pragma once
#include <array>
#include <string_view>

constexpr std::array<std::string_view, 23> kGameBlocks = {
    "stone_cobblestone", "stone_coal",  "stone_diamond",  "stone_emereald", "stone_gold",  "stone_ice",
    "stone_iron",        "stone_lapis", "stone_obsidian", "stone_redstone", "wood_acacia", "wood_britch",
    "wood_dark_oak",     "wood_jungle", "wood_oak",       "wood_spruce",    "grass_clay",  "grass_dirt",
    "grass_gravel",      "grass_sand",  "grass_snow",     "hoe_grass",      "flintsteel"};

constexpr std::array<std::string_view, 17> kGameHeads = {
    "endeman",  "wolf",   "chicken", "blaze",    "cow",        "creper", "ghast", "pigman", "zombie",
    "guardian", "spider", "sheep",   "skeleton", "testifican", "pig",    "giant", "steve"};

constexpr std::array<std::string_view, 12> kGameToolSprites = {"pickaxe", "hoe",        "sword", "shovel",
                                                               "axe",     "flintsteel", "bow",   "place",
                                                               "bow_1",   "bow_2",      "bow_3", "arrow"};

constexpr std::array<std::string_view, 2> kGamePackFolders = {"Initial/Tools/", "Tarn/Tools/"};

struct GamePlaceEntry {
    std::string_view name;
    bool single; // a single clip in the place table, otherwise an array
};

constexpr std::array<GamePlaceEntry, 10> kGamePlaceTable = {{{"Dirt", true},
                                                             {"Gravel", true},
                                                             {"Clay", false},
                                                             {"Oak", false},
                                                             {"Birch", false},
                                                             {"Sand", false},
                                                             {"Snow", false},
                                                             {"Cupplestone", false},
                                                             {"Ice", false},
                                                             {"Obsidian", false}}};

// The interface's fixed texts, English and Russian, plus the credits and the promotion lines.
constexpr std::array<std::string_view, 22> kGameTexts = {
    "Чувствительность",
    "Добыча с щелкнуть",
    "Инструкция",
    "Сброс Блоки",
    "О нас",
    "Затворить",
    "Вы успешно разблокирован каждый инструмент! Теперь у вас есть возможность изменить текстуры в меню",
    "Если вы когда-нибудь надоест проверить Goo Hop.",
    "Мы хотели бы поблагодарить <b>Kelwyn</b> за <i>ToolTextures</i> <color=yellow>Folded Ink</color>",
    "Если вы любите приложение, которое вы всегда сможете поддерживать нас, давая нам хорошую оценку или "
    "нажав на "
    "объявления.",
    "Вы действительно хотите сбросить свой прогресс?",
    "Текстуры будет изменен после перезапуска.",
    "Размах изменить инструменты",
    "Убедитесь, что громкость высокая",
    "Встряхните телефон",
    "Если вы будете скучать испробуйте Goo Hop",
    "Настройки",
    "Wow it feels like real Blockvale mining. Check it out Mining - Quakestone",
    "Skins for Blockvale",
    "Sensitivity 0.45 — Click mining: on/off (100%) [x] #1 \"quotes\" 'a' ~ ^ _ { } | \\ @ & * + = < > ; ?",
    "Do you really want to reset your progress?",
    "Textures will be changed after a restart…",
};
