/*
 * Steps the stored key through the list on each click and reads the label back from the store, so
 * the text follows what was saved.
 */
#include "ui/ClassButtonFingerKey.h"

#include <algorithm>

#include "core/ClassLocalizeText.h"
#include "core/ClassSharePrefs.h"
#include "platform/ui/Text.h"

PX_REGISTER(ClassButtonFingerKey) {
    PX_FIELD(textKey);
    PX_OP(onClick);
}

std::string ClassButtonFingerKey::LabelOf(const std::string& key) {
    if (key == "up")
        return ClassLocalizeText::GetText("Up arrow");
    if (key == "shift")
        return ClassLocalizeText::GetText("Shift");
    // A name other than the two above, even an unknown one, reads as Space.
    return ClassLocalizeText::GetText("Space");
}

void ClassButtonFingerKey::start() {
    Super::start();
    showKey();
}

void ClassButtonFingerKey::onClick() {
    const std::vector<std::string>& keys = ClassSharePrefs::FingerKeys();
    auto at = std::find(keys.begin(), keys.end(), ClassSharePrefs::FingerKey());
    // With three keys, index 2 gives (2 + 1) % 3 = 0, the first again; a stored key missing from
    // the list also gives 0. The list must hold at least one key.
    const size_t next = at == keys.end() ? 0 : size_t(at - keys.begin() + 1) % keys.size();
    ClassSharePrefs::FingerKey(keys[next]);
    showKey();
}

void ClassButtonFingerKey::showKey() {
    if (px::Text* text = textKey.get())
        text->setText(LabelOf(ClassSharePrefs::FingerKey()));
}
