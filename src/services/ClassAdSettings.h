#pragma once
#include <string>

// The advert settings of this build (assets/settings/adverts.json): the unit ids, the test device
// and how the local advert provider behaves. The --adverts flag of the program overrides the
// local behaviour for one run.
struct ClassAdSettings {
    static constexpr const char* kResource = "settings/adverts";

    std::string rewardedUnitId;
    std::string testRewardedUnitId;
    std::string testDeviceId;
    // "ok", "fail", "never" or "close-early".
    std::string localMode = "ok";

    // The settings file, then the flag; throws px::DataError naming the file and the key on bad
    // data.
    static ClassAdSettings Load();
    static bool IsLocalMode(const std::string& mode);
};
