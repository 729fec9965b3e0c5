#pragma once
#include "platform/scene/Object.h"
#include "track/ClassTruba.h"

// The kind of a pipe object: its last pipe behaviour. A template that extends another pipe
// template carries the base kind's behaviour as well (a fire pipe made from the concrete
// template also has a ClassBeton), and the behaviours a template adds come after those of the
// template it extends, so the last one is the kind the pipe was made as.
ClassTruba* pipeKindOf(const px::Object& pipe);

// The top and the bottom of a pipe along its parent's vertical axis (its centre is its local y,
// its height its local y scale).
float pipeTopOf(const ClassTruba& truba);
float pipeBottomOf(const ClassTruba& truba);
