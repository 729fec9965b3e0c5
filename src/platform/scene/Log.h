#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace px {

// The game's log. Every line reads "ClassName operation name=value name=value": the class and the
// operation that speak, then the values that explain the line.
class Log {
public:
    enum class Level { Info, Warning, Error };

    // Writes one line at the given level to stderr (unless muted) and to the capture sink.
    static void write(Level level, std::string_view text);

    // Lines go to stderr unless muted; tests and headless runs may mute them.
    static void setMuted(bool muted);
    // Every line, muted or not, also reaches the sink (tests read the log through it).
    static void setSink(std::function<void(Level, std::string_view)> sink);

    // "Cls op a=1 b=x": the arguments after the operation alternate name and value.
    template <class... Args>
    static std::string format(std::string_view cls, std::string_view op, const Args&... pairs) {
        std::ostringstream out;
        out << cls;
        if (!op.empty())
            out << ' ' << op;
        appendPairs(out, pairs...);
        return out.str();
    }

private:
    static void appendPairs(std::ostringstream&) {}
    template <class Name, class Value, class... Rest>
    static void appendPairs(std::ostringstream& out, const Name& name, const Value& value,
                            const Rest&... rest) {
        out << ' ' << name << '=' << value;
        appendPairs(out, rest...);
    }
};

template <class... Args>
void logInfo(std::string_view cls, std::string_view op, const Args&... pairs) {
    Log::write(Log::Level::Info, Log::format(cls, op, pairs...));
}
template <class... Args>
void logWarning(std::string_view cls, std::string_view op, const Args&... pairs) {
    Log::write(Log::Level::Warning, Log::format(cls, op, pairs...));
}
template <class... Args>
void logError(std::string_view cls, std::string_view op, const Args&... pairs) {
    Log::write(Log::Level::Error, Log::format(cls, op, pairs...));
}

}  // namespace px
