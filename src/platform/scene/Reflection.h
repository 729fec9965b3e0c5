#pragma once
// Reflection of behaviour classes and value records: names, bases, fields for scene data and
// named operations for animation events, scheduled calls and UI bindings. One short declaration
// per class: PX_BEHAVIOUR(Class, Base) in the class, PX_REGISTER(Class) { PX_FIELD(x); ... } in
// its source file.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/AssetRef.h"
#include "platform/scene/Handle.h"

namespace px {

class Behaviour;
class Object;
class TypeInfo;
class StructInfo;

enum class FieldKind {
    Bool,
    Int,
    UInt64,
    Float,
    Double,
    String,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    ObjectRef,
    BehaviourRef,
    Asset,
    Enum,
    List,
    Struct,
};

// Describes the C++ type of a field so scene data can read it and the cloner can remap the
// references inside it.
struct TypeDesc {
    FieldKind kind;
    const char* label;                             // for messages: "a number", "a list", ...
    const TypeDesc* element = nullptr;             // List: the element type
    const StructInfo* structInfo = nullptr;        // Struct
    const TypeInfo* (*behaviourType)() = nullptr;  // BehaviourRef: the required class
    size_t (*listSize)(const void* list) = nullptr;
    void (*listResize)(void* list, size_t size) = nullptr;
    void* (*listAt)(void* list, size_t index) = nullptr;
    int enumSize = 0;  // Enum: size of the underlying integer in bytes
    bool hasReferences() const;
};

struct FieldInfo {
    std::string name;
    const TypeDesc* type;
    void* (*access)(void* owner);
};

// The argument of a named operation called from data (animation events, UI bindings).
struct OpArg {
    enum class Kind { None, Float, Int, String, Bool } kind = Kind::None;
    float f = 0;
    int i = 0;
    std::string s;
    bool b = false;
};

struct OpInfo {
    std::string name;
    OpArg::Kind argKind = OpArg::Kind::None;
    std::function<void(Behaviour*, const OpArg&)> call;
};

// Fields shared by classes and value records.
class FieldSet {
public:
    const std::vector<FieldInfo>& fields() const { return fields_; }
    void addField(FieldInfo field) { fields_.push_back(std::move(field)); }
    bool hasReferences() const;

private:
    std::vector<FieldInfo> fields_;
};

class StructInfo : public FieldSet {
public:
    explicit StructInfo(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const FieldInfo* findField(const std::string& name) const;

private:
    std::string name_;
};

// The per-frame operations a class has, overridden by itself or by a base on the way: the world
// walks only the behaviours that have the phase's operation.
enum PhaseBits : unsigned {
    kPhaseFixedUpdate = 1u,
    kPhaseUpdate = 2u,
    kPhaseLateUpdate = 4u,
};

class TypeInfo : public FieldSet {
public:
    TypeInfo(std::string name, const TypeInfo* base, Behaviour* (*factory)(), unsigned phases = 0)
        : name_(std::move(name)), base_(base), factory_(factory), phases_(phases) {}
    const std::string& name() const { return name_; }
    const TypeInfo* base() const { return base_; }
    // A dense number given at registration (the world's type index is a table of them).
    uint32_t id() const { return id_; }
    // PhaseBits of the class.
    unsigned phases() const { return phases_; }
    // The ids of this class and of every class registered below it.
    const std::vector<uint32_t>& family() const { return family_; }
    bool isAbstract() const { return factory_ == nullptr; }
    Behaviour* create() const { return factory_ ? factory_() : nullptr; }
    // Type tests follow the class chain.
    bool isA(const TypeInfo* other) const;
    // Fields and operations are looked up through the class chain, the most derived first.
    const FieldInfo* findField(const std::string& name) const;
    const OpInfo* findOp(const std::string& name) const;
    void addOp(OpInfo op) { ops_[op.name] = std::move(op); }
    // True when any field of the chain holds references to objects or behaviours.
    bool chainHasReferences() const;
    // Calls fn for every field of the chain, base fields first.
    void forEachField(const std::function<void(const FieldInfo&)>& fn) const;
    // The fields of the chain that hold references (the cloner remaps them).
    const std::vector<const FieldInfo*>& referenceFields() const;

private:
    friend class TypeRegistry;
    std::string name_;
    const TypeInfo* base_;
    Behaviour* (*factory_)();
    unsigned phases_;
    uint32_t id_ = 0;
    std::vector<uint32_t> family_;
    std::map<std::string, OpInfo> ops_;
    mutable std::vector<const FieldInfo*> referenceFields_;
    mutable bool referenceFieldsKnown_ = false;
};

class TypeRegistry {
public:
    static TypeRegistry& get();
    const TypeInfo* find(const std::string& name) const;
    TypeInfo* add(std::unique_ptr<TypeInfo> type);
    StructInfo* addStruct(std::unique_ptr<StructInfo> info);
    const std::vector<const TypeInfo*>& all() const { return order_; }

private:
    std::map<std::string, std::unique_ptr<TypeInfo>> types_;
    std::vector<const TypeInfo*> order_;
    std::vector<std::unique_ptr<StructInfo>> structs_;
};

// ---- type descriptions of field types ----

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
    using Target = T;
};

template <class T>
const TypeDesc* typeDesc();

namespace detail {
template <class T>
const TypeDesc* makeListDesc() {
    using E = typename T::value_type;
    static const TypeDesc desc{
        FieldKind::List,
        "a list",
        typeDesc<E>(),
        nullptr,
        nullptr,
        [](const void* l) { return static_cast<const T*>(l)->size(); },
        [](void* l, size_t n) { static_cast<T*>(l)->resize(n); },
        [](void* l, size_t i) -> void* {
            if constexpr (std::is_same_v<E, bool>) {
                return nullptr;  // std::vector<bool> has no addressable elements
            } else {
                return &(*static_cast<T*>(l))[i];
            }
        },
    };
    static_assert(!std::is_same_v<E, bool>, "use std::vector<char> for lists of flags");
    return &desc;
}
}  // namespace detail

template <class T>
const TypeDesc* typeDesc() {
    if constexpr (std::is_same_v<T, bool>) {
        static const TypeDesc d{FieldKind::Bool, "true or false"};
        return &d;
    } else if constexpr (std::is_enum_v<T>) {
        static const TypeDesc d{FieldKind::Enum, "a whole number", nullptr, nullptr,       nullptr,
                                nullptr,         nullptr,          nullptr, int(sizeof(T))};
        return &d;
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, int32_t>) {
        static const TypeDesc d{FieldKind::Int, "a whole number"};
        return &d;
    } else if constexpr (std::is_same_v<T, uint64_t>) {
        static const TypeDesc d{FieldKind::UInt64, "a whole number"};
        return &d;
    } else if constexpr (std::is_same_v<T, float>) {
        static const TypeDesc d{FieldKind::Float, "a number"};
        return &d;
    } else if constexpr (std::is_same_v<T, double>) {
        static const TypeDesc d{FieldKind::Double, "a number"};
        return &d;
    } else if constexpr (std::is_same_v<T, std::string>) {
        static const TypeDesc d{FieldKind::String, "a string"};
        return &d;
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        static const TypeDesc d{FieldKind::Vec2, "a list of 2 numbers"};
        return &d;
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        static const TypeDesc d{FieldKind::Vec3, "a list of 3 numbers"};
        return &d;
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
        static const TypeDesc d{FieldKind::Vec4, "a list of 4 numbers"};
        return &d;
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        static const TypeDesc d{FieldKind::Quat, "a list of 3 angles in degrees"};
        return &d;
    } else if constexpr (std::is_same_v<T, AssetRef>) {
        static const TypeDesc d{FieldKind::Asset, "an asset name"};
        return &d;
    } else if constexpr (std::is_same_v<T, Handle<Object>>) {
        static const TypeDesc d{FieldKind::ObjectRef, "a reference \"@path\" or null"};
        return &d;
    } else if constexpr (IsHandle<T>::value) {
        using Target = typename IsHandle<T>::Target;
        static const TypeDesc d{FieldKind::BehaviourRef, "a reference \"@path\" or null", nullptr,
                                nullptr, &Target::staticType};
        return &d;
    } else if constexpr (IsVector<T>::value) {
        return detail::makeListDesc<T>();
    } else {
        static const TypeDesc d{FieldKind::Struct, "an object", nullptr, T::staticStruct()};
        return &d;
    }
}

// ---- registration ----

template <class M>
struct MemberPointer;
template <class C, class F>
struct MemberPointer<F C::*> {
    using Class = C;
    using Field = F;
};

template <class Self>
class FieldBuilder {
public:
    using SelfType = Self;
    explicit FieldBuilder(FieldSet& set) : set_(set) {}
    template <auto Member>
    void field(const char* name) {
        using Field = typename MemberPointer<decltype(Member)>::Field;
        set_.addField(FieldInfo{name, typeDesc<Field>(), [](void* owner) -> void* {
                                    return &(static_cast<Self*>(owner)->*Member);
                                }});
    }

private:
    FieldSet& set_;
};

template <class Self>
class ClassBuilder : public FieldBuilder<Self> {
public:
    explicit ClassBuilder(TypeInfo& type) : FieldBuilder<Self>(type), type_(type) {}

