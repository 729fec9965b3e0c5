// The player's language: the command line first, then the locale variables in their order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/scene/AppConfig.h"
#include "platform/ui/SystemLanguage.h"

namespace {
// Sets the three locale variables for one case and puts the old values back after.
class LocaleEnvironment {
public:
    LocaleEnvironment(const char* all, const char* messages, const char* lang) {
        for (const char* name : kNames) {
            const char* old = std::getenv(name);
            saved_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
        }
        set("LC_ALL", all);
        set("LC_MESSAGES", messages);
        set("LANG", lang);
    }
    ~LocaleEnvironment() {
        for (size_t i = 0; i < 3; ++i)
            set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }

private:
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    static void set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    std::vector<std::optional<std::string>> saved_;
};
}  // namespace

TEST(SystemLanguage, ReadsTheLocaleVariablesInOrderAndTheCommandLineWins) {
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        const char* option;
        const char* expected;
    } cases[] = {
        {nullptr, nullptr, "ru_RU.UTF-8", "", "ru"},
        {nullptr, "en_GB.UTF-8", "ru_RU.UTF-8", "", "en"},  // LC_MESSAGES before LANG
        {"ru_UA.UTF-8", "en_US.UTF-8", "de_DE", "", "ru"},  // LC_ALL before both
        {"", nullptr, "pt_BR.UTF-8", "", "pt"},             // an empty variable does not count
        {nullptr, nullptr, "C", "", "en"},
        {nullptr, nullptr, "POSIX", "", "en"},
        {nullptr, nullptr, nullptr, "", "en"},
        {nullptr, nullptr, "ru_RU.UTF-8", "en", "en"},  // --lang en
        {nullptr, nullptr, "en_US.UTF-8", "ru", "ru"},  // --lang ru
    };
    for (const auto& c : cases) {
        LocaleEnvironment env(c.all, c.messages, c.lang);
        px::AppConfig::current().lang = c.option;
        EXPECT_EQ(px::SystemLanguage::code(), c.expected)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
            << (c.lang ? c.lang : "-") << " --lang " << c.option;
    }
    px::AppConfig::current().lang.clear();
}
