// The names the game looks assets up by, written down here apart from the generator's own lists, so a
// renamed or missing asset fails a test instead of a lookup on the phone.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "core/enums.h"

// The blocks and mobs are the game's own enumerators (less `nothing`), so an asset the game would
// look up under a name it does not have fails here.
inline constexpr std::span<const std::string_view> kGameBlocks = std::span(EnumNames<blockr>::names).subspan(1);
inline constexpr std::span<const std::string_view> kGameHeads = std::span(EnumNames<headr>::names).subspan(1);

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
