/*
 * Keeps the game's wordings in one table and swaps a scene text for its translation at start.
 * start finds the text through field, passes its wording to GetText, which asks Lookup for the
 * system's language, and then may call changeFont. GetText is also handed to px::Translation while
 * static objects are initialised, so engine screens share the table without a ClassLocalizeText
 * object. The table is constant, and the only thing changed here is the text component itself.
 */
#include "core/ClassLocalizeText.h"

#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/SystemLanguage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Translation.h"

PX_REGISTER(ClassLocalizeText) {
    PX_FIELD(textField);
    // While this is false, the font name and size below are not used.
    PX_FIELD(isChangeFont);
    PX_FIELD(nameFontChange);
    PX_FIELD(sizeFontChanged);
}

namespace {
// The key is kept apart from the English wording because the two may differ: "completed!" is shown
// as "passed!", and "Could you review the game?" as "Would you rate the game?". Changing what
// English players read means editing the third column; editing the key cuts off the texts that
// carry it.
struct Translation {
    // Matched whole, including case, punctuation and line breaks: "Profi" and "PROFI" are two
    // rows. It must not be null, since Lookup compares against it directly.
    const char* key;
    // Where a key holds the marker <N>, both wordings keep it as well. Nothing in this file
    // replaces it, so the number has to be put in after the lookup.
    const char* russian;
    const char* english;
};

// Keyed by the English source wording. Two Russian texts carry a Latin letter on purpose: the
// "o" of "oценить" and the "c" of "cхватиться".
constexpr Translation kTable[] = {
    {"Gift to you!", "Вам подарок!", "Gift to you!"},
    {"Could you review the game?", "Хотите oценить игру?", "Would you rate the game?"},
    {"Great job!", "Отличная работа!", "Great job!"},
    {"Level", "Уровень", "Level"},
    {"completed!", "пройден!", "passed!"},
    {"done", "пройдено", "done"},
    {"Continue?", "Продолжить?", "Continue?"},
    // The continue offer and the advert stand-in.
    {"No, thanks", "Нет, спасибо", "No, thanks"},
    {"Watch", "Смотреть", "Watch"},
    {"Advert", "Реклама", "Advert"},
    {"Reward in", "Награда через", "Reward in"},
    {"Reward earned!", "Награда получена!", "Reward earned!"},
    {"Bonus Level!", "Бонус Уровень!", "Bonus Level!"},
    {"TAP - grab RELEASE - push off", "ТАП - cхватиться\nОТЖАТЬ - оттолкнуться",
     "TAP and HOLD - grab\nRELEASE - push off"},
    {"Use hand protection from damage!", "Используй защиту рук\nот повреждений!",
     "Use hand protection\nfrom damage!"},
    {"HOLD finger to stand still", "Удерживай палец\nчтоб стоять на месте",
     "HOLD finger\nto stand still"},
    {"TAP and MOVE your finger to launch the rocket",
     "Нажмите и ведите пальцем\nчтоб запустить ракету",
     "TAP and MOVE your finger\nto launch the rocket"},
    {"Development in progress", "Внимание! Идет строительство новых уровней...",
     "Development in progress..."},
    {"Grab", "Схватиться", "Grab"},
    {"Push off", "Толчок", "Push off"},
    {"Reset Game Progress?", "Удалить игровые данные?", "Reset Game Progress?"},
    {"Check out funny game", "Посмотри прикольную игру", "Check out funny game"},
    {"Review in Google Play", "Оценить в\nPlay Маркет", "Rate in\nGoogle Play"},
    {"Quit the game?", "Выйти из игры?", "Quit the game?"},
    {"Achievements", "Достижения", "Achievements"},
    {"Leaderboard", "Рекорды", "Leaderboard"},
    {"Sign Out", "Разлогиниться", "Sign Out"},
    {"Loading...", "Загрузка...", "Loading..."},
    // The main menu, its drawer and panels, the prize, the hints.
    {"Play", "Играть", "Play"},
    {"Levels", "Уровни", "Levels"},
    {"Climb to the top!", "Заберись на самый верх!", "Climb to the top!"},
    {"Settings", "Настройки", "Settings"},
    {"Sound", "Звук", "Sound"},
    {"Music", "Музыка", "Music"},
    {"Calm motion", "Меньше движения", "Calm motion"},
    {"Finger key", "Клавиша касания", "Finger key"},
    {"Space", "Пробел", "Space"},
    {"Up arrow", "Стрелка вверх", "Up arrow"},
    {"Shift", "Shift", "Shift"},
    {"About", "Об игре", "About"},
    {"Game services", "Игровые сервисы", "Game services"},
    {"Reset progress", "Сбросить прогресс", "Reset progress"},
    {"Quit", "Выйти", "Quit"},
    {"Stay", "Остаться", "Stay"},
    {"Close", "Закрыть", "Close"},
    {"Keep playing", "Играть дальше", "Keep playing"},
    {"Delete", "Удалить", "Delete"},
    {"Levels, stars and settings will be deleted.", "Уровни, звёзды и настройки будут удалены.",
     "Levels, stars and settings will be deleted."},
    {"A small robot climbs towers of pipes. Grab, let go, fly!",
     "Маленький робот взбирается на башни из труб. Хватай, отпускай, лети!",
     "A small robot climbs towers of pipes. Grab, let go, fly!"},
    {"Our web page", "Наш сайт", "Our web page"},
    {"Not now", "Не сейчас", "Not now"},
    {"Tap the box!", "Нажми на коробку!", "Tap the box!"},
    {"Got it", "Понятно", "Got it"},
    // The developers' buttons of the menu.
    {"Open all", "Открыть всё", "Open all"},
    {"+50 stars", "+50 звёзд", "+50 stars"},
    {"Clear stars", "Сбросить звёзды", "Clear stars"},
    {"FPS", "FPS", "FPS"},
    // The quarter flow and its level panel.
    {"House", "Дом", "House"},
    {"Standard", "Стандарт", "Standard"},
    {"Profi", "Профи", "Pro"},
    {"PROFI", "ПРОФИ", "PRO"},
    {"Next", "Дальше", "Next"},
    {"Play Pro", "Играть Профи", "Play Pro"},
    {"Menu", "Меню", "Menu"},
    {"Win", "Победа", "Win"},
    {"No deaths", "Без смертей", "No deaths"},
    {"Star challenges", "Звёздные задания", "Star challenges"},
    // The training.
    {"of", "из", "of"},
    {"Training", "Тренировка", "Training"},
    {"Quarters", "Кварталы", "Quarters"},
    {"Quarters Pro", "Кварталы Профи", "Quarters Pro"},
    {"Take <N> stars!\nTouch the cockroaches", "Собери звёзды: <N>!\nКоснись тараканов",
     "Take <N> stars!\nTouch the cockroaches"},
    {"Stars left: <N>", "Осталось звёзд: <N>", "Stars left: <N>"},
    {"Well done!\nThe training is complete", "Молодец!\nТренировка пройдена",
     "Well done!\nThe training is complete"},
    {"Try the training first?", "Сначала пройти тренировку?", "Try the training first?"},
    {"Yes", "Да", "Yes"},
    {"Skip", "Пропустить", "Skip"},
    // The saved-data banner.
    {"Saved progress was damaged. It was put aside, and the game starts afresh.",
     "Сохранённая игра была повреждена. Её отложили в сторону, и игра начинается заново.",
     "Saved progress was damaged. It was put aside, and the game starts afresh."},
    {"Saved progress is damaged. You can play on, but progress is lost when the game closes.",
     "Сохранённая игра повреждена. Можно играть дальше, но прогресс пропадёт при выходе.",
     "Saved progress is damaged. You can play on, but progress is lost when the game closes."},
    {"Progress cannot be saved. You can play on, but new progress is lost when the game closes.",
     "Прогресс не сохраняется. Можно играть дальше, но новый прогресс пропадёт при выходе.",
     "Progress cannot be saved. You can play on, but new progress is lost when the game closes."},
    // The in-level panels, the height bar and the runner.
    {"Pause", "Пауза", "Pause"},
    {"Continue", "Продолжить", "Continue"},
    {"Restart", "Заново", "Restart"},
    {"Auto-play", "Автоигра", "Auto-play"},
    {"Again", "Ещё раз", "Again"},
    {"Run over", "Забег окончен", "Run over"},
    {"HEIGHT", "ВЫСОТА", "HEIGHT"},
    {"BEST", "РЕКОРД", "BEST"},
    {"Challenge", "Челленж", "Challenge"},
    {"Charge the generator", "Зарядить генератор", "Charge the generator"},
    {"Connect the electricity", "Подключить электричество", "Connect the electricity"},
    // Start-up, the houses and the game services.
    {"Grab. Let go. Fly higher.", "Хватай. Отпускай. Лети выше.", "Grab. Let go. Fly higher."},
    {"Houses", "Дома", "Houses"},
    {"Swipe to see the other houses", "Листайте, чтобы увидеть другие дома",
     "Swipe to see the other houses"},
    {"Tap beside the house to go back", "Коснитесь рядом с домом, чтобы вернуться",
     "Tap beside the house to go back"},
    {"Beat level", "Пройти уровень", "Beat level"},
    {"Levels beaten", "Пройдено уровней", "Levels beaten"},
    {"Rate", "Оценить", "Rate"},
    {"Share", "Поделиться", "Share"},
};

// Engine screens with words (the saved-data banner) read them from this table too.
[[maybe_unused]] const bool gLookupHandedIn = [] {
    // The bool exists only so that its initialiser makes this call at start-up, before any scene
    // object is needed. The table is a compile-time constant, so the lookup can already answer at
    // that moment.
    px::Translation::setLookup(&ClassLocalizeText::GetText);
    return true;
}();
}  // namespace

