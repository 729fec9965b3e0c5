// The star-top lever on a real hinge: the motor's kick, its sound until the roof lamps come on,
// and the lever turned into a plain part.
#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "track/ClassTopRychag.h"

// Hangs a lever made of a rigidbody, a box collider and a motorised hinge in a bare world, lets
// ClassTopRychag drive it, and reads the outcome from the hinge, the audio recorder and the
// notification centre. SetUp already runs one frame, so a test meets a lever that has started.
// Time moves only through step(). The recorder, the callbacks and the log's mute outlive a test,
// so SetUp brings them to a known state and TearDown resets them.
class TopLever : public ::testing::Test {
protected:
    void SetUp() override {
        px::AudioEngine::get().restart(px::AudioOutput::None);
        recorder().setEnabled(true);
        recorder().clear();
        // Done before the lever exists; clearing later would also drop the lever's own
        // subscription to ROOF_LAMPS_ON.
        NotificationCenter::GetI()->clearCallbacks();
        px::Log::setMuted(true);
        lever = world.createObject("TopRychag");
        lever->setPosition({0.0f, 5.0f, 0.0f});
        // Without gravity only the motor can turn the joint, so the angle check measures the kick.
        lever->addBehaviour<px::Rigidbody>()->setUseGravity(false);
        lever->addBehaviour<px::BoxCollider>()->setSize({0.2f, 1.0f, 0.2f});
        hinge = lever->addBehaviour<px::HingeJoint>();
        hinge->setAxis({0.0f, 0.0f, 1.0f});
        hinge->setMotor(180.0f, 50.0f);
        // Added last, so the hinge, collider and rigidbody are already there whenever it looks for
        // them.
        top = lever->addBehaviour<ClassTopRychag>();
        step(1);
    }
    void TearDown() override {
        px::Log::setMuted(false);
        recorder().setEnabled(false);
        NotificationCenter::GetI()->clearCallbacks();
    }
    static px::AudioRecorder& recorder() { return px::AudioEngine::get().recorder(); }
    // Counts events of one kind for the lever's start clip alone, since SetUp cleared the
    // recorder.
    static int count(px::AudioEventKind kind) {
        int n = 0;
        for (const px::AudioEvent& e : recorder().eventsOfClip("sounds/startRotateElecroRychag"))
            if (e.kind == kind)
                ++n;
        return n;
    }
    void step(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(0.02f);
    }

    px::World world;
    // The world owns the object, so this pointer must not be used after world.destroy(lever).
    px::Object* lever = nullptr;
    px::HingeJoint* hinge = nullptr;
    ClassTopRychag* top = nullptr;
};

TEST_F(TopLever, TheMotorIsKickedOnOffOnAndTheSoundRunsUntilTheRoofLampsLight) {
    top->activate();
    EXPECT_TRUE(hinge->getUseMotor());
    // The motor is on at once, but the sound waits: after one step the motor is off, after two it
    // is on again and Play has been recorded.
    EXPECT_EQ(count(px::AudioEventKind::Play), 0);
    step(1);
    EXPECT_FALSE(hinge->getUseMotor());
    step(1);
    EXPECT_TRUE(hinge->getUseMotor());
    ASSERT_EQ(count(px::AudioEventKind::Play), 1);
    EXPECT_FLOAT_EQ(recorder().eventsOfClip("sounds/startRotateElecroRychag")[0].volume, 1.2f);
    step(20);
    EXPECT_GT(std::abs(hinge->angle()), 1.0f);  // the kick turned the joint

    // Stops may already have been recorded by now, so the test asks for one more and not for
    // exactly one.
    const int stopsBefore = count(px::AudioEventKind::Stop);
    NotificationCenter::GetI()->postNotification(ClassTopRychag::ROOF_LAMPS_ON);
    EXPECT_EQ(count(px::AudioEventKind::Stop), stopsBefore + 1);
}

TEST_F(TopLever, DeactivatedItIsAPlainPartAndDestroyedItHearsNothing) {
    top->deactivate();
    step(1);
    EXPECT_EQ(lever->getBehaviour<px::HingeJoint>(), nullptr);
    EXPECT_EQ(lever->getBehaviour<px::BoxCollider>(), nullptr);
    EXPECT_EQ(lever->getBehaviour<px::Rigidbody>(), nullptr);

    world.destroy(lever);
    step(1);
    EXPECT_EQ(NotificationCenter::GetI()->subscriberCount(ClassTopRychag::ROOF_LAMPS_ON), 0u);
    // With no subscriber left, this post must pass without reaching the destroyed lever.
    NotificationCenter::GetI()->postNotification(ClassTopRychag::ROOF_LAMPS_ON);
}
