/*
 * Makes prototype objects from merged specs and reports bad values with the place they were
 * written. It works in two passes: build creates objects, behaviours and children from the top
 * down, while readField writes values straight into behaviour memory and queues "@" references;
 * resolveRefs then looks up the queued paths, once the whole tree exists. The passes share the
 * queue, the list of scene roots and the map from a file's scope to its top object. The roots and
 * the map are not emptied afterwards, so each build needs a builder of its own.
 */
#include "platform/data/SceneBuilder.h"

#include <climits>
#include <cmath>

#include "platform/data/AssetLibrary.h"
#include "platform/data/DataError.h"
#include "platform/scene/MathUtil.h"

namespace px {
namespace {
[[noreturn]] void fail(const SourceLoc& loc, const std::string& what) {
    throw DataError(loc.where() + ": " + what);
}

[[noreturn]] void wrongType(const SourceLoc& loc, const char* expected, const Json& got) {
    fail(loc, std::string("expected ") + expected + ", got " + JsonFiles::describe(got));
}

float number(const Json& v, const SourceLoc& loc, const char* expected) {
    if (!v.is_number())
        wrongType(loc, expected, v);
    // Converting a double beyond a float's range is undefined, so such a value is refused here.
    if (!JsonFiles::fitsFloat(v))
        fail(loc, std::string("expected ") + expected + " within a float's range (3.4e38), got " +
                      v.dump());
    return v.get<float>();
}

template <int N>
glm::vec<N, float> vector(const Json& v, const SourceLoc& loc, const char* expected) {
    // The length is checked first, so each index below exists. A bad element is then reported at
    // its own place, such as "/position/1".
    if (!v.is_array() || v.size() != N)
        wrongType(loc, expected, v);
    glm::vec<N, float> out;
    for (int i = 0; i < N; ++i)
        out[i] = number(v[i], loc.at(size_t(i)), "a number");
    return out;
}

// Colours may be written "#rrggbb" or "#rrggbbaa" as well as four numbers.
glm::vec4 colour(const Json& v, const SourceLoc& loc) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        // With every digit checked here, stoi below gets two hex digits each time and cannot throw
        // an exception of its own.
        bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                   s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex)
            fail(loc, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
        auto byte = [&](size_t at) {
            return float(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        // Each channel is two digits over 255: "#ff8000" gives 1, about 0.502 and 0, and alpha 1
        // as there is no fourth pair.
        return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    }
    return vector<4>(v, loc, "a list of 4 numbers or a colour \"#rrggbb\"");
}

int wholeNumber(const Json& v, const SourceLoc& loc) {
    // 3 and 3.0 both count as whole, 3.5 does not. A float such as 1e10 is whole as well and is
    // left to the range test.
    const bool whole = v.is_number_integer() || v.is_number_unsigned() ||
                       (v.is_number_float() && std::floor(v.get<double>()) == v.get<double>());
    if (!whole)
        wrongType(loc, "a whole number", v);
    // Has to come before the conversion, since turning a double outside int's range into an int is
    // undefined.
    if (!JsonFiles::fitsInt(v))
        fail(loc, "expected a whole number from -2147483648 to 2147483647, got " + v.dump());
    return v.is_number_float() ? int(v.get<double>()) : int(v.get<int64_t>());
}

// An enumeration kept in fewer bytes than an int takes only the values those bytes hold.
int enumValue(const Json& v, const SourceLoc& loc, int bytes) {
    int value = wholeNumber(v, loc);
    // One byte gives -128 to 127, two give -32768 to 32767. Any other size, 8 included, takes the
    // range of int, which wholeNumber has already enforced; -limit - 1 is then INT_MIN, without
    // overflow.
    const int limit = bytes == 1 ? 127 : (bytes == 2 ? 32767 : INT_MAX);
    if (value > limit || value < -limit - 1)
        fail(loc, "expected a whole number from " + std::to_string(-limit - 1) + " to " +
                      std::to_string(limit) + ", got " + v.dump());
    return value;
}
}  // namespace

// If build throws, its guard has already removed the tree and root is still null. If resolveRefs
// throws, the finished tree is deleted here. Either way the exception goes on to the caller.
Object* SceneBuilder::buildObject(const ObjectSpec& spec) {
    Object* root = nullptr;
    try {
        root = build(spec, nullptr);
        resolveRefs();
    } catch (...) {
        world_.deletePrototype(root);
        throw;
    }
    return root;
}

std::vector<Object*> SceneBuilder::buildScene(const ObjectSpec& scene) {
    // A scene has no object of its own to put in scopeRoots_, so findPath recognises its scope by
    // this number. Scopes from the reader count up from 1, so -1 matches none of them.
    sceneScope_ = scene.scopesRooted.empty() ? -1 : scene.scopesRooted.front();
    try {
        // Each root joins the list once it is finished: when a later one fails, build removes that
        // one and the catch below removes those before it.
        for (const ObjectSpec& child : scene.children)
            sceneRoots_.push_back(build(child, nullptr));
        resolveRefs();
    } catch (...) {
        for (Object* r : sceneRoots_)
            world_.deletePrototype(r);
        throw;
    }
    return sceneRoots_;
}

// Objects are created before their fields are read, so an error further down has to undo them.
// Only the call with a null parent arms the guard: a failing child unwinds through its parents up
// to that call, and deleting the root takes the tree with it.
Object* SceneBuilder::build(const ObjectSpec& spec, Object* parent) {
    Object* o = world_.createPrototype(spec.name.empty() ? "Object" : spec.name, parent);
    // The parent owns the child from here, so a failure below is cleaned up with the root.
    struct Guard {
        World& w;
        Object* o;
        bool armed;
        ~Guard() {
            if (armed)
                w.deletePrototype(o);
        }
    } guard{world_, o, parent == nullptr};
    // One object can be the top of several files. When a template extends another, the scopes of
    // both lead to this object.
    for (int scope : spec.scopesRooted)
        scopeRoots_[scope] = o;
    applyObjectFields(spec, o);
    for (const BehaviourSpec& bs : spec.behaviours) {
        const TypeInfo* type = TypeRegistry::get().find(bs.type);
        if (!type)
            fail(bs.loc, "unknown behaviour type \"" + bs.type + "\"");
        if (type->isAbstract())
            fail(bs.loc, "\"" + bs.type + "\" cannot be made on its own");
        Behaviour* b = o->addBehaviour(type);
        for (const auto& [name, value] : bs.fields) {
            // Handled ahead of the field lookup because it goes through setEnabled and not through
            // a registered field.
            if (name == "enabled") {
                if (!value.value->is_boolean())
                    wrongType(value.loc, "true or false", *value.value);
                b->setEnabled(value.value->get<bool>());
                continue;
            }
            const FieldInfo* field = type->findField(name);
            if (!field)
                fail(value.loc, "unknown field \"" + name + "\" of " + bs.type);
            // Writes through the address of the field inside b. The scope is that of the value,
            // not of the object, since inherited and overriding values can come from different
            // files.
            readField(*value.value, field->type, field->access(b), value.loc, value.scope);
        }
    }
    for (const ObjectSpec& child : spec.children)
        build(child, o);
    // Disarmed last, when the children are built and nothing more can throw; from here the caller
    // is responsible for the root.
    guard.armed = false;
    return o;
}

// Touches only what the spec holds, so an absent key leaves the object as createPrototype made it.
// Each value is checked before its setter is called.
void SceneBuilder::applyObjectFields(const ObjectSpec& spec, Object* o) {
    if (spec.tag) {
        if (!spec.tag->value->is_string())
            wrongType(spec.tag->loc, "a string", *spec.tag->value);
        o->setTag(spec.tag->value->get<std::string>());
    }
    if (spec.layer) {
        int layer = wholeNumber(*spec.layer->value, spec.layer->loc);
        if (layer < 0 || layer > 31)
            fail(spec.layer->loc, "expected a layer from 0 to 31");
        o->setLayer(layer);
    }
    if (spec.active) {
        if (!spec.active->value->is_boolean())
            wrongType(spec.active->loc, "true or false", *spec.active->value);
        o->setActive(spec.active->value->get<bool>());
    }
    if (spec.position)
        o->setLocalPosition(
            vector<3>(*spec.position->value, spec.position->loc, "a list of 3 numbers"));
    if (spec.rotation)
        o->setLocalEulerAngles(
            vector<3>(*spec.rotation->value, spec.rotation->loc, "a list of 3 angles in degrees"));
    if (spec.scale) {
        const Json& s = *spec.scale->value;
        // A single number scales all axes alike: 2 becomes (2, 2, 2).
        if (s.is_number())
            o->setLocalScale(glm::vec3(number(s, spec.scale->loc, "a number")));
        else
            o->setLocalScale(vector<3>(s, spec.scale->loc, "a number or a list of 3 numbers"));
    }
}

// The memory at out must hold the C++ type that the descriptor stands for, as each case casts on
// the kind alone. Lists and structs recurse, extending loc so that an error names the innermost
// place, and pass scope on unchanged because the whole value was written in one file.
void SceneBuilder::readField(const Json& v, const TypeDesc* type, void* out, const SourceLoc& loc,
                             int scope) {
    switch (type->kind) {
        case FieldKind::Bool:
            if (!v.is_boolean())
                wrongType(loc, type->label, v);
            *static_cast<bool*>(out) = v.get<bool>();
            break;
        case FieldKind::Int:
            *static_cast<int*>(out) = wholeNumber(v, loc);
            break;
        case FieldKind::UInt64:
            // Accepts integers up to the full 64 bits. A negative one is refused before it could
            // wrap to a huge value, and so is a float, even 3.0.
            if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<int64_t>() >= 0))
                wrongType(loc, "a whole number from 0", v);
            *static_cast<uint64_t*>(out) = v.get<uint64_t>();
            break;
        case FieldKind::Enum: {
            int value = enumValue(v, loc, type->enumSize);
            // The write must have the enum's own width, since a wider one would spill into the
            // memory after the field.
            if (type->enumSize == 1)
                *static_cast<int8_t*>(out) = int8_t(value);
            else if (type->enumSize == 2)
                *static_cast<int16_t*>(out) = int16_t(value);
            else if (type->enumSize == 8)
                *static_cast<int64_t*>(out) = value;
            else
                *static_cast<int32_t*>(out) = value;
            break;
        }
        case FieldKind::Float:
            *static_cast<float*>(out) = number(v, loc, type->label);
            break;
        case FieldKind::Double:
            if (!v.is_number())
                wrongType(loc, type->label, v);
            *static_cast<double*>(out) = v.get<double>();
            break;
        case FieldKind::String:
            if (!v.is_string())
                wrongType(loc, type->label, v);
            *static_cast<std::string*>(out) = v.get<std::string>();
            break;
        case FieldKind::Vec2:
            *static_cast<glm::vec2*>(out) = vector<2>(v, loc, type->label);
            break;
        case FieldKind::Vec3:
            *static_cast<glm::vec3*>(out) = vector<3>(v, loc, type->label);
            break;
        // A four-number field takes the "#rrggbb" form too, whatever it is used for.
        case FieldKind::Vec4:
            *static_cast<glm::vec4*>(out) = colour(v, loc);
            break;
        case FieldKind::Quat:
            *static_cast<glm::quat*>(out) = eulerToQuat(vector<3>(v, loc, type->label));
            break;
        case FieldKind::Asset: {
            // Null empties the reference, so a scene can drop an asset that its template sets.
            if (v.is_null()) {
                static_cast<AssetRef*>(out)->path.clear();
                break;
            }
            if (!v.is_string())
                wrongType(loc, type->label, v);
            std::string name = v.get<std::string>();
            // Checked now, so a misspelt name is reported at its place in the data. Only the name
            // is stored.
            if (!AssetLibrary::exists(name))
                fail(loc, "no asset \"" + name + "\"");
            static_cast<AssetRef*>(out)->path = name;
            break;
        }
        case FieldKind::ObjectRef:
        case FieldKind::BehaviourRef: {
            if (v.is_null()) {
                *static_cast<HandleId*>(out) = {};
                break;
            }
            // Searching backwards from position 0 can match only at the start, so this tests for
            // the "@" prefix.
            if (!v.is_string() || v.get<std::string>().rfind('@', 0) != 0)
                wrongType(loc, type->label, v);
            // The target may not be built yet, so the address is queued with the path after the
            // "@". It has to stay valid until resolveRefs writes to it.
            refs_.push_back({out, type, v.get<std::string>().substr(1), loc, scope});
            break;
        }
        case FieldKind::List: {
            if (!v.is_array())
                wrongType(loc, "a list", v);
            // Sized once, before any element is read: references inside the elements queue their
            // addresses, and a later resize could move the elements away from them.
            type->listResize(out, v.size());
            for (size_t i = 0; i < v.size(); ++i)
                readField(v[i], type->element, type->listAt(out, i), loc.at(i), scope);
            break;
        }
        case FieldKind::Struct: {
            if (!v.is_object())
                wrongType(loc, "an object", v);
            const StructInfo* info = type->structInfo;
            // Writes only the members named in the data; the others keep the values they already
            // have.
            for (auto& [key, value] : v.items()) {
                const FieldInfo* field = info->findField(key);
                if (!field)
                    fail(loc.at(key), "unknown field \"" + key + "\" of " + info->name());
                readField(value, field->type, field->access(out), loc.at(key), scope);
            }
            break;
        }
    }
}