// Scans the rows from the top and stops at the first equal key, so a second row with the same key
// would never be reached. The cost grows with the table, which suits a call at start better than
// one on each frame.
std::optional<std::string> ClassLocalizeText::Lookup(const std::string& key, bool isRussian) {
    for (const Translation& row : kTable) {
        if (key != row.key)
            continue;
        const char* wording = isRussian ? row.russian : row.english;
        // A null or blank wording counts as no translation. GetText then shows the key, so the
        // player sees the source wording instead of an empty text.
        if (!wording || !*wording)
            return std::nullopt;
        return std::string(wording);
    }
    return std::nullopt;
}

std::string ClassLocalizeText::GetText(const std::string& key) {
    // The language is asked on each call. For "Level" a Russian system gets "Уровень" and any
    // other gets "Level"; a key without a row, say "Level 7", comes back unchanged, because parts
    // of a key are not matched.
    return Lookup(key, px::SystemLanguage::isRussian()).value_or(key);
}

void ClassLocalizeText::start() {
    px::Text* text = field();
    // Reached when the handle's target is gone, or when the handle is unset and this object has no
    // Text. The warning names the object so it can be found in the scene.
    if (!text) {
        px::logWarning("ClassLocalizeText", "start", "object", object()->name(), "textField",
                       "missing");
        return;
    }
    // The wording present at this moment is the key, so code that wants a translation must set the
    // text before start runs. The key is overwritten here: "Уровень" is not a key itself, so a
    // later change of language cannot be applied from the text alone.
    text->setText(GetText(text->text));
    // Portuguese systems get the English wording, as the table has no column of their own; only
    // the font can differ. The switch does not depend on whether a translation was found.
    if (isChangeFont && px::SystemLanguage::isPortuguese())
        changeFont(*text);
}

px::Text* ClassLocalizeText::field() const {
    // Tests whether a handle was assigned, not whether its target still exists. An assigned handle
    // with a lost target gives null, and start warns, instead of quietly translating another text
    // that happens to sit on this object.
    if (textField.isSet())
        return textField.get();
    return getBehaviour<px::Text>();
}

// Works on the text passed in and changes nothing in this component. The font is checked before
// the first write, so a missing one leaves both the font and its sizes as they were.
void ClassLocalizeText::changeFont(px::Text& text) const {
    // A font we do not have would leave the text with none: keep the one it has.
    if (!px::FontLibrary::exists(nameFontChange)) {
        px::logWarning("ClassLocalizeText", "changeFont", "object", object()->name(), "missingFont",
                       nameFontChange);
        return;
    }
    text.font = nameFontChange;
    text.fontSize = sizeFontChanged;
    // The best-fit limit takes the same value as the size, 40 by default, so the limit set for the
    // old font does not carry over to the new one.
    text.bestFitMaxSize = sizeFontChanged;
}
