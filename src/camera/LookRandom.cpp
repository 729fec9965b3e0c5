/*
 * Builds one generator on the first call; later calls share and advance it.
 */
#include "camera/LookRandom.h"

px::Random& lookRandom() {
    static px::Random random(0x6c6f6f6b, 7);
    return random;
}
