#include "hero/ClassDiedController.h"

PX_REGISTER(ClassDiedController) {
    PX_FIELD(isWillDie);
    PX_FIELD(isBreaked);
    PX_FIELD(isImmortal);
}
