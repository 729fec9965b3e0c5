/*
 * Reads the command line into an AppConfig and checks each value as it is met. parse() looks an
 * argument up first among the flags, which set a bool, and then among the options, whose setters
 * store the value and return whether it is acceptable. The first bad argument ends the parse with
 * a message and no config. Rules that involve several options are checked after the loop, so they
 * hold whatever the order on the command line. The static accessors give out the shared config and
 * the level commands.
 */
#include "platform/scene/AppConfig.h"

#include <charconv>
#include <functional>
#include <map>

namespace px {
namespace {
// from_chars accepts no leading space or plus sign, no minus for an unsigned type, and reports
// overflow. Comparing `end` with the end of the string refuses trailing text, so "-1" and "12a"
// both fail.
bool parseWhole(const std::string& s, uint64_t& out) {
    if (s.empty())
        return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool parseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    uint64_t a, b;
    // The || stops at a missing 'x' before x + 1 is used. Both parts must be whole numbers, so
    // "540x" fails.
    if (x == std::string::npos || !parseWhole(s.substr(0, x), a) || !parseWhole(s.substr(x + 1), b))
        return false;
    // The limits are tested on the 64-bit values, so the casts below cannot overflow, and w and h
    // change only on success.
    if (a < 90 || b < 160 || a > 16384 || b > 16384)
        return false;
    w = int(a);
    h = int(b);
    return true;
}

// "A-B" or a single "A": levels counted from 1, within the game's hundred.
bool parseLevelRange(const std::string& s, int& first, int& last) {
    size_t dash = s.find('-');
    uint64_t a, b;
    if (dash == std::string::npos) {
        if (!parseWhole(s, a))
            return false;
        // A single "7" becomes the range 7 to 7.
        b = a;
    } else if (!parseWhole(s.substr(0, dash), a) || !parseWhole(s.substr(dash + 1), b)) {
        return false;
    }
    // With a <= b required, one lower and one upper test bound both ends: "0-5", "90-101" and
    // "7-3" all fail here.
    if (a < 1 || b > 100 || a > b)
        return false;
    first = int(a);
    last = int(b);
    return true;
}

// `highest` must fit in an int, because the cast relies on this range test alone. `out` is left as
// it was on failure.
bool parseCount(const std::string& s, int& out, uint64_t lowest, uint64_t highest) {
    uint64_t n;
    if (!parseWhole(s, n) || n < lowest || n > highest)
        return false;
    out = int(n);
    return true;
}
}  // namespace

// Returned by reference, so assigning to the result replaces the config that later callers see.
AppConfig& AppConfig::current() {
    static AppConfig config;
    return config;
}

// The reference lets other code install the command by assigning to this call. It is null until
// then, so a caller must test it before running it. The static is made on first use, so the
// assignment also works during static initialisation. The two accessors below work the same way.
AppConfig::LevelCommand& AppConfig::checkLevelCommand() {
    static LevelCommand command = nullptr;
    return command;
}

AppConfig::LevelCommand& AppConfig::balanceCommand() {
    static LevelCommand command = nullptr;
    return command;
}

AppConfig::LevelCommand& AppConfig::generateCommand() {
    static LevelCommand command = nullptr;
    return command;
}

// Accepts letters, digits, '_' and '-' in parts joined by single slashes, such as "towers/03".
// Since a dot is refused, neither ".." nor a file extension can appear.
bool AppConfig::isPlainLevelName(const std::string& name) {
    if (name.empty() || name.size() > 200 || name.front() == '/' || name.back() == '/')
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
        // name[i - 1] is in range: it is read only when c is '/', and a name that starts with one
        // was refused above, so i is at least 1.
        if (!word && !(c == '/' && name[i - 1] != '/'))
            return false;
    }
    return true;
}

