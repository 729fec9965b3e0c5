#pragma once
#include <string>

#include "platform/scene/Behaviour.h"

namespace px {
class Text;
}

// The advert debug console: the last lines of the advert events, while advert debugging is on.
class ClassDebugConsol : public px::Behaviour {
    PX_BEHAVIOUR(ClassDebugConsol, px::Behaviour)
public:
    static constexpr int kMaxLines = 20;

    px::Handle<px::Text> consol;
    int countTextStr = 0;

    void showTextConsol(const std::string& text);
};