    // A named operation with no argument or one float, int, bool or string argument.
    template <class C>
    void op(const char* name, void (C::*method)()) {
        type_.addOp(OpInfo{name, OpArg::Kind::None, [method](Behaviour* b, const OpArg&) {
                               (static_cast<C*>(b)->*method)();
                           }});
    }
    template <class C>
    void op(const char* name, void (C::*method)(float)) {
        type_.addOp(OpInfo{name, OpArg::Kind::Float, [method](Behaviour* b, const OpArg& a) {
                               (static_cast<C*>(b)->*method)(a.f);
                           }});
    }
    template <class C>
    void op(const char* name, void (C::*method)(int)) {
        type_.addOp(OpInfo{name, OpArg::Kind::Int, [method](Behaviour* b, const OpArg& a) {
                               (static_cast<C*>(b)->*method)(a.i);
                           }});
    }
    template <class C>
    void op(const char* name, void (C::*method)(bool)) {
        type_.addOp(OpInfo{name, OpArg::Kind::Bool, [method](Behaviour* b, const OpArg& a) {
                               (static_cast<C*>(b)->*method)(a.b);
                           }});
    }
    template <class C>
    void op(const char* name, void (C::*method)(const std::string&)) {
        type_.addOp(OpInfo{name, OpArg::Kind::String, [method](Behaviour* b, const OpArg& a) {
                               (static_cast<C*>(b)->*method)(a.s);
                           }});
    }

private:
    TypeInfo& type_;
};

// Which per-frame operations T overrides: &T::update names Behaviour's own one unless T or a base
// between overrides it. Every behaviour class befriends the probe (PX_BEHAVIOUR), so it may look
// at operations declared private.
template <class T>
struct PhaseProbe {
    static unsigned phases() {
        using Plain = void (Behaviour::*)();
        unsigned bits = 0;
        if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), Plain>)
            bits |= kPhaseFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::update), Plain>)
            bits |= kPhaseUpdate;
        if constexpr (!std::is_same_v<decltype(&T::lateUpdate), Plain>)
            bits |= kPhaseLateUpdate;
        return bits;
    }
};

