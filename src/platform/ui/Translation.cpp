/*
 * Keeps one process-wide lookup behind a function-local static; while it is empty, a key comes
 * back unchanged.
 */
#include "platform/ui/Translation.h"

namespace px {
namespace {
Translation::Lookup& lookupRef() {
    static Translation::Lookup lookup;
    return lookup;
}
}  // namespace

void Translation::setLookup(Lookup lookup) {
    lookupRef() = std::move(lookup);
}

std::string Translation::of(const std::string& key) {
    const Lookup& lookup = lookupRef();
    return lookup ? lookup(key) : key;
}

}  // namespace px
