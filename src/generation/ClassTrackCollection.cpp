/*
 * Finds level templates by walking the object tree: groups are the live children of this object
 * and levels the live children of each group. Nothing is cached, so each query walks the tree
 * again and follows its present order; reordering or removing children changes the indices. On
 * waking, the collection sets up its random range and switches off templates that were left
 * active, remembering the last of them.
 */
#include "generation/ClassTrackCollection.h"

#include "platform/scene/Log.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassTrackCollection) {
    PX_FIELD(mainMenuTrack);
    PX_FIELD(startIndRandomChild);
    PX_FIELD(numActiveLevel);
    PX_FIELD(numCurGroup);
}

namespace {
constexpr const char* kManyActiveWarning =
    "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!! ClassTrackCollection НЕОДНОЗНАЧНЫЙ АКТИВНЫЙ "
    "УРОВЕНЬ !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!";

// Dead children that are still listed are skipped, since counting them would shift the index of
// every level after them.
std::vector<px::Object*> liveChildren(const px::Object& parent) {
    std::vector<px::Object*> out;
    for (px::Object* c : parent.children())
        if (c->isAlive())
            out.push_back(c);
    return out;
}
}  // namespace

void ClassTrackCollection::awake() {
    // The range ends at the index of the last group, counted from 0, unlike the group numbers used
    // elsewhere in this class, which start at 1.
    const int lastGroup = int(groups().size()) - 1;
    controllRandomMain = ClassControllRandomRange({float(startIndRandomChild), float(lastGroup)},
                                                  object()->name() + " controllRandomMain");
    takeActiveLevel();
}

// Every active template is switched off, but each one found overwrites the last, so the final one
// is kept. With none active, both fields keep their values.
void ClassTrackCollection::takeActiveLevel() {
    int index = 0;
    int groupNumber = 0;
    int found = 0;
    for (px::Object* group : groups()) {
        ++groupNumber;
        for (px::Object* level : liveChildren(*group)) {
            if (level->activeSelf()) {
                if (++found > 1)
                    px::Log::write(px::Log::Level::Warning, kManyActiveWarning);
                numActiveLevel = index;
                numCurGroup = groupNumber;
                level->setActive(false);
            }
            ++index;
        }
    }
}

std::vector<px::Object*> ClassTrackCollection::groups() const {
    return liveChildren(*object());
}

int ClassTrackCollection::levelCount() const {
    int count = 0;
    for (px::Object* group : groups())
        count += int(liveChildren(*group).size());
    return count;
}

// Walks the groups with first as the global index of the group's first level. With groups of 3 and
// 4 levels, index 4 passes the first group and gives element 4 - 3 = 1 of the second.
px::Object* ClassTrackCollection::getLevelTrack(int numLevel) const {
    if (numLevel < 0)
        return nullptr;
    int first = 0;
    for (px::Object* group : groups()) {
        std::vector<px::Object*> levels = liveChildren(*group);
        if (numLevel < first + int(levels.size()))
            return levels[size_t(numLevel - first)];
        first += int(levels.size());
    }
    return nullptr;
}

int ClassTrackCollection::getNumFirstLevelInGroup(int numGroup) const {
    int first = 0;
    int groupNumber = 0;
    for (px::Object* group : groups()) {
        if (++groupNumber == numGroup)
            return first;
        first += int(liveChildren(*group).size());
    }
    return 0;
}

int ClassTrackCollection::getNumGroupByLevel(int numLevelFind) const {
    if (numLevelFind < 0)
        return 0;
    int first = 0;
    int groupNumber = 0;
    for (px::Object* group : groups()) {
        ++groupNumber;
        first += int(liveChildren(*group).size());
        // Here first already includes this group, so it is the index just past its last level:
        // with groups of 3 and 4, level 3 fails 3 < 3 and is found by 3 < 7 in group 2.
        if (numLevelFind < first)
            return groupNumber;
    }
    return 0;
}
