// Sound and music against the audio recorder, on the silent output.
#include "core/ClassSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>

#include "core/ClassMusic.h"
#include "core/ClassSoundManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/AssetLibrary.h"
#include "platform/scene/Object.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/World.h"

// Runs sounds in a world of its own and judges them by what the audio recorder logged. The engine
// is shared by all tests, so SetUp restarts it and empties the recorder, and TearDown switches the
// recording off again.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine().restart(px::AudioOutput::None);
        engine().recorder().setEnabled(true);
        engine().recorder().clear();
    }
    void TearDown() override { engine().recorder().setEnabled(false); }
    static px::AudioEngine& engine() { return px::AudioEngine::get(); }
    // Turns seconds into steps of 1/60 s. The added half rounds to the nearest frame, so 0.1 s is
    // 6 frames and 3 s is 180, whatever the float error.
    void run(float seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i)
            world.frame(1.0f / 60);
    }
    size_t count(px::AudioEventKind kind, const std::string& clip) {
        size_t n = 0;
        for (const px::AudioEvent& e : engine().recorder().eventsOfClip(clip))
            n += e.kind == kind;
        return n;
    }
    px::World world;
};

// The last argument chooses between the one shared object for a clip and a new object on each
// call. An unknown clip gives null, so callers have to check the result.
TEST_F(SoundTest, SingletonsAreSharedAndOneShotsRemoveThemselves) {
    ClassSound* a = ClassSound::GetSoundObject("metal", nullptr, true);
    ClassSound* b = ClassSound::GetSoundObject("metal", nullptr, true);
    ClassSound* c = ClassSound::GetSoundObject("metal", nullptr, false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a->object()->name(), "sound_metal_Singlton");
    EXPECT_EQ(ClassSound::GetSoundObject("no_such_clip", nullptr, false), nullptr);

    ClassSound* shot = ClassSound::InitAndPlay("shot", 0.1f, true, false, 0);
    ASSERT_NE(shot, nullptr);
    // The object deletes itself during run, after which the raw pointer may not be used. The
    // handle can still be asked, and turns false once the object is gone.
    px::Handle<ClassSound> handle = shot;
    EXPECT_EQ(count(px::AudioEventKind::Play, "sounds/shot"), 1u);
    run(3.0f);
    EXPECT_FALSE(handle);  // gone when its clip ended
    // The sound must also have left the static list, or pausing all sounds would walk over a dead
    // entry.
    for (const auto& h : ClassSound::ArrSounds)
        EXPECT_NE(h, handle);
}

// A paused source makes no progress, just like a finished one, so the self-removal has to tell
// them apart. The 3 s wait here is the same span that removes an unpaused shot in the test above.
TEST_F(SoundTest, APausedOneShotStaysUntilItIsOver) {
    ClassSound* s = ClassSound::InitAndPlay("shot", 1.0f, true, false, 0);
    px::Handle<ClassSound> handle = s;
    ClassSound::SetPauseAll();
    run(3.0f);
    EXPECT_TRUE(handle);  // paused is not over
    ClassSound::SetContinueAll();
    run(3.0f);
    EXPECT_FALSE(handle);
}

TEST_F(SoundTest, FadeOutStopsAndRestoresTheVolume) {
    ClassSound* s = ClassSound::GetSoundObject("soundscape", nullptr, true);
    s->setVolume(0.5f);
    s->play(0.5f, false, true, 0);
    // The first argument decides what happens after the fade: with false the object stays and can
    // be played again, with true it is destroyed. The volume lowered by the fade is put back to
    // 0.5, so a shared object is not left silent.
    s->stopWithDamping(false, 0.1f);
    run(0.5f);
    EXPECT_FALSE(s->audioSours()->isPlaying());
    EXPECT_FLOAT_EQ(s->audioSours()->volume(), 0.5f);
    s->play(0.5f, false, true, 0);
    s->stopWithDamping(true, 0.0f);  // a step of nothing ends the fade at once
    px::Handle<ClassSound> handle = s;
    run(0.1f);
    EXPECT_FALSE(handle);
}

// Muting sets -80 on both mixer values, but unmuting does not give a common level: sounds go to 1
// and music to 0.
TEST_F(SoundTest, MuteValues) {
    ClassSound::SetIsMute(true);
    EXPECT_EQ(engine().mixer().getFloat("soundsValume"), -80.0f);
    ClassSound::SetIsMute(false);
    EXPECT_EQ(engine().mixer().getFloat("soundsValume"), 1.0f);
    ClassMusic::SetIsMute(true);
    EXPECT_EQ(engine().mixer().getFloat("musicValume"), -80.0f);
    ClassMusic::SetIsMute(false);
    EXPECT_EQ(engine().mixer().getFloat("musicValume"), 0.0f);
}

// PlayMusic compares the clip name with the assigned clip and ignores a repeat, including its new
// volume: 0.4 stays and only one Play is recorded.
TEST_F(SoundTest, MusicAlreadyPlayingGoesOnAndAFadeKeepsTheClip) {
    ClassMusic::PlayMusic("musMenuStart", 0.4f, true);
    ClassMusic::PlayMusic("musMenuStart", 0.9f, true);  // the same clip: nothing changes
    px::AudioSource* source = ClassMusic::Music->audioSours();
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    EXPECT_EQ(count(px::AudioEventKind::Play, "music/musMenuStart"), 1u);

    // A faded stop leaves the clip assigned, so asking for the same music again is ignored
    // although nothing is heard. An immediate stop with false releases it, and the next PlayMusic
    // starts.
    ClassMusic::StopMusic(true);
    run(1.0f);
    EXPECT_FALSE(source->isPlaying());
    ClassMusic::PlayMusic("musMenuStart", 0.4f, true);  // the faded clip is still assigned
    EXPECT_FALSE(source->isPlaying());
    ClassMusic::StopMusic(false);
    ClassMusic::PlayMusic("musMenuStart", 0.4f, true);
    EXPECT_TRUE(source->isPlaying());
    // The player is an object of its own at the root, kept across scene loads.
    EXPECT_NE(world.findRoot("ClassMusic"), nullptr);
}

