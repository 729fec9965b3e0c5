#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace px {

// A value of the run report (--report FILE): a small JSON tree that modules fill in.
class ReportValue {
public:
    using Object = std::map<std::string, ReportValue>;
    using Array = std::vector<ReportValue>;
    ReportValue() : value_(nullptr) {}
    ReportValue(bool b) : value_(b) {}
    ReportValue(int i) : value_(double(i)) {}
    ReportValue(int64_t i) : value_(double(i)) {}
    ReportValue(uint64_t i) : value_(double(i)) {}
    ReportValue(double d) : value_(d) {}
    ReportValue(float f) : value_(double(f)) {}
    ReportValue(const char* s) : value_(std::string(s)) {}
    ReportValue(std::string s) : value_(std::move(s)) {}
    ReportValue(Array a) : value_(std::move(a)) {}
    ReportValue(Object o) : value_(std::move(o)) {}

    // Object access: creates the key (and turns a null into an object).
    ReportValue& operator[](const std::string& key);
    void push(ReportValue v);
    std::string toJson() const;

private:
    void write(std::string& out) const;
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value_;
};

// The sections of the report: each module adds the fields it owns when the run ends.
class Report {
public:
    using Section = std::function<void(ReportValue& report)>;
    static void addSection(std::string name, Section fill);
    static ReportValue build();

private:
    static std::vector<std::pair<std::string, Section>>& sections();
};

}  // namespace px