std::string AppConfig::usage() {
    return "Usage: pylonix [options]\n"
           "  --help               show this help and exit\n"
           "  --version            show the version and exit\n"
           "  --fullscreen         open full screen\n"
           "  --size WxH           window size in pixels (default 540x960)\n"
           "  --lang ru|en         language of the texts (default: from the environment)\n"
           "  --data-dir DIR       folder of the saved progress\n"
           "  --seed N             seed of the random generators\n"
           "  --quality low|standard  the look to draw, instead of the device's own rating\n"
           "  --skin-level N       the level scene wears the skin of level N (0 to 100)\n"
           "  --headless           run without a window and without sound\n"
           "  --scene NAME         start in this scene (default Preloader: the intro, then the "
           "menu)\n"
           "  --frames N           run N frames of 1/60 s, then exit\n"
           "  --screenshot FILE    write the last frame as a PNG picture\n"
           "  --record FILE        write the input of this run to FILE\n"
           "  --replay FILE        play the input recorded in FILE\n"
           "  --report FILE        write a JSON report of the run at exit\n"
           "  --adverts MODE       local rewarded adverts: ok, fail, never or close-early\n"
           "  --level N            the level scene starts at level N (1 to 100)\n"
           "  --autoplay           the auto-play tester plays the level scene\n"
           "  --balance            play and solve levels, write a table of them, then exit:\n"
           "    --levels A-B       the levels (default 1-100)\n"
           "    --tries N          the tester's tries of each level (default 10)\n"
           "    --out DIR          the folder of the table, its plot and the solutions\n"
           "                       (default balance)\n"
           "    --jobs N           levels played at once (default: one per core)\n"
           "  --check-level NAME   check the level template NAME, then exit\n"
           "  --generate NAME      build the tower of level NAME without playing (with\n"
           "                       --seed N and --report FILE), then exit\n";
}

