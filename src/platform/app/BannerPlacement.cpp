#include "platform/app/BannerPlacement.h"

#include <algorithm>

namespace px {

float BannerPlacement::clearTop(float authoredTop, float height, float gap,
                                const std::vector<Rows>& taken) {
    float top = authoredTop;
    // Each pass moves the banner below every text it covers, so a text it has cleared stays
    // cleared: the loop ends after at most one pass per text.
    for (size_t pass = 0; pass <= taken.size(); ++pass) {
        bool moved = false;
        for (const Rows& rows : taken) {
            if (rows.low < top + gap && rows.high > top - height - gap) {
                top = std::min(top, rows.low - gap);
                moved = true;
            }
        }
        if (top - height < 0.0f)
            return authoredTop;
        if (!moved)
            return top;
    }
    return authoredTop;
}

}  // namespace px
