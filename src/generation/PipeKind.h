#pragma once
#include "platform/scene/Object.h"
#include "track/ClassTruba.h"

// The kind of a pipe object, by the one rule of ClassTruba::kindOf (its first pipe behaviour).
ClassTruba* pipeKindOf(const px::Object& pipe);

// The top and the bottom of a pipe along its parent's vertical axis (its centre is its local y,
// its height its local y scale).
float pipeTopOf(const ClassTruba& truba);
float pipeBottomOf(const ClassTruba& truba);
