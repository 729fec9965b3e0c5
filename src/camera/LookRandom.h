#pragma once
#include "platform/scene/Random.h"

// The random numbers of the look alone (drifting cubes, searchlights, rain): a stream of its own,
// so that the look never changes what the gameplay stream deals out.
px::Random& lookRandom();
