/*
 * Takes a one-time snapshot of a level's progress from ClassSharePrefs, so later changes in the
 * store do not reach an object already made.
 */
#include "generation/ClassDataLevel.h"

#include "core/ClassSharePrefs.h"

ClassDataLevel::ClassDataLevel(int numKvartal, int numLevelLocal)
    : globalNum(ClassSharePrefs::GetGlobalNumLevel(numKvartal, numLevelLocal)),
      localNum(numLevelLocal),
      kvartalNum(numKvartal),
      statusInd(ClassSharePrefs::GetStatusLevel(numKvartal, numLevelLocal)),
      typeName(typeNameOf(ClassSharePrefs::GetTypeLevel(numKvartal, numLevelLocal))) {}

std::string ClassDataLevel::typeNameOf(int type) {
    switch (type) {
        case 1:
            return "Обучение";
        case 2:
            return "Челленж";
        case 3:
            return "Зарядить генератор";
        case 4:
            return "Подключить электричество";
        // The type number itself is not kept, so levels of unnamed types look alike afterwards.
        default:
            return "";
    }
}
