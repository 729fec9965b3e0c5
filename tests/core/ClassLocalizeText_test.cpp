// Localised texts: the table in both languages, unknown keys, scene texts and the font change.
#include "core/ClassLocalizeText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/scene/AppConfig.h"
#include "platform/ui/LogLines.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"

namespace {
// The system locale for one test (LC_ALL wins over the others), put back after.
class SystemLocale {
public:
    // The old value is kept before it is overwritten. The language in AppConfig is cleared as
    // well, because it overrides the system and would hide the locale under test.
    explicit SystemLocale(const char* locale) {
        if (const char* old = std::getenv("LC_ALL"))
            saved_ = old;
        setenv("LC_ALL", locale, 1);
        px::AppConfig::current().lang.clear();
    }
    ~SystemLocale() {
        if (saved_)
            setenv("LC_ALL", saved_->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

private:
    // Empty means LC_ALL was not set at all, so the destructor unsets it again; an LC_ALL set to
    // an empty string is put back as such.
    std::optional<std::string> saved_;
};
}  // namespace

TEST(LocalizeText, GetTextInBothLanguages) {
    // A key is not always its own English text: "completed!" reads "passed!" in English, so
    // English needs the table too.
    const struct {
        const char* key;
        const char* russian;
        const char* english;
    } cases[] = {
        {"completed!", "пройден!", "passed!"},
        {"Loading...", "Загрузка...", "Loading..."},
        {"done", "пройдено", "done"},
        {"Level", "Уровень", "Level"},
        {"Could you review the game?", "Хотите oценить игру?", "Would you rate the game?"},
        {"TAP - grab RELEASE - push off", "ТАП - cхватиться\nОТЖАТЬ - оттолкнуться",
         "TAP and HOLD - grab\nRELEASE - push off"},
        {"Review in Google Play", "Оценить в\nPlay Маркет", "Rate in\nGoogle Play"},
        {"Development in progress", "Внимание! Идет строительство новых уровней...",
         "Development in progress..."},
        {"Sign Out", "Разлогиниться", "Sign Out"},
    };
    // German stands for a system language without a column of its own, and gets English.
    for (const char* locale : {"ru_RU.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"}) {
        // Lives for one pass of the loop, so the old locale is back before the next one is set.
        SystemLocale system(locale);
        bool russian = locale[0] == 'r';
        for (const auto& c : cases)
            EXPECT_EQ(ClassLocalizeText::GetText(c.key), russian ? c.russian : c.english)
                << locale << ": " << c.key;
    }
    // --lang overrides the system.
    SystemLocale system("en_US.UTF-8");
    // This has to follow the SystemLocale above, whose constructor clears the language. It is
    // cleared by hand below because the destructor puts back only LC_ALL.
    px::AppConfig::current().lang = "ru";
    EXPECT_EQ(ClassLocalizeText::GetText("Great job!"), "Отличная работа!");
    px::AppConfig::current().lang.clear();
}

TEST(LocalizeText, TwoRussianTextsKeepTheirLatinLetters) {
    SystemLocale system("ru_RU.UTF-8");
    std::string review = ClassLocalizeText::GetText("Could you review the game?");
    std::string grab = ClassLocalizeText::GetText("TAP - grab RELEASE - push off");
    // "Хотите " is 13 bytes; the next byte is a Latin o, not the two bytes of a Cyrillic one.
    EXPECT_EQ(review.substr(13, 1), "o");
    // The word spelt wholly in Cyrillic must not be found; retyping the text in the table would
    // break this.
    EXPECT_EQ(review.find("оценить"), std::string::npos);
    // Takes the one byte after the first "- ". A Latin c fits in it, while a Cyrillic one takes
    // two bytes and would not match.
    EXPECT_EQ(grab.substr(grab.find("- ") + 2, 1), "c");
}

TEST(LocalizeText, UnknownKeysComeBackUnchanged) {
    for (const char* locale : {"ru_RU.UTF-8", "en_US.UTF-8"}) {
        SystemLocale system(locale);
        // Keys match exactly. Another case or a trailing space makes "Loading..." unknown, and a
        // Russian text is not a key, even under a Russian system.
        for (const char* key : {"Options", "", "loading...", "Loading... ", "Уровень"})
            EXPECT_EQ(ClassLocalizeText::GetText(key), key) << locale;
    }
}

class LocalizedScene : public ::testing::Test {
protected:
    // The label keeps the default font and size, DejaVuSans at 40, which the font test expects
    // wherever nothing changes.
    px::Text* label(const std::string& authored) {
        px::Object* o = scene.box("Label", {0, 0}, {600, 100});
        auto* text = o->addBehaviour<px::Text>();
        text->text = authored;
        return text;
    }
    UiTestScene scene;
};

TEST_F(LocalizedScene, AFieldIsTranslatedBeforeItsFirstFrame) {
    SystemLocale system("ru_RU.UTF-8");
    px::Text* own = label("Loading...");
    // With no textField set, the behaviour takes the Text on its own object; the translator below
    // has none and is pointed at another object's.
    own->object()->addBehaviour<ClassLocalizeText>();
    px::Text* other = label("Continue?");
    auto* remote = scene.world.createObject("Translator")->addBehaviour<ClassLocalizeText>();
    remote->textField = other;
    // Adding the behaviour changes nothing yet. The first frame translates, which leaves time to
    // set its fields.
    EXPECT_EQ(own->text, "Loading...");
    scene.frame();
    EXPECT_EQ(own->text, "Загрузка...");
    EXPECT_EQ(other->text, "Продолжить?");
}

TEST_F(LocalizedScene, AMissingFieldIsReportedAndSkipped) {
    LogLines log;
    // Two ways to have no text: Lonely has neither a field nor a Text beside it, and the field of
    // Stale points to a Text destroyed before the first frame. Each must be logged and passed over
    // without a crash.
    scene.world.createObject("Lonely")->addBehaviour<ClassLocalizeText>();
    px::Text* gone = label("Grab");
    auto* stale = scene.world.createObject("Stale")->addBehaviour<ClassLocalizeText>();
    stale->textField = gone;
    scene.world.destroy(gone->object());
    scene.frame();
    EXPECT_TRUE(log.contains("ClassLocalizeText start object=Lonely textField=missing"));
    EXPECT_TRUE(log.contains("ClassLocalizeText start object=Stale textField=missing"));
}

TEST_F(LocalizedScene, PortugueseSystemsChangeToAFontWeHave) {
    LogLines log;
    // The font changes only if the system is Portuguese, the flag is on and the font is among
    // ours. When one of these fails, the size stays at 40 too, so a text never gets the new size
    // with the old font.
    const struct {
        const char* locale;
        const char* font;
        bool change;
        const char* expectedFont;
        int expectedSize;
    } cases[] = {
        {"pt_BR.UTF-8", "DejaVuSans-Bold", true, "DejaVuSans-Bold", 52},
        {"pt_PT.UTF-8", "coolvetica", true, "DejaVuSans", 40},  // not among our fonts: kept
        {"pt_BR.UTF-8", "DejaVuSans-Bold", false, "DejaVuSans", 40},
        {"en_US.UTF-8", "DejaVuSans-Bold", true, "DejaVuSans", 40},
    };
    for (const auto& c : cases) {
        SystemLocale system(c.locale);
        px::Text* text = label("Quit the game?");
        auto* localize = text->object()->addBehaviour<ClassLocalizeText>();
        // The fields are set before the frame, which is when the change is made.
        localize->isChangeFont = c.change;
        localize->nameFontChange = c.font;
        localize->sizeFontChanged = 52;
        scene.frame();
        EXPECT_EQ(text->font, c.expectedFont) << c.locale << " " << c.font;
        EXPECT_EQ(text->fontSize, c.expectedSize) << c.locale << " " << c.font;
        // The best-fit limit moves together with the size; left at 40 it could hold the text below
        // the new 52.
        EXPECT_EQ(text->bestFitMaxSize, c.expectedSize) << c.locale << " " << c.font;
        EXPECT_EQ(text->text, "Quit the game?");  // not Russian: English
    }
    EXPECT_TRUE(log.contains("ClassLocalizeText changeFont object=Label missingFont=coolvetica"));
}
