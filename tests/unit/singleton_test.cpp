// The managers' accessor: lazy, cached, never creating, and closed for good by the base destruction
// handler only.
#include <gtest/gtest.h>

#include "core/singleton.h"
#include "support/log_capture.h"

namespace {

// Keeps the base destruction handler.
class Keeper : public Singleton<Keeper> {};

// Declares its own destruction handler, as the game and modifier managers do.
class Replacer : public Singleton<Replacer> {
protected:
    // Empty and without a call to the base handler, so destroying a Replacer does not close the
    // accessor.
    void on_destroy() override {}
};

// Compared with the whole logged line, so its spelling and double space count too.
const char* too_many =
    "error: [Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning "
    "the scene might fix it.";

TEST(Singleton, ReturnsNoneWithoutCachingUntilOneExists) {
    qs::Scene scene{qs::Services{}};
    scene.load();
    // This miss must not be remembered, or the Keeper added next would not be found.
    EXPECT_EQ(Keeper::I(), nullptr);
    Keeper& keeper = scene.add<Keeper>(scene.create("keeper"));
    EXPECT_EQ(Keeper::I(), &keeper);
}

// A step that needs the manager fails with an error in a scene without one, and also once its base
// destruction handler has run, instead of reading through an empty pointer.
TEST(Singleton, RequiredIsAnErrorWithoutAnInstance) {
    qs::Scene scene{qs::Services{}};
    scene.load();
    EXPECT_THROW(Keeper::Required(), std::logic_error);
    Keeper& keeper = scene.add<Keeper>(scene.create("keeper"));
    EXPECT_EQ(&Keeper::Required(), &keeper);
    scene.destroy(keeper.object());
    scene.step(1.0 / 60);
    EXPECT_THROW(Keeper::Required(), std::logic_error);
}

TEST(Singleton, TwoInstancesLogOnceAndTheFirstFoundStaysInUse) {
    qs::Scene scene{qs::Services{}};
    Keeper& first = scene.add<Keeper>(scene.create("a"));
    scene.add<Keeper>(scene.create("b"));
    scene.load();
    LogCapture log;
    EXPECT_EQ(Keeper::I(), &first);
    // Answered from the cache: a second search would log the error again.
    EXPECT_EQ(Keeper::I(), &first);
    EXPECT_EQ(log.lines, std::vector<std::string>{too_many});
}

TEST(Singleton, TheBaseDestructionHandlerClosesTheAccessorForTheRestOfTheScene) {
    qs::Scene scene{qs::Services{}};
    qs::SceneObject& object = scene.create("keeper");
    scene.add<Keeper>(object);
    scene.load();
    ASSERT_NE(Keeper::I(), nullptr);
    scene.destroy(object);
    scene.step(0.1);
    EXPECT_EQ(Keeper::I(), nullptr);
    scene.add<Keeper>(scene.create("another"));
    // A live Keeper is in the scene by now, so the null means the accessor is closed, not that the
    // search found none.
    EXPECT_EQ(Keeper::I(), nullptr);
}

TEST(Singleton, AnOwnDestructionHandlerLetsTheNextAccessSearchAgain) {
    qs::Scene scene{qs::Services{}};
    qs::SceneObject& object = scene.create("replacer");
    scene.add<Replacer>(object);
    scene.load();
    ASSERT_NE(Replacer::I(), nullptr);
    scene.destroy(object);
    scene.step(0.1);
    // The access before the destruction cached the object, so this null also shows that the old
    // pointer is no longer handed out.
    EXPECT_EQ(Replacer::I(), nullptr);
    Replacer& another = scene.add<Replacer>(scene.create("another"));
    EXPECT_EQ(Replacer::I(), &another);
}

TEST(Singleton, ANewSceneStartsWithFreshLookups) {
    {
        qs::Scene scene{qs::Services{}};
        scene.add<Keeper>(scene.create("keeper"));
        scene.load();
        ASSERT_NE(Keeper::I(), nullptr);
    }  // ending the scene runs the base handler
    // Starting this scene has to undo the closing left by the block above, or the lookup below
    // would return null.
    qs::Scene scene{qs::Services{}};
    Keeper& keeper = scene.add<Keeper>(scene.create("keeper"));
    scene.load();
    EXPECT_EQ(Keeper::I(), &keeper);
}

}  // namespace