template <class T>
Behaviour* factoryOf() {
    return new T();
}

template <class T>
const TypeInfo* registerClass(const char* name, const TypeInfo* base,
                              void (*describe)(ClassBuilder<T>&)) {
    Behaviour* (*factory)() = nullptr;
    if constexpr (!std::is_abstract_v<T>)
        factory = &factoryOf<T>;
    TypeInfo* type = TypeRegistry::get().add(
        std::make_unique<TypeInfo>(name, base, factory, PhaseProbe<T>::phases()));
    ClassBuilder<T> builder(*type);
    describe(builder);
    return type;
}

template <class T>
const StructInfo* registerStruct(const char* name, void (*describe)(FieldBuilder<T>&)) {
    StructInfo* info = TypeRegistry::get().addStruct(std::make_unique<StructInfo>(name));
    FieldBuilder<T> builder(*info);
    describe(builder);
    return info;
}

template <class T>
Behaviour* cloneOf(const T& source) {
    if constexpr (std::is_abstract_v<T>) {
        (void)source;
        return nullptr;
    } else {
        return new T(source);
    }
}

}  // namespace px

// In the class body of a behaviour.
#define PX_BEHAVIOUR(Cls, BaseCls)                     \
    template <class>                                   \
    friend struct ::px::PhaseProbe;                    \
                                                       \
public:                                                \
    using Super = BaseCls;                             \
    static const ::px::TypeInfo* staticType();         \
    const ::px::TypeInfo* type() const override {      \
        return staticType();                           \
    }                                                  \
    ::px::Behaviour* cloneBehaviour() const override { \
        return ::px::cloneOf(*this);                   \
    }                                                  \
                                                       \
private:

// In the source file of the class; followed by a block of PX_FIELD and PX_OP lines.
#define PX_REGISTER(Cls)                                                                        \
    static void pxDescribe_##Cls(::px::ClassBuilder<Cls>& r);                                   \
    const ::px::TypeInfo* Cls::staticType() {                                                   \
        static const ::px::TypeInfo* type =                                                     \
            ::px::registerClass<Cls>(#Cls, Cls::Super::staticType(), &pxDescribe_##Cls);        \
        return type;                                                                            \
    }                                                                                           \
    [[maybe_unused]] static const ::px::TypeInfo* const pxRegistered_##Cls = Cls::staticType(); \
    static void pxDescribe_##Cls([[maybe_unused]] ::px::ClassBuilder<Cls>& r)

// A value record held in fields (StructTruba): PX_STRUCT(Cls) in the struct body,
// PX_REGISTER_STRUCT(Cls) { PX_FIELD(x); ... } in a source file.
#define PX_STRUCT(Cls) static const ::px::StructInfo* staticStruct();

#define PX_REGISTER_STRUCT(Cls)                                                                   \
    static void pxDescribe_##Cls(::px::FieldBuilder<Cls>& r);                                     \
    const ::px::StructInfo* Cls::staticStruct() {                                                 \
        static const ::px::StructInfo* info = ::px::registerStruct<Cls>(#Cls, &pxDescribe_##Cls); \
        return info;                                                                              \
    }                                                                                             \
    [[maybe_unused]] static const ::px::StructInfo* const pxRegistered_##Cls =                    \
        Cls::staticStruct();                                                                      \
    static void pxDescribe_##Cls([[maybe_unused]] ::px::FieldBuilder<Cls>& r)

#define PX_FIELD(name) \
    r.template field<&std::remove_reference_t<decltype(r)>::SelfType::name>(#name)
#define PX_OP(name) r.op(#name, &std::remove_reference_t<decltype(r)>::SelfType::name)
