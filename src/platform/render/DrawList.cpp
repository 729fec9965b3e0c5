/*
 * Answers lookups and counts over a finished draw list. The queries walk the passes and, within a
 * pass, its opaque groups before its blended ones, so an object present in both is reported from
 * the opaque side. The results are pointers into the list's own vectors, so they last only while
 * those vectors are left unchanged.
 */
#include "platform/render/DrawList.h"

namespace px {
namespace {
template <class Fn>
const DrawList::Group* findGroup(const DrawList::Pass& pass, Fn&& matches) {
    for (const auto* groups : {&pass.opaque, &pass.blended})
        for (const DrawList::Group& g : *groups)
            for (const DrawList::Instance& i : g.instances)
                if (matches(i))
                    return &g;
    return nullptr;
}
}  // namespace

size_t DrawList::instanceCount() const {
    size_t n = 0;
    for (const Pass& p : passes)
        for (const auto* groups : {&p.opaque, &p.blended})
            for (const Group& g : *groups)
                n += g.instances.size();
    return n;
}

size_t DrawList::groupCount() const {
    size_t n = 0;
    for (const Pass& p : passes)
        n += p.opaque.size() + p.blended.size();
    return n;
}

const DrawList::Pass* DrawList::passOf(const Object* camera) const {
    for (const Pass& p : passes)
        if (p.camera.get() == camera)
            return &p;
    return nullptr;
}

const DrawList::Group* DrawList::groupOf(const Pass& pass, const Object* object) {
    return findGroup(pass, [object](const Instance& i) { return i.object.get() == object; });
}

// Searches twice by the same rule: the first group that holds the object, then its first copy in
// there.
const DrawList::Instance* DrawList::find(const Pass& pass, const Object* object) {
    const Group* g = groupOf(pass, object);
    if (!g)
        return nullptr;
    for (const Instance& i : g->instances)
        if (i.object.get() == object)
            return &i;
    return nullptr;
}

}  // namespace px
