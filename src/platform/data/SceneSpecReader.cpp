/*
 * Reads templates and scenes into specs with the templates already merged, so the builder gets one
 * complete description. A template file is loaded under a fresh scope; an object starts from the
 * template it extends, or from an empty spec, and its own keys are laid over that, recursing for
 * children. Structure and key names are checked here, while most values stay unread: the spec
 * points at them in the cached JSON, so those documents must stay loaded for as long as the spec
 * is in use.
 */
#include <algorithm>

#include "platform/data/AssetLibrary.h"
#include "platform/data/DataError.h"
#include "platform/data/SceneSpec.h"

namespace px {
namespace {
[[noreturn]] void fail(const SourceLoc& loc, const std::string& what) {
    throw DataError(loc.where() + ": " + what);
}

// Any other key is an error, which catches misspellings. "comment" is accepted and never read, so
// data can carry notes.
const char* const kObjectKeys[] = {"name",       "tag",      "layer",  "active",
                                   "position",   "rotation", "scale",  "extends",
                                   "behaviours", "children", "comment"};

bool isObjectKey(const std::string& key) {
    return std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) != std::end(kObjectKeys);
}

// Points into j without copying. Json's at throws its own exception for a missing key, so callers
// test contains first.
ValueSpec valueAt(const Json& j, const std::string& key, const SourceLoc& loc, int scope) {
    return ValueSpec{&j.at(key), loc.at(key), scope};
}
}  // namespace

ObjectSpec SceneSpecReader::readTemplate(const std::string& name) {
    return readTemplateAt(name, SourceLoc{name + ".json", ""}, 0);
}

ObjectSpec SceneSpecReader::readTemplateAt(const std::string& name, const SourceLoc& from,
                                           int depth) {
    // The chain holds the templates being read at this moment. It stops a loop such as a extends b
    // extends a, and also a template with a child that extends it. Names come off after reading,
    // so two siblings may use the same template.
    if (std::find(extendsChain_.begin(), extendsChain_.end(), name) != extendsChain_.end())
        fail(from, "template \"" + name + "\" extends itself");
    // Depth grows by one per level of children and by two per "extends": in a plain chain the 17th
    // template is read at depth 32 and the 18th is refused.
    if (depth > 32)
        fail(from, "templates nested too deep");
    if (!AssetLibrary::exists(name))
        fail(from, "no template \"" + name + "\"");
    const Json& doc = JsonFiles::load(name);
    SourceLoc top{name + ".json", ""};
    if (!doc.is_object())
        fail(top, "expected an object, got " + JsonFiles::describe(doc));
    extendsChain_.push_back(name);
    int scope = newScope();
    ObjectSpec spec = readObject(doc, top, scope, depth + 1);
    // Added after the merge, so it joins the scopes of the templates below: if a (scope 1) extends
    // b (scope 2), the list is 2, 1 and paths written in either file start at this object.
    spec.scopesRooted.push_back(scope);
    extendsChain_.pop_back();
    return spec;
}

ObjectSpec SceneSpecReader::readScene(const std::string& name) {
    std::string resource = "scenes/" + name;
    SourceLoc top{resource + ".json", ""};
    if (!AssetLibrary::exists(resource))
        throw DataError(top.file + ": no such scene");
    const Json& doc = JsonFiles::load(resource);
    if (!doc.is_object())
        fail(top, "expected an object, got " + JsonFiles::describe(doc));
    for (auto& [key, value] : doc.items())
        if (key != "objects" && key != "comment")
            fail(top.at(key), "unknown key \"" + key + "\"");
    // The contains test must come first, since operator[] on a const document requires the key to
    // exist.
    if (!doc.contains("objects") || !doc["objects"].is_array())
        fail(top.at("objects"), "expected a list of objects");
    ObjectSpec scene;
    scene.loc = top;
    scene.name = name;
    scene.isSceneTop = true;
    int scope = newScope();
    scene.scopesRooted.push_back(scope);
    const Json& objects = doc["objects"];
    // The roots share one scope, so a reference in one of them can lead to another.
    for (size_t i = 0; i < objects.size(); ++i)
        scene.children.push_back(readObject(objects[i], top.at("objects").at(i), scope, 1));
    return scene;
}

ObjectSpec SceneSpecReader::readObject(const Json& j, const SourceLoc& loc, int scope, int depth) {
    if (!j.is_object())
        fail(loc, "expected an object, got " + JsonFiles::describe(j));
    ObjectSpec spec;
    if (j.contains("extends")) {
        const Json& ext = j["extends"];
        if (!ext.is_string())
            fail(loc.at("extends"), "expected a template name");
        // The template fills the spec first, under its own scope, and the keys of j then override
        // it.
        spec = readTemplateAt(ext.get<std::string>(), loc.at("extends"), depth + 1);
    }
    spec.loc = loc;
    mergeInto(spec, j, loc, scope, depth);
    return spec;
}

