/*
 * Works out a language code from the app's configuration or the environment, reading both afresh
 * on every call.
 */
#include "platform/ui/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

#include "platform/scene/AppConfig.h"

namespace px {

std::string SystemLanguage::fromLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        // The cast matters: isalpha and tolower are undefined for negative char values.
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        code += char(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code.empty() || code == "c" || code == "posix")
        return "en";
    return code;
}

std::string SystemLanguage::code() {
    const std::string& chosen = AppConfig::current().lang;
    if (!chosen.empty())
        return fromLocale(chosen);
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides, even when it means English: LC_ALL=C wins over
        // LANG=ru_RU.
        if (value && *value)
            return fromLocale(value);
    }
    return "en";
}

}  // namespace px
