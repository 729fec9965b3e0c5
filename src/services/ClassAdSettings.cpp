/*
 * Reads the advert settings from their JSON resource and refuses anything malformed. Load checks
 * the shape of the document, then its key names, then each value, and lets the program's flag have
 * the last word on the local mode. Every refusal goes through fail, which throws, so a caller gets
 * complete settings or none. The same Load is registered as the resource's checker.
 */
#include "services/ClassAdSettings.h"

#include "platform/data/AssetLibrary.h"
#include "platform/data/DataError.h"
#include "platform/data/JsonFiles.h"
#include "platform/scene/AppConfig.h"

namespace {

// The message names the file and key, as in "settings/adverts.json: /testDeviceId: missing"; an
// empty key stands for the whole document.
[[noreturn]] void fail(const std::string& key, const std::string& what) {
    throw px::DataError(std::string(ClassAdSettings::kResource) + ".json: /" + key + ": " + what);
}

std::string readString(const px::Json& doc, const std::string& key) {
    if (!doc.contains(key))
        fail(key, "missing");
    if (!doc[key].is_string())
        fail(key, "expected a string");
    return doc[key].get<std::string>();
}

// The lambda runs during static initialisation, so the checker is registered without a call from
// elsewhere; the variable exists only for that side effect.
[[maybe_unused]] const bool gChecker = [] {
    px::AssetLibrary::addChecker(ClassAdSettings::kResource,
                                 [](const std::string&) { ClassAdSettings::Load(); });
    return true;
}();

}  // namespace

bool ClassAdSettings::IsLocalMode(const std::string& mode) {
    return mode == "ok" || mode == "fail" || mode == "never" || mode == "close-early";
}

ClassAdSettings ClassAdSettings::Load() {
    const px::Json& doc = px::JsonFiles::load(kResource);
    if (!doc.is_object())
        fail("", "expected an object");
    // Unknown keys are refused so that a misspelt optional key, such as "localmode", is reported
    // instead of silently leaving the default.
    for (const auto& [key, value] : doc.items())
        if (key != "comment" && key != "rewardedUnitId" && key != "testRewardedUnitId" &&
            key != "testDeviceId" && key != "localMode")
            fail(key,
                 "unknown key (expected rewardedUnitId, testRewardedUnitId, testDeviceId, "
                 "localMode or comment)");
    ClassAdSettings s;
    s.rewardedUnitId = readString(doc, "rewardedUnitId");
    s.testRewardedUnitId = readString(doc, "testRewardedUnitId");
    s.testDeviceId = readString(doc, "testDeviceId");
    if (doc.contains("localMode")) {
        s.localMode = readString(doc, "localMode");
        if (!IsLocalMode(s.localMode))
            fail("localMode", "expected \"ok\", \"fail\", \"never\" or \"close-early\"");
    }
    // This comes after the file is read, so a non-empty flag wins over the file's localMode.
    if (const std::string& flag = px::AppConfig::current().adverts; !flag.empty())
        s.localMode = flag;
    return s;
}
