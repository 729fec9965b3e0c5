#pragma once
#include <string>

namespace px {

// The player's language as desktop programs read it: the --lang option when given, else the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty ("ru_RU.UTF-8" is "ru").
// The plain C and POSIX locales, and nothing at all, read as English.
class SystemLanguage {
public:
    // The two-letter language code, in lower case: "ru", "en", "pt", ...
    static std::string code();
    static bool isRussian() { return code() == "ru"; }
    static bool isPortuguese() { return code() == "pt"; }
    // The code of a locale name ("pt_BR.UTF-8" -> "pt", "C" -> "en").
    static std::string fromLocale(const std::string& locale);
};

}  // namespace px