std::optional<AppConfig> AppConfig::parse(int argc, const char* const* argv, std::string& error) {
    AppConfig c;
    using Setter = std::function<bool(AppConfig&, const std::string&)>;
    // These pointers lead into the local c, so a flag is set directly, while the setters below
    // receive the config as an argument.
    const std::map<std::string, bool*> flags = {
        {"--help", &c.help},         {"--version", &c.version},
        {"--headless", &c.headless}, {"--fullscreen", &c.fullscreen},
        {"--autoplay", &c.autoplay}, {"--balance", &c.balance},
    };
    // A setter may store a value before finding it bad, because a false result makes parse() drop
    // the whole config.
    const std::map<std::string, Setter> options = {
        {"--size",
         [](AppConfig& a, const std::string& v) {
             // Lets the window tell a size that was asked for from the default, even when the
             // numbers are equal.
             a.sizeGiven = true;
             return parseSize(v, a.width, a.height);
         }},
        {"--lang",
         [](AppConfig& a, const std::string& v) {
             a.lang = v;
             return v == "ru" || v == "en";
         }},
        {"--quality",
         [](AppConfig& a, const std::string& v) {
             a.quality = v;
             return v == "low" || v == "standard";
         }},
        {"--skin-level",
         [](AppConfig& a, const std::string& v) {
             uint64_t n;
             // Zero is accepted here, unlike in --level, and the number is stored as typed.
             if (!parseWhole(v, n) || n > 100)
                 return false;
             a.skinLevel = int(n);
             return true;
         }},
        {"--data-dir",
         [](AppConfig& a, const std::string& v) {
             a.dataDir = v;
             return !v.empty();
         }},
        {"--seed",
         [](AppConfig& a, const std::string& v) {
             // Any 64-bit number, 0 included, is a valid seed, so a separate flag has to say that
             // one was given.
             a.seedGiven = true;
             return parseWhole(v, a.seed);
         }},
        {"--scene",
         [](AppConfig& a, const std::string& v) {
             a.scene = v;
             a.sceneGiven = true;
             // A scene name is a plain name: it never reaches outside the scenes folder.
             return !v.empty() && v.find('/') == std::string::npos &&
                    v.find('.') == std::string::npos;
         }},
        {"--frames",
         [](AppConfig& a, const std::string& v) {
             uint64_t n;
             // Zero is refused because the check after the loop takes frames == 0 to mean that no
             // count was given. The upper limit keeps the cast within int.
             if (!parseWhole(v, n) || n == 0 || n > 100000000)
                 return false;
             a.frames = int(n);
             return true;
         }},
        {"--screenshot",
         [](AppConfig& a, const std::string& v) {
             a.screenshot = v;
             return !v.empty();
         }},
        {"--record",
         [](AppConfig& a, const std::string& v) {
             a.record = v;
             return !v.empty();
         }},
        {"--replay",
         [](AppConfig& a, const std::string& v) {
             a.replay = v;
             return !v.empty();
         }},
        {"--report",
         [](AppConfig& a, const std::string& v) {
             a.report = v;
             return !v.empty();
         }},
        {"--adverts",
         [](AppConfig& a, const std::string& v) {
             a.adverts = v;
             return v == "ok" || v == "fail" || v == "never" || v == "close-early";
         }},
        {"--level",
         [](AppConfig& a, const std::string& v) {
             int n = 0;
             if (!parseCount(v, n, 1, 100))
                 return false;
             // Levels count from 1 on the command line and from 0 in startLevel, so --level 1
             // stores 0.
             a.startLevel = n - 1;
             return true;
         }},
        {"--levels",
         [](AppConfig& a, const std::string& v) {
             // Unlike startLevel, these two keep the numbers as typed, counted from 1.
             return parseLevelRange(v, a.balanceFirst, a.balanceLast);
         }},
        {"--tries",
         [](AppConfig& a, const std::string& v) { return parseCount(v, a.balanceTries, 1, 1000); }},
        {"--out",
         [](AppConfig& a, const std::string& v) {
             a.balanceOut = v;
             return !v.empty();
         }},
        {"--jobs",
         [](AppConfig& a, const std::string& v) { return parseCount(v, a.jobs, 1, 256); }},
        {"--check-level",
         [](AppConfig& a, const std::string& v) {
             a.checkLevel = v;
             return isPlainLevelName(v);
         }},
        {"--generate",
         [](AppConfig& a, const std::string& v) {
             a.generate = v;
             return isPlainLevelName(v);
         }},
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool inlineValue = false;
        // Accepts --size=540x960 as well as --size 540x960. The split is at the first '=', so
        // --out=a=b gives the value "a=b".
        if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // A flag written with a value is not taken here and is not among the options either, so
        // --headless=1 ends as an unknown option.
        if (auto f = flags.find(arg); f != flags.end() && !inlineValue) {
            *f->second = true;
            continue;
        }
        auto o = options.find(arg);
        if (o == options.end()) {
            error = "unknown option '" + std::string(argv[i]) + "'";
            return std::nullopt;
        }
        // The test is on inlineValue and not on an empty value, so "--out=" passes an empty string
        // to its setter, which refuses it, and does not swallow the next argument.
        if (!inlineValue) {
            if (i + 1 >= argc) {
                error = "option '" + arg + "' needs a value";
                return std::nullopt;
            }
            // Advancing i keeps the loop from reading the value again as an option.
            value = argv[++i];
        }
        if (!o->second(c, value)) {
            error = "bad value '" + value + "' for option '" + arg + "'";
            return std::nullopt;
        }
    }
    if (!c.checkLevel.empty() && !c.generate.empty()) {
        error = "--check-level and --generate do not go together";
        return std::nullopt;
    }
    if (c.balance && (!c.checkLevel.empty() || !c.generate.empty())) {
        error = "--balance does not go with --check-level or --generate";
        return std::nullopt;
    }
    const bool levelCommand = !c.checkLevel.empty() || !c.generate.empty() || c.balance;
    // A headless run has no window to close, so it needs a frame count to end. Help, version and
    // the level commands finish by themselves and are let through without one.
    if (c.headless && c.frames == 0 && !c.help && !c.version && !levelCommand) {
        error = "--headless needs --frames N";
        return std::nullopt;
    }
    return c;
}

}  // namespace px
