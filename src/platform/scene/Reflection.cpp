/*
 * Answers questions about registered classes and records: ancestry, fields, named operations, and
 * which fields hold references. Lookups climb the base_ links from the most derived class, while
 * TypeRegistry owns the descriptions and numbers the classes as they are added.
 */
#include "platform/scene/Reflection.h"

namespace px {

// Looks through lists and nested records, so a list of records holding one object reference
// counts. Asset fields do not.
bool TypeDesc::hasReferences() const {
    switch (kind) {
        case FieldKind::ObjectRef:
        case FieldKind::BehaviourRef:
            return true;
        case FieldKind::List:
            return element->hasReferences();
        case FieldKind::Struct:
            return structInfo->hasReferences();
        default:
            return false;
    }
}

bool FieldSet::hasReferences() const {
    for (const FieldInfo& f : fields_)
        if (f.type->hasReferences())
            return true;
    return false;
}

const FieldInfo* StructInfo::findField(const std::string& name) const {
    for (const FieldInfo& f : fields())
        if (f.name == name)
            return &f;
    return nullptr;
}

// A class counts as its own kind; a null argument matches nothing.
bool TypeInfo::isA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t == other)
            return true;
    return false;
}

// A derived field hides a base field of the same name.
const FieldInfo* TypeInfo::findField(const std::string& name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const FieldInfo& f : t->fields())
            if (f.name == name)
                return &f;
    return nullptr;
}

const OpInfo* TypeInfo::findOp(const std::string& name) const {
    for (const TypeInfo* t = this; t; t = t->base_) {
        auto it = t->ops_.find(name);
        if (it != t->ops_.end())
            return &it->second;
    }
    return nullptr;
}

bool TypeInfo::chainHasReferences() const {
    return !referenceFields().empty();
}

// Built on the first call and cached, derived fields first. A field added to the chain afterwards
// would not appear.
const std::vector<const FieldInfo*>& TypeInfo::referenceFields() const {
    // Registration is over before the first clone, so the list never changes once made.
    if (!referenceFieldsKnown_) {
        for (const TypeInfo* t = this; t; t = t->base_)
            for (const FieldInfo& f : t->fields())
                if (f.type->hasReferences())
                    referenceFields_.push_back(&f);
        referenceFieldsKnown_ = true;
    }
    return referenceFields_;
}

// Recursing into the base before the own fields gives root-first order.
void TypeInfo::forEachField(const std::function<void(const FieldInfo&)>& fn) const {
    if (base_)
        base_->forEachField(fn);
    for (const FieldInfo& f : fields())
        fn(f);
}

TypeRegistry& TypeRegistry::get() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

TypeInfo* TypeRegistry::add(std::unique_ptr<TypeInfo> type) {
    TypeInfo* raw = type.get();
    // The id equals the index in order_. If a base gets 0 and its subclass 1, the loop below
    // leaves the base's family as {0, 1} and the subclass's as {1}.
    raw->id_ = uint32_t(order_.size());
    // Bases are registered first (their staticType() runs inside the derived one's), so every
    // family is complete by the time a class is known.
    for (const TypeInfo* t = raw; t; t = t->base_)
        const_cast<TypeInfo*>(t)->family_.push_back(raw->id_);
    types_[raw->name()] = std::move(type);
    order_.push_back(raw);
    return raw;
}

StructInfo* TypeRegistry::addStruct(std::unique_ptr<StructInfo> info) {
    // Held by pointer, so the returned address survives growth of the vector.
    structs_.push_back(std::move(info));
    return structs_.back().get();
}

}  // namespace px
