/*
 * Draws whole numbers at random without repeats inside a cycle. The constructor rounds the limits
 * and fills the bag, each draw erases one entry, and the draw that empties the bag refills it
 * before returning. Only a range with its end below its start therefore leaves the bag empty.
 */
#include "generation/ClassControllRandomRange.h"

#include <algorithm>
#include <cstdint>

#include "generation/GenerationRandom.h"
#include "platform/scene/Log.h"

ClassControllRandomRange::ClassControllRandomRange(glm::vec2 limit, std::string nameObj)
    : startNum(GenerationRandom::roundWhole(limit.x)),
      endNum(GenerationRandom::roundWhole(limit.y)),
      nameObj_(std::move(nameObj)) {
    fill();
}

void ClassControllRandomRange::fill() {
    arrNumRange.clear();
    if (endNum < startNum)
        return;
    int last = endNum;
    // Subtracting in 64 bits keeps limits far apart from overflowing. With startNum 5 and endNum
    // 20000 the difference is 19995, so last becomes 10004 and the bag holds 5 to 10004.
    if (int64_t(endNum) - startNum >= kMaxCount) {
        last = startNum + kMaxCount - 1;
        px::logWarning("ClassControllRandomRange", "fill", "nameObj", nameObj_, "startNum",
                       startNum, "endNum", endNum, "cutAt", last);
    }
    arrNumRange.reserve(size_t(last - startNum + 1));
    for (int n = startNum; n <= last; ++n)
        arrNumRange.push_back(n);
}

int ClassControllRandomRange::getRndNum() {
    if (arrNumRange.empty()) {
        px::logError("ClassControllRandomRange", "getRndNum", "nameObj", nameObj_, "startNum",
                     startNum, "endNum", endNum, "problem", "the bag is empty");
        return 0;
    }
    const int count = int(arrNumRange.size());
    // Held within the bag whatever the source answers: a bag is never read out of range.
    int index = std::clamp(GenerationRandom::current().range(0, count), 0, count - 1);
    int number = arrNumRange[size_t(index)];
    arrNumRange.erase(arrNumRange.begin() + index);
    if (arrNumRange.empty())
        fill();
    return number;
}
