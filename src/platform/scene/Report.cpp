/*
 * Builds a JSON tree in memory and prints it as text. Callers register named callbacks; build()
 * runs them in list order over one shared root value, so a later callback can see and overwrite
 * keys set by an earlier one. toJson() then walks the finished tree recursively and appends to a
 * single string.
 */
#include "platform/scene/Report.h"

#include <cmath>
#include <cstdio>

namespace px {

// A held value that is not an object, be it null, a number or an array, is dropped for an empty
// object first. A missing key then appears with a null value.
ReportValue& ReportValue::operator[](const std::string& key) {
    if (!std::holds_alternative<Object>(value_))
        value_ = Object{};
    return std::get<Object>(value_)[key];
}

void ReportValue::push(ReportValue v) {
    if (!std::holds_alternative<Array>(value_))
        value_ = Array{};
    std::get<Array>(value_).push_back(std::move(v));
}

std::string ReportValue::toJson() const {
    std::string out;
    write(out);
    return out;
}

namespace {
void writeString(std::string& out, const std::string& s) {
    out += '"';
    // The unsigned type matters: as a negative signed char, a byte of 0x80 or above would pass the
    // c < 0x20 test and be escaped. Here such bytes are copied unchanged, which keeps UTF-8 text
    // intact.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += char(c);
                }
        }
    }
    out += '"';
}
}  // namespace

void ReportValue::write(std::string& out) const {
    if (std::holds_alternative<std::nullptr_t>(value_)) {
        out += "null";
    } else if (auto* b = std::get_if<bool>(&value_)) {
        out += *b ? "true" : "false";
    } else if (auto* d = std::get_if<double>(&value_)) {
        char buf[40];
        // JSON has no notation for infinity or NaN.
        if (!std::isfinite(*d)) {
            out += "null";
            return;
        }
        // Whole numbers below 1e15 print in full: 1234567890 stays as it is, where %.9g would give
        // 1.23456789e+09.
        if (*d == std::floor(*d) && std::fabs(*d) < 1e15)
            std::snprintf(buf, sizeof buf, "%.0f", *d);
        else
            std::snprintf(buf, sizeof buf, "%.9g", *d);
        out += buf;
    } else if (auto* s = std::get_if<std::string>(&value_)) {
        writeString(out, *s);
    } else if (auto* a = std::get_if<Array>(&value_)) {
        out += '[';
        for (size_t i = 0; i < a->size(); ++i) {
            if (i)
                out += ", ";
            (*a)[i].write(out);
        }
        out += ']';
    } else if (auto* o = std::get_if<Object>(&value_)) {
        out += '{';
        bool first = true;
        for (auto& [k, v] : *o) {
            if (!first)
                out += ", ";
            first = false;
            writeString(out, k);
            out += ": ";
            v.write(out);
        }
        out += '}';
    }
}

std::vector<std::pair<std::string, Report::Section>>& Report::sections() {
    static std::vector<std::pair<std::string, Section>> list;
    return list;
}

void Report::addSection(std::string name, Section fill) {
    for (auto& [n, f] : sections())
        if (n == name) {
            // The new callback takes the old one's place in the list, so the order of the sections
            // does not change.
            f = std::move(fill);
            return;
        }
    sections().emplace_back(std::move(name), std::move(fill));
}

ReportValue Report::build() {
    ReportValue report;
    for (auto& [name, fill] : sections())
        fill(report);
    return report;
}

}  // namespace px
