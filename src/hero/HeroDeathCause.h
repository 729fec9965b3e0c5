#pragma once
#include <string>
#include <vector>

// What killed the hero, for the run report's "death" section: the kind of the pipe (or the
// flame) whose hit action decided the death, one entry a death, the last one as "cause".
class HeroDeathCause {
public:
    static void record(const std::string& cause);
    static const std::vector<std::string>& all();
    static void clear();
};
