/*
 * Gives the shared start list its storage and registers the behaviour.
 */
#include "StartRecorder.h"

std::vector<px::HandleId> StartRecorder::started;

PX_REGISTER(StartRecorder) {}
