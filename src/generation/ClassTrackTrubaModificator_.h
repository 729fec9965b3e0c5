#pragma once

#include "platform/scene/Behaviour.h"

// Marks a pipe of a track that scene data changes by hand; it does nothing.
class ClassTrackTrubaModificator_ : public px::Behaviour {
    PX_BEHAVIOUR(ClassTrackTrubaModificator_, px::Behaviour)
};