// Every clip the game names: the sound manager's fields and the names played by name in code.
TEST_F(SoundTest, EveryClipTheGameNamesIsRendered) {
    std::set<std::string> names;
    const px::TypeInfo* manager = ClassSoundManager::staticType();
    // Field names double as clip names. Three of them are music and belong to the other folder; a
    // new music field has to be added to this condition, or it is looked up under sounds.
    for (const px::FieldInfo& f : manager->fields()) {
        bool music = f.name == "musGame" || f.name == "musBonus4" || f.name == "musLevel100";
        names.insert(std::string(music ? "music/" : "sounds/") + f.name);
    }
    // Pins the number of reflected fields, so adding or removing one in the manager means updating
    // this count too.
    EXPECT_EQ(manager->fields().size(), 61u);
    // Clips played by name in the game's code: the first argument of these calls.
    auto namesAfter = [&names](const std::string& text, const std::string& call,
                               const std::string& folder) {
        // Finds only calls whose first argument is a literal right after the bracket.
        // PlayMusic("ending1" matches, the name starts two characters past the call, after the
        // bracket and quote, and "music/ending1" is added. A name held in a variable is not seen.
        for (size_t at = text.find(call + "(\""); at != std::string::npos;
             at = text.find(call + "(\"", at + 1)) {
            size_t begin = at + call.size() + 2;
            size_t end = text.find('"', begin);
            if (end != std::string::npos)
                names.insert(folder + text.substr(begin, end - begin));
        }
    };
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(PX_TEST_SOURCE_DIR "/src")) {
        if (entry.path().extension() != ".cpp")
            continue;
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), {});
        namesAfter(text, "GetSoundObject", "sounds/");
        namesAfter(text, "InitAndPlay", "sounds/");
        namesAfter(text, "PlayMusic", "music/");
    }
    // These names are listed by hand, so they are checked whether or not the scan finds them; the
    // set removes duplicates.
    for (const char* n : {"sounds/bomb", "sounds/intro1", "sounds/intro2", "sounds/endingepic",
                          "sounds/achi5", "music/musMenuStart", "music/ending1"})
        names.insert(n);
    for (const std::string& name : names)
        EXPECT_TRUE(engine().loadClip(name)) << name << " is not rendered";
}

// However a sound object is made, pausing all sounds reaches it.
TEST_F(SoundTest, EverySoundObjectJoinsTheListThatPausingWalks) {
    // The three cases create the component by different routes, and each has to register itself.
    // The list must hold it exactly once: a missing entry would escape the pause, a double one
    // would be handled twice.
    struct Case {
        const char* name;
        std::function<ClassSound*(px::World&)> make;
    };
    const Case cases[] = {
        {"on demand",
         [](px::World&) { return ClassSound::GetSoundObject("metal", nullptr, false); }},
        {"from scene data",
         [](px::World& w) {
             px::Object* o = w.createObject("Authored");
             o->setActive(false);  // built inactive, its fields set, then made live
             auto* s = o->addBehaviour<ClassSound>();
             s->nameClip = "metal";
             o->setActive(true);
             return s;
         }},
        {"cloned from a template",
         [](px::World& w) {
             ClassSound* original = ClassSound::GetSoundObject("metal", nullptr, false);
             return w.clone(original->object())->getBehaviour<ClassSound>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClassSound* s = c.make(world);
        ASSERT_NE(s, nullptr);
        px::Handle<ClassSound> handle = s;
        EXPECT_EQ(std::count(ClassSound::ArrSounds.begin(), ClassSound::ArrSounds.end(), handle),
                  1);
        s->play(0.5f, false, true, 0);
        ASSERT_TRUE(s->audioSours()->isPlaying());
        ClassSound::SetPauseAll();
        EXPECT_TRUE(s->audioSours()->isPaused());
        ClassSound::SetContinueAll();
        EXPECT_TRUE(s->audioSours()->isPlaying());
        // All cases share one world, so the object is destroyed and a few frames are run before
        // the next case starts.
        world.destroy(s->object());
        run(0.1f);
    }
}

// The folder is dropped from the asset path, so "sounds/metal" gives the name "metal" and leads to
// the same shared object. An empty reference or an unknown clip gives null.
TEST_F(SoundTest, AClipAndItsNameFindTheSameSharedObject) {
    ClassSound* byClip = ClassSound::GetSoundObject(px::AssetRef{"sounds/metal"}, nullptr, true);
    ASSERT_NE(byClip, nullptr);
    EXPECT_EQ(ClassSound::GetSoundObject("metal", nullptr, true), byClip);
    EXPECT_EQ(byClip->nameClip, "metal");
    EXPECT_EQ(ClassSound::GetSoundObject(px::AssetRef{}, nullptr, false), nullptr);
    EXPECT_EQ(ClassSound::GetSoundObject(px::AssetRef{"sounds/no_such_clip"}, nullptr, false),
              nullptr);
    ClassSound* shot = ClassSound::InitAndPlay(px::AssetRef{"sounds/shot"}, 0.1f, true, false, 0);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(count(px::AudioEventKind::Play, "sounds/shot"), 1u);
    EXPECT_EQ(ClassSound::InitAndPlay(px::AssetRef{}, 0.1f, true, false, 0), nullptr);
}
