/*
 * Registers a behaviour without fields whose press handler is empty.
 */
#include "ui/ClassVisualLevelPanel.h"

PX_REGISTER(ClassVisualLevelPanel) {}

void ClassVisualLevelPanel::onPointerDown(const px::PointerEvent&) {}