// Keys present in j replace what spec has and absent ones leave it alone. New values carry the
// scope of the file that wrote them, so a reference in an override starts from that file's top,
// while inherited references keep theirs.
void SceneSpecReader::mergeInto(ObjectSpec& spec, const Json& j, const SourceLoc& loc, int scope,
                                int depth) {
    for (auto& [key, value] : j.items())
        if (!isObjectKey(key))
            fail(loc.at(key), "unknown key \"" + key + "\" of an object");
    if (j.contains("name")) {
        if (!j["name"].is_string())
            fail(loc.at("name"), "expected a string");
        spec.name = j["name"].get<std::string>();
    }
    if (j.contains("tag"))
        spec.tag = valueAt(j, "tag", loc, scope);
    if (j.contains("layer"))
        spec.layer = valueAt(j, "layer", loc, scope);
    if (j.contains("active"))
        spec.active = valueAt(j, "active", loc, scope);
    if (j.contains("position"))
        spec.position = valueAt(j, "position", loc, scope);
    if (j.contains("rotation"))
        spec.rotation = valueAt(j, "rotation", loc, scope);
    if (j.contains("scale"))
        spec.scale = valueAt(j, "scale", loc, scope);

    if (j.contains("behaviours")) {
        const Json& list = j["behaviours"];
        SourceLoc listLoc = loc.at("behaviours");
        if (!list.is_array())
            fail(listLoc, "expected a list of behaviours");
        // Covers only the behaviours present before this list. If the template has one "Light" and
        // the list has two, the first overrides it and the second adds another.
        std::vector<int> seen;  // per behaviour of spec: matched already
        seen.assign(spec.behaviours.size(), 0);
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& b = list[i];
            SourceLoc bLoc = listLoc.at(i);
            if (!b.is_object())
                fail(bLoc, "expected an object, got " + JsonFiles::describe(b));
            if (!b.contains("type") || !b["type"].is_string())
                fail(bLoc.at("type"), "expected the behaviour's type name");
            std::string type = b["type"].get<std::string>();
            // An entry overrides the first not yet overridden behaviour of its type that the
            // template has; otherwise it adds a behaviour.
            BehaviourSpec* target = nullptr;
            for (size_t k = 0; k < seen.size(); ++k)
                if (!seen[k] && spec.behaviours[k].type == type) {
                    seen[k] = 1;
                    target = &spec.behaviours[k];
                    break;
                }
            if (!target) {
                // This may move the behaviours in memory, so target is taken only afterwards and
                // is looked up anew for each entry.
                spec.behaviours.push_back(BehaviourSpec{type, bLoc.at("type"), {}});
                target = &spec.behaviours.back();
            }
            for (auto& item : b.items()) {
                const std::string& key = item.key();
                if (key == "type")
                    continue;
                ValueSpec v{&item.value(), bLoc.at(key), scope};
                auto existing = std::find_if(target->fields.begin(), target->fields.end(),
                                             [&](auto& f) { return f.first == key; });
                // Keeps one value per field name. The value is replaced whole, so overriding a
                // list or struct field drops the template's elements or members and does not merge
                // with them.
                if (existing != target->fields.end())
                    existing->second = v;
                else
                    target->fields.emplace_back(key, v);
            }
        }
    }

    if (j.contains("children")) {
        const Json& list = j["children"];
        SourceLoc listLoc = loc.at("children");
        if (!list.is_array())
            fail(listLoc, "expected a list of objects");
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& c = list[i];
            SourceLoc cLoc = listLoc.at(i);
            if (!c.is_object())
                fail(cLoc, "expected an object, got " + JsonFiles::describe(c));
            // A child without a name gets an empty one and is appended below. A name that is not a
            // string takes the same path and is then refused in mergeInto.
            std::string name = c.contains("name") && c["name"].is_string()
                                   ? c["name"].get<std::string>()
                                   : std::string();
            auto match = std::find_if(spec.children.begin(), spec.children.end(),
                                      [&](const ObjectSpec& s) { return s.name == name; });
            bool replaces = c.contains("extends");
            // A named child adjusts the inherited child of that name, which keeps its place in the
            // list. With "extends" it is read from its own template and takes over the slot, so
            // nothing of the inherited child remains.
            if (match != spec.children.end() && !name.empty() && !replaces) {
                mergeInto(*match, c, cLoc, scope, depth + 1);
            } else if (match != spec.children.end() && !name.empty()) {
                *match = readObject(c, cLoc, scope, depth + 1);
            } else {
                spec.children.push_back(readObject(c, cLoc, scope, depth + 1));
            }
        }
    }
}

}  // namespace px
