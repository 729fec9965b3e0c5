#include "track/ClassRedBlack.h"

PX_REGISTER(ClassRedBlack) {
    PX_FIELD(timeRed);
    PX_FIELD(timeBlack);
    PX_FIELD(pauseStartToBlack);
}