Object* SceneBuilder::findPath(int scope, const std::string& path, const SourceLoc& loc) {
    // Has a return type only so that it can stand in the return expressions below; it throws each
    // time.
    auto dangling = [&]() -> Object* {
        fail(loc, "no object at \"@" + path + "\" (paths start at the top object of the file)");
    };
    if (scope == sceneScope_) {
        if (path.empty())
            fail(loc, "\"@\" alone names no object in a scene");
        // A scene has many roots, so the first part of the path picks one: "Hero/Arm/Hand" takes
        // the root "Hero" and looks for "Arm/Hand" under it. With no slash, substr gets npos and
        // first is the whole path.
        size_t slash = path.find('/');
        std::string first = path.substr(0, slash);
        // The first root of that name decides; a later one with the same name is not tried.
        for (Object* r : sceneRoots_)
            if (r->name() == first) {
                if (slash == std::string::npos)
                    return r;
                Object* found = r->findChild(path.substr(slash + 1));
                return found ? found : dangling();
            }
        return dangling();
    }
    // In a template, paths start below its top object: "@" is the top itself and "@Arm" is looked
    // up under it. Every use of a template has its own scope, so two copies in a scene do not find
    // each other's objects.
    auto it = scopeRoots_.find(scope);
    if (it == scopeRoots_.end())
        return dangling();
    if (path.empty())
        return it->second;
    Object* found = it->second->findChild(path);
    return found ? found : dangling();
}

// Runs when all objects exist, so a reference may point forwards, upwards or to another root. An
// object reference stores the id of the object, a behaviour reference the id of the behaviour of
// the wanted type on it.
void SceneBuilder::resolveRefs() {
    for (const PendingRef& ref : refs_) {
        Object* target = findPath(ref.scope, ref.path, ref.loc);
        if (ref.type->kind == FieldKind::ObjectRef) {
            *static_cast<HandleId*>(ref.target) = target->id();
            continue;
        }
        const TypeInfo* wanted = ref.type->behaviourType();
        Behaviour* b = target->getBehaviour(wanted);
        if (!b)
            fail(ref.loc, "object \"@" + ref.path + "\" has no " + wanted->name());
        *static_cast<HandleId*>(ref.target) = b->id();
    }
    refs_.clear();
}

}  // namespace px
