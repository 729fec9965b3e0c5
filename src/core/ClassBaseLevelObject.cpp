/*
 * The hooks have empty bodies instead of being pure virtual, so a derived class compiles without
 * overriding them.
 */
#include "core/ClassBaseLevelObject.h"

PX_REGISTER(ClassBaseLevelObject) {}

void ClassBaseLevelObject::triggerEnter_StarTop(ClassStarTop*) {}
void ClassBaseLevelObject::triggerEnter_Bomb(ClassBomb*) {}
void ClassBaseLevelObject::triggerEnter_Star(ClassAptechka*) {}
void ClassBaseLevelObject::triggerEnter_Pila(ClassPila*) {}
