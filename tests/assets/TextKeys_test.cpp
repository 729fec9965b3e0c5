// Every text the player can see has its wording in both languages: the keys of the scene texts
// that are translated (scenes and templates, built as the game builds them), the keys the code
// looks up, and the saved-data banner's wordings. A key missing from the table, or a row without
// one of its languages, fails with the key, the language and where the key is used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "core/ClassLocalizeText.h"
#include "platform/app/SavedDataNotice.h"
#include "platform/data/AssetLibrary.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"

namespace {
namespace fs = std::filesystem;

// Key -> the places that use it.
using KeyUses = std::map<std::string, std::set<std::string>>;

std::string pathOf(const px::Object* o) {
    std::string path = o->name();
    for (const px::Object* p = o->parent(); p; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

void collectFromTree(const px::Object* o, const std::string& asset, KeyUses& uses) {
    for (const ClassLocalizeText* localize : o->getBehaviours<ClassLocalizeText>()) {
        const px::Text* text =
            localize->textField.isSet() ? localize->textField.get() : o->getBehaviour<px::Text>();
        if (text)
            uses[text->text].insert(asset + " " + pathOf(o));
        else
            ADD_FAILURE() << asset << " " << pathOf(o) << ": a translated text without a text";
    }
    for (const px::Object* child : o->children())
        collectFromTree(child, asset, uses);
}

// The resource names of every JSON file under a folder of the assets ("templates/ui/x").
std::vector<std::string> assetsUnder(const std::string& folder) {
    std::vector<std::string> names;
    const fs::path root = px::AssetLibrary::sourceRoot();
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
    return names;
}

KeyUses keysOfSceneData(px::World& world) {
    KeyUses uses;
    px::AssetProvider* assets = world.assetProvider();
    for (const std::string& name : assetsUnder("templates"))
        if (px::Object* prototype = assets->templatePrototype(world, name))
            collectFromTree(prototype, name, uses);
    for (const std::string& name : assetsUnder("scenes")) {
        const std::string scene = fs::path(name).filename().string();
        for (px::Object* root : assets->sceneRoots(world, scene)) {
            collectFromTree(root, name, uses);
            world.deletePrototype(root);
        }
    }
    return uses;
}

// The string literal that starts at text[at] (just after its opening quote), its escapes of a
// line break and a quote read; nothing when the literal does not close on that line.
std::optional<std::string> literalAt(const std::string& text, size_t at) {
    std::string value;
    for (size_t i = at; i < text.size() && text[i] != '\n'; ++i) {
        if (text[i] == '"')
            return value;
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            value += text[i] == 'n' ? '\n' : text[i];
            continue;
        }
        value += text[i];
    }
    return std::nullopt;
}

// Literal keys looked up by the code: ClassLocalizeText::GetText("...") and the engine's
// Translation::of("...").
KeyUses keysOfCode() {
    KeyUses uses;
    const fs::path root(PX_TEST_SOURCE_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream in(entry.path());
        std::stringstream source;
        source << in.rdbuf();
        const std::string text = source.str();
        for (const std::string call : {"GetText(\"", "Translation::of(\""})
            for (size_t at = text.find(call); at != std::string::npos;
                 at = text.find(call, at + call.size()))
                if (std::optional<std::string> key = literalAt(text, at + call.size()))
                    uses[*key].insert(fs::relative(entry.path(), root).generic_string());
    }
    return uses;
}

void expectBothLanguages(const KeyUses& uses) {
    for (const auto& [key, places] : uses) {
        std::string where;
        for (const std::string& place : places)
            where += "\n    used in " + place;
        EXPECT_TRUE(ClassLocalizeText::Lookup(key, true).has_value())
            << "text key \"" << key << "\" has no Russian wording" << where;
        EXPECT_TRUE(ClassLocalizeText::Lookup(key, false).has_value())
            << "text key \"" << key << "\" has no English wording" << where;
    }
}
}  // namespace

TEST(TextKeys, EverySceneTextHasBothLanguages) {
    px::World world;
    const KeyUses uses = keysOfSceneData(world);
    // The walk found the menu's texts, so it walks what the game shows.
    ASSERT_TRUE(uses.count("Play")) << "the menu's Play text was not found";
    expectBothLanguages(uses);
}

TEST(TextKeys, EveryKeyTheCodeLooksUpHasBothLanguages) {
    const KeyUses uses = keysOfCode();
    ASSERT_TRUE(uses.count("done")) << "the continue offer's key was not found in the code";
    expectBothLanguages(uses);
}

TEST(TextKeys, TheSavedDataBannerSpeaksBothLanguages) {
    KeyUses uses;
    for (const char* kind : {"damaged", "unwritable"})
        for (bool onDisk : {true, false})
            uses[px::SavedDataNotice::wordingOf(kind, onDisk)].insert("the saved-data banner");
    expectBothLanguages(uses);
}

TEST(TextKeys, AMissingKeyOrLanguageIsFound) {
    EXPECT_FALSE(ClassLocalizeText::Lookup("no such text", true).has_value());
    EXPECT_FALSE(ClassLocalizeText::Lookup("no such text", false).has_value());
    EXPECT_EQ(ClassLocalizeText::Lookup("Play", true), "Играть");
    EXPECT_EQ(ClassLocalizeText::Lookup("Play", false), "Play");
}
