/*
 * Turns JSON clip files into AnimationClip objects and samples their tracks. load parses a clip at
 * its first request and keeps it in a cache for the life of the process, so callers may hold the
 * returned reference. Parsing checks the data as it goes and throws a DataError that names the
 * file and the place in it; tryLoad turns that error into a log entry and null. The checker
 * registered at startup uses the same parser but leaves the cache alone.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <map>

#include "platform/data/AssetLibrary.h"
#include "platform/data/DataError.h"
#include "platform/data/JsonFiles.h"
#include "platform/scene/Log.h"

namespace px {
namespace {
// The message reads like "anims/run.json: /tracks/0/keys: ...", and an empty pointer, meaning the
// whole document, is shown as "/". The code after each call relies on fail not returning.
[[noreturn]] void fail(const std::string& file, const std::string& pointer, const std::string& w) {
    throw DataError(file + ": " + (pointer.empty() ? "/" : pointer) + ": " + w);
}

// The count excludes the time, so a key has one number more: 2 for active, 4 for position,
// rotation or scale, 5 for color. It must not exceed the 4 components of Key::value.
int valueCount(AnimationClip::Property p) {
    switch (p) {
        case AnimationClip::Property::Active:
            return 1;
        case AnimationClip::Property::Color:
            return 4;
        default:
            return 3;
    }
}

AnimationClip::Property propertyOf(const std::string& s, const std::string& file,
                                   const std::string& at) {
    static const std::map<std::string, AnimationClip::Property> names = {
        {"localPosition", AnimationClip::Property::LocalPosition},
        {"localRotation", AnimationClip::Property::LocalRotation},
        {"localScale", AnimationClip::Property::LocalScale},
        {"active", AnimationClip::Property::Active},
        {"color", AnimationClip::Property::Color},
    };
    auto it = names.find(s);
    if (it == names.end())
        fail(file, at,
             "unknown property \"" + s +
                 "\" (expected localPosition, localRotation, localScale, active or color)");
    return it->second;
}

AnimationClip parseClip(const std::string& name) {
    const std::string file = name + ".json";
    const Json& doc = JsonFiles::load(name);
    if (!doc.is_object())
        fail(file, "", "expected an object");
    // Refusing unknown keys turns a misspelling such as "event" into an error instead of a clip
    // that silently lacks its events. "comment" is accepted and not read.
    for (auto& [key, v] : doc.items())
        if (key != "name" && key != "length" && key != "tracks" && key != "events" &&
            key != "comment")
            fail(file, "/" + key, "unknown key \"" + key + "\" of a clip");
    AnimationClip clip;
    // The default name is the part after the last slash: "anims/hero/open_hands" gives
    // "open_hands". Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the
    // whole name.
    clip.name = name.substr(name.rfind('/') + 1);
    if (doc.contains("name")) {
        if (!doc["name"].is_string())
            fail(file, "/name", "expected a string");
        clip.name = doc["name"].get<std::string>();
    }
    if (!doc.contains("length") || !doc["length"].is_number() || doc["length"].get<float>() < 0)
        fail(file, "/length", "expected the clip length in seconds");
    clip.length = doc["length"].get<float>();
    if (doc.contains("tracks")) {
        const Json& tracks = doc["tracks"];
        if (!tracks.is_array())
            fail(file, "/tracks", "expected a list of tracks");
        for (size_t i = 0; i < tracks.size(); ++i) {
            std::string at = "/tracks/" + std::to_string(i);
            const Json& t = tracks[i];
            if (!t.is_object())
                fail(file, at, "expected an object");
            AnimationClip::Track track;
            track.path = t.value("path", "");
            if (!t.contains("property") || !t["property"].is_string())
                fail(file, at + "/property", "expected a property name");
            track.property = propertyOf(t["property"].get<std::string>(), file, at + "/property");
            int n = valueCount(track.property);
            // An empty key list is refused because Track::sample reads the first and last key
            // without checking.
            if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty())
                fail(file, at + "/keys", "expected a list of keys [time, values...]");
            float last = -1;
            for (size_t k = 0; k < t["keys"].size(); ++k) {
                const Json& key = t["keys"][k];
                std::string kat = at + "/keys/" + std::to_string(k);
                if (!key.is_array() || int(key.size()) != n + 1)
                    fail(file, kat, "expected a list of " + std::to_string(n + 1) + " numbers");
                for (const Json& x : key)
                    if (!x.is_number())
                        fail(file, kat, "expected numbers");
                // Components beyond the property's own count stay 0.
                AnimationClip::Key parsed{key[0].get<float>(), glm::vec4(0)};
                // Equal times are allowed and make a jump: with keys at 0, 1, 1 and 2, values run
                // towards the first key at 1 and continue from the second. Sorted order is what
                // the binary search in sample depends on.
                if (parsed.time < last)
                    fail(file, kat, "keys must be in time order");
                last = parsed.time;
                for (int c = 0; c < n; ++c)
                    parsed.value[c] = key[c + 1].get<float>();
                track.keys.push_back(parsed);
            }
            clip.tracks.push_back(std::move(track));
        }
    }
    if (doc.contains("events")) {
        const Json& events = doc["events"];
        if (!events.is_array())
            fail(file, "/events", "expected a list of events");
        for (size_t i = 0; i < events.size(); ++i) {
            std::string at = "/events/" + std::to_string(i);
            const Json& e = events[i];
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() ||
                !e.contains("op") || !e["op"].is_string())
                fail(file, at, "expected {\"time\": seconds, \"op\": \"operationName\"}");
            AnimationClip::Event ev{e["time"].get<float>(), e["op"].get<std::string>(), {}};
            // The small margin lets an event written at the very end of the clip pass despite
            // float rounding.
            if (ev.time < 0 || ev.time > clip.length + 1e-6f)
                fail(file, at + "/time", "the event lies outside the clip");
            if (e.contains("arg")) {
                const Json& a = e["arg"];
                if (a.is_number()) {
                    // A number fills both fields whatever its kind: 2.7 is marked Float with f =
                    // 2.7 and i = 2, while 2 is marked Int with f = 2 as well.
                    ev.arg.kind = a.is_number_integer() ? OpArg::Kind::Int : OpArg::Kind::Float;
                    ev.arg.f = a.get<float>();
                    ev.arg.i = int(a.get<double>());
                } else if (a.is_string()) {
                    ev.arg.kind = OpArg::Kind::String;
                    ev.arg.s = a.get<std::string>();
                } else if (a.is_boolean()) {
                    ev.arg.kind = OpArg::Kind::Bool;
                    ev.arg.b = a.get<bool>();
                } else {
                    fail(file, at + "/arg", "expected a number, a string or true/false");
                }
            }
            clip.events.push_back(std::move(ev));
        }
        // The stable sort keeps events with the same time in file order, which is also the order
        // in which Animator sends them.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](auto& a, auto& b) { return a.time < b.time; });
    }
    return clip;
}

// A function-local static is built on first use, so it does not depend on the initialization order
// of other files.
std::map<std::string, std::unique_ptr<AnimationClip>>& clips() {
    static std::map<std::string, std::unique_ptr<AnimationClip>> map;
    return map;
}

// The constant exists for its initializer, which registers the checker before main; the parsed
// clip is dropped, as only the exceptions matter.
[[maybe_unused]] const bool gChecker = [] {
    AssetLibrary::addChecker("anims", [](const std::string& name) { parseClip(name); });
    return true;
}();
}  // namespace

// Times outside the keys hold the first or last value. Between keys each component is blended
// separately: from 0 at 0 s to 45 at 0.5 s, t = 0.25 gives u = 0.5 and 22.5. Euler angles get no
// shortest-way handling, so halfway from 350 to 10 is 180.
glm::vec4 AnimationClip::Track::sample(float t) const {
    if (t <= keys.front().time)
        return keys.front().value;
    if (t >= keys.back().time)
        return keys.back().value;
    // t lies strictly between the first and last key here, so the search finds a key that is
    // neither the first nor past the end, and next - 1 is valid.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const Key& k) { return time < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    // Active keeps the earlier key's value until the next key, since a blend between 0 and 1 would
    // switch at the wrong time.
    if (property == Property::Active || b.time <= a.time)
        return a.value;
    float u = (t - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * u;
}

const AnimationClip& AnimationClip::load(const std::string& name) {
    auto it = clips().find(name);
    if (it != clips().end())
        return *it->second;
    // Parsing comes before the map is touched, so a clip that throws leaves no empty entry behind
    // and is parsed again at the next request.
    auto clip = std::make_unique<AnimationClip>(parseClip(name));
    const AnimationClip& ref = *clip;
    clips()[name] = std::move(clip);
    return ref;
}

const AnimationClip* AnimationClip::tryLoad(const std::string& name) {
    try {
        return &load(name);
    } catch (const DataError& e) {
        logError("AnimationClip", "load", "name", name, "problem", e.what());
        return nullptr;
    }
}

}  // namespace px
