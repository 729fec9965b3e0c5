/*
 * Defines the version text and the advert debug flag, which starts off.
 */
#include "core/ClassFlags.h"

const std::string ClassFlags::Version = std::string("v") + PX_VERSION;
bool ClassFlags::IsDebugAdMob = false;
