/*
 * Rewrites the scene's labels in place, once, when the system language is Russian; otherwise the
 * scene keeps its own texts. Each reference may be null and is then skipped. Font sizes and the
 * moved label's position change relative to the scene's values, so running the translation twice
 * would shrink and shift them again.
 */
#include "ui/lang.h"

#include <string>

#include "platform/render/ui.h"
#include "platform/scene/scene_object.h"
#include "platform/services.h"
#include "platform/system/system.h"

namespace {

// The font shrinks by an amount, not to a size: 40 with a smaller_by of 15 becomes 25, and the
// default of 0 keeps the scene's size.
void set(qs::UiText* label, const char* text, float smaller_by = 0) {
    if (!label) return;
    label->text = text;
    label->font_size -= smaller_by;
}

}  // namespace

void Lang::on_create() {
    // The comparison is exact, so a longer tag such as "ru-RU" would not match.
    if (services().system->language() == "ru") to_russian();
}

void Lang::to_russian() {
    if (jedna) {
        qs::Transform& where = jedna->object().transform();
        qs::Vec3 at = where.position();
        // The interface's y runs down the screen: 10 lower is 10 more.
        where.set_position(qs::Vec3(at.x, at.y + 10, 0));
        // This label keeps its text; only its place and font size change.
        jedna->font_size -= 19;
    }
    // The fixed size goes to the rectangle on the label's own object, and a label without one
    // keeps its layout. Its text and smaller font follow below.
    if (Click_Mining) {
        if (auto* rect = Click_Mining->object().get<qs::UiRect>()) {
            rect->width = 220;
            rect->height = 41;
        }
    }
    if (gear) gear->set_active(false);

    set(Sensitivity, "Чувствительность", 15);
    set(Click_Mining, "Добыча с щелкнуть", 14);
    set(Tutorial, "Инструкция");
    set(Reset_Blocks, "Сброс Блоки");
    set(About, "О нас");
    set(Exit, "Затворить");
    set(You_successfully,
        "Вы успешно разблокирован каждый инструмент! Теперь у вас есть возможность изменить текстуры в меню");
    set(If_you_ever, "Если вы когда-нибудь надоест проверить Goo Hop.");
    set(We_would_like,
        "Мы хотели бы поблагодарить \n\n<b>Kelwyn</b> за <i>ToolTextures</i>\n<b>Mossfen</b> за <color=yellow>Folded "
        "Ink</color> TexturePack\n<b>Tarn</b> за <color=yellow>TarnTiles</color> TexturePack \n\nЕсли вы любите "
        "приложение, которое вы всегда сможете поддерживать нас, давая нам хорошую оценку или нажав на объявления.");
    set(Reset_Blocks_PopUp, "Вы действительно хотите сбросить свой прогресс?");
    set(Reset_Modifiers, "Сброс Счета");
    set(Reset_Modifiers_PopUp, "Вы действительно хотите сбросить счет всех блоков и мобов?");
    set(Textures_will_be, "Текстуры будет изменен после перезапуска.");
    set(Swipe_to_change_tools, "Размах изменить инструменты");
    set(Make_sure_your_volume, "Убедитесь, что громкость высокая");
    set(Shake_your_phone, "Встряхните телефон");
    set(Tap_the_block, "Нажмите на блок");
    set(If_you_ever_get_bored, "Если вы будете скучать испробуйте Goo Hop");
    set(BowTutText, "Удерживайте палец на экране, чтобы натянуть лук, отпустите, чтобы выстрелить", 8);
}
