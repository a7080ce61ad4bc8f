// The scene's moments, their order, and what happens to objects made or destroyed mid-frame.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui.h"
#include "platform/scene/scene.h"

namespace {

// Shared by every Recorder, so entries from different behaviours land in one sequence and their
// relative order can be checked. Tests clear it partway to compare only the moments that follow.
std::vector<std::string> journal;

class Recorder : public qs::Behaviour {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}
    // One-shot hook that lets a test change the scene from inside a frame, while updates are being
    // delivered.
    std::function<void()> during_update;

protected:
    void on_create() override { journal.push_back(name_ + ".create"); }
    void on_enable() override { journal.push_back(name_ + ".enable"); }
    void on_start() override { journal.push_back(name_ + ".start"); }
    void on_update() override {
        journal.push_back(name_ + ".update");
        // The member is emptied before the hook runs, so it fires in one update only, and the
        // callable lives on as a temporary until its call returns. The update entry is pushed
        // first, so whatever the hook causes is journalled after it.
        if (during_update) std::exchange(during_update, nullptr)();
    }
    void on_disable() override { journal.push_back(name_ + ".disable"); }
    void on_destroy() override { journal.push_back(name_ + ".destroy"); }

private:
    std::string name_;
};

class SceneLifecycle : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    qs::Scene scene{qs::Services{}};
};

TEST_F(SceneLifecycle, LoadCreatesAllThenEnablesAllInExecutionOrder) {
    // Added first on purpose: if the scene followed the order of adding, "late" would lead every
    // list below.
    auto& late = scene.add<Recorder>(scene.create("a"), "late");
    scene.add<Recorder>(scene.create("b"), "early");
    scene.set_execution_order(late, 10);
    scene.load();
    // Creation is a full pass over the behaviours before the first enable, so an on_enable can
    // count on the others having been created.
    EXPECT_EQ(journal, (std::vector<std::string>{"early.create", "late.create", "early.enable", "late.enable"}));
    journal.clear();
    scene.step(0.1);
    scene.step(0.1);
    // The first step delivers both starts before either update; the second step has updates alone,
    // as a start comes once.
    EXPECT_EQ(journal, (std::vector<std::string>{"early.start", "late.start", "early.update", "late.update",
                                                 "early.update", "late.update"}));
}

TEST_F(SceneLifecycle, InactiveObjectsAreCreatedOnFirstActivationAndDisabledWithTheirParent) {
    qs::SceneObject& parent = scene.create("parent");
    qs::SceneObject& child = scene.create("child", &parent);
    scene.add<Recorder>(child, "child");
    parent.set_active(false);
    scene.load();
    EXPECT_TRUE(journal.empty());
    parent.set_active(true);
    // Creation was put off by the inactive parent, not skipped: the first activation delivers
    // create and enable together, and later ones would have only the enable left to give.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.create", "child.enable"}));
    journal.clear();
    parent.set_active(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.disable"}));
    EXPECT_FALSE(child.active_in_hierarchy());
    // The child's own flag stays set while its parent is inactive, which is what lets it come back
    // with the parent.
    EXPECT_TRUE(child.active_self());
}

TEST_F(SceneLifecycle, ReparentingKeepsTheWorldPlaceAndFollowsTheNewParentsActivity) {
    qs::SceneObject& shown = scene.create("shown");
    shown.transform().set_position(qs::Vec3(100, 200, 0));
    qs::SceneObject& hidden = scene.create("hidden");
    hidden.transform().set_position(qs::Vec3(-50, 10, 0));
    hidden.set_active(false);
    qs::SceneObject& child = scene.create("child", &shown);
    // The position is in world space. With these unrotated, unscaled parents the child's offset is
    // (-93, -192) under "shown" and has to become (57, -2) under "hidden" for the world place to
    // stay (7, 8).
    child.transform().set_position(qs::Vec3(7, 8, 0));
    scene.add<Recorder>(child, "child");
    scene.load();
    journal.clear();

    child.set_parent(&hidden);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.disable"}));
    EXPECT_EQ(child.parent(), &hidden);
    EXPECT_TRUE(shown.children().empty());
    EXPECT_EQ(child.transform().position(), qs::Vec3(7, 8, 0));
    EXPECT_EQ(&child.root(), &hidden);

    // With no parent the child is its own root, and only its own flag counts, so it is enabled
    // again.
    child.set_parent(nullptr);
    EXPECT_EQ(journal.back(), "child.enable");
    EXPECT_EQ(child.transform().position(), qs::Vec3(7, 8, 0));
    EXPECT_EQ(&child.root(), &child);
}

TEST_F(SceneLifecycle, AnObjectCannotGoUnderItsOwnDescendant) {
    qs::SceneObject& parent = scene.create("parent");
    qs::SceneObject& child = scene.create("child", &parent);
    EXPECT_THROW(parent.set_parent(&child), std::invalid_argument);
    EXPECT_THROW(parent.set_parent(&parent), std::invalid_argument);
    // A refused move must leave the links as they were, so both ends are checked after the throws.
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_EQ(parent.parent(), nullptr);
}

class ChildWatcher : public qs::Behaviour {
public:
    // Must be set before the behaviour is enabled, since on_enable dereferences it without a
    // check.
    qs::SceneObject* child = nullptr;
    bool child_active_when_enabled = false;

protected:
    void on_enable() override { child_active_when_enabled = child->active_in_hierarchy(); }
};

TEST_F(SceneLifecycle, AnActivationIsSettledForTheWholeHierarchyBeforeAnyBehaviourHearsOfIt) {
    qs::SceneObject& parent = scene.create("parent");
    auto& watcher = scene.add<ChildWatcher>(parent);
    watcher.child = &scene.create("child", &parent);
    // Holds on_enable back during load, so the flag is recorded by the later set_active(true) and
    // not by loading. It starts false, so a missed callback fails the test too.
    parent.set_active(false);
    scene.load();
    parent.set_active(true);
    EXPECT_TRUE(watcher.child_active_when_enabled);
}

TEST_F(SceneLifecycle, EnableAndDisableFireOnlyWhenTheEffectiveStateChanges) {
    auto& recorder = scene.add<Recorder>(scene.create("a"), "a");
    scene.load();
    journal.clear();
    recorder.set_enabled(false);
    // Repeating the same state is silent, and so is deactivating the object next, as the behaviour
    // is already off. Enable needs both the behaviour's flag and the object's activity, which are
    // first true together at the last set_active.
    recorder.set_enabled(false);
    recorder.object().set_active(false);
    recorder.set_enabled(true);  // object still inactive: nothing yet
    EXPECT_EQ(journal, (std::vector<std::string>{"a.disable"}));
    recorder.object().set_active(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.disable", "a.enable"}));
}

TEST_F(SceneLifecycle, AddedMidFrameStartsNextFrameAndDestroyedMidFrameGoesAtItsEnd) {
    auto& first = scene.add<Recorder>(scene.create("first"), "first");
    qs::SceneObject& doomed = scene.create("doomed");
    scene.add<Recorder>(doomed, "doomed");
    scene.load();
    // Lets both recorders get their start out of the way, so the next frame's journal holds only
    // what the hook brings about.
    scene.step(0.1);
    journal.clear();
    first.during_update = [&] {
        // Created and enabled inside the add call, but not reached by the update pass already
        // under way.
        scene.add<Recorder>(scene.create("born"), "born");
        // Only marks the object: it still gets this frame's update, then its disable and destroy
        // after the updates.
        scene.destroy(doomed);
    };
    scene.step(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first.update", "born.create", "born.enable", "doomed.update",
                                                 "doomed.disable", "doomed.destroy"}));
    journal.clear();
    scene.step(0.1);
    // The newcomer's start comes ahead of first.update although it was added last, because pending
    // starts are delivered before the updates.
    EXPECT_EQ(journal, (std::vector<std::string>{"born.start", "first.update", "born.update"}));
    EXPECT_EQ(scene.find("doomed"), nullptr);
}

TEST_F(SceneLifecycle, DelayedDestroyWaitsForItsTime) {
    qs::SceneObject& object = scene.create("arrow");
    scene.load();
    // Steps of 0.1 bring the elapsed time to 0.2, short of 0.25, and then to 0.3, so the object
    // goes in the third step.
    scene.destroy(object, 0.25);
    scene.step(0.1);
    scene.step(0.1);
    EXPECT_NE(scene.find("arrow"), nullptr);
    scene.step(0.1);
    EXPECT_EQ(scene.find("arrow"), nullptr);
}

TEST_F(SceneLifecycle, EndDisablesAndDestroysEveryBehaviour) {
    scene.add<Recorder>(scene.create("a"), "a");
    scene.load();
    journal.clear();
    scene.end();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.disable", "a.destroy"}));
}

TEST_F(SceneLifecycle, LookupsByTypeAndTagSeeOnlyLiveActiveObjects) {
    qs::SceneObject& shown = scene.create("shown");
    qs::SceneObject& hidden = scene.create("hidden");
    shown.set_tag("pickaxe");
    hidden.set_tag("pickaxe");
    // The hidden object's recorder is added first, so a type lookup that ignored activity would be
    // likely to return it.
    scene.add<Recorder>(hidden, "hidden");
    scene.add<Recorder>(shown, "shown");
    hidden.set_active(false);
    scene.load();
    EXPECT_EQ(scene.count<Recorder>(), 1);
    EXPECT_EQ(&scene.find_first<Recorder>()->object(), &shown);
    EXPECT_EQ(scene.find_with_tag("pickaxe"), &shown);
    // Tags are compared whole: "axe" does not match "pickaxe".
    EXPECT_EQ(scene.find_with_tag("axe"), nullptr);
}

}  // namespace

namespace {

// A clone copies the template with its children and the behaviours that copy themselves, and
// gives them on_create and on_enable at once and on_start before their first update.
struct Counted : qs::Behaviour {
    int value = 0;
    // Has to be set before the first moment arrives, which works here because nothing is delivered
    // before load. A copy carries the same pointer, so clones write to the same vector.
    std::vector<std::string>* seen = nullptr;
    std::shared_ptr<Behaviour> copy() const override { return std::make_shared<Counted>(*this); }
    void on_create() override { seen->push_back("create " + std::to_string(value)); }
    void on_enable() override { seen->push_back("enable " + std::to_string(value)); }
    void on_start() override { seen->push_back("start " + std::to_string(value)); }
};
// Leaves copy() as inherited, so a clone of its object comes without it.
struct Uncopied : qs::Behaviour {};

TEST(SceneClone, CopiesTheTreeAndCopyableBehavioursWithFreshMoments) {
    qs::Scene scene{qs::Services{}};
    std::vector<std::string> seen;
    qs::SceneObject& original = scene.create("Arrow");
    original.set_tag("shot");
    original.transform().set_local_scale(qs::Vec3(2));
    scene.add<Counted>(original).seen = &seen;
    scene.add<Uncopied>(original);
    scene.add<Counted>(scene.create("Tip", &original), Counted{}).seen = &seen;
    scene.load();
    scene.step(0.1);
    seen.clear();
    // Changed after load, so the 7 in the clone's entries shows that the template's present state
    // is copied, not its initial one.
    original.get<Counted>()->value = 7;

    qs::SceneObject& copy = scene.clone(original, qs::Vec3(1, 2, 3), qs::Quat(1, 0, 0, 0));
    EXPECT_EQ(copy.name(), "Arrow");
    EXPECT_EQ(copy.tag(), "shot");
    EXPECT_EQ(copy.transform().position(), qs::Vec3(1, 2, 3));
    EXPECT_EQ(copy.transform().local_scale(), qs::Vec3(2));
    ASSERT_NE(copy.find_child("Tip"), nullptr);
    EXPECT_EQ(copy.get<Uncopied>(), nullptr);
    // Unlike load, a clone finishes create and enable on the parent object before turning to its
    // child.
    EXPECT_EQ(seen, (std::vector<std::string>{"create 7", "enable 7", "create 0", "enable 0"}));
    scene.step(0.1);
    // Four entries from cloning plus the two copies' starts; the originals had theirs in the
    // earlier step and add nothing.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[4], "start 7");

    scene.destroy(copy, 0.5);
    scene.step(0.1);
    EXPECT_EQ(scene.count<Counted>(), 4);  // the copy goes with its delay, its child with it
    scene.step(0.5);
    EXPECT_EQ(scene.count<Counted>(), 2);
}

}  // namespace

namespace {

class DataOnly : public Recorder {
public:
    // Opts out in the constructor, before the scene takes the behaviour in. Recorder would journal
    // a start or an update, so their absence can be seen.
    DataOnly() : Recorder("data") { without_frames(); }
};

TEST_F(SceneLifecycle, DataOnlyBehavioursAreCreatedAndEnabledButGetNoFrames) {
    scene.add<DataOnly>(scene.create("label"));
    scene.load();
    scene.step(0.1);
    scene.step(0.1);
    scene.end();
    EXPECT_EQ(journal, (std::vector<std::string>{"data.create", "data.enable", "data.disable", "data.destroy"}));
}

}  // namespace

namespace {

// The lists the drawing walks agree with a walk that casts every behaviour, in the same order,
// through adds before and during frames, clones, destroys and deactivation.
struct Copyable : qs::SpriteRenderer {};

// Collects addresses, so comparing two results checks identity and order, not just the number
// found.
std::vector<const qs::Behaviour*> elements_by_list(const qs::Scene& scene) {
    std::vector<const qs::Behaviour*> seen;
    scene.for_each_element([&](const qs::Behaviour& element) { seen.push_back(&element); });
    return seen;
}

// The reference the list is held against. The casts spell out which types count as elements;
// UiRect is not among them, so a type newly reported by for_each_element has to be added here as
// well.
std::vector<const qs::Behaviour*> elements_by_cast(const qs::Scene& scene) {
    std::vector<const qs::Behaviour*> seen;
    scene.for_each<qs::Behaviour>([&](const qs::Behaviour& behaviour) {
        if (dynamic_cast<const qs::UiImage*>(&behaviour) || dynamic_cast<const qs::UiText*>(&behaviour) ||
            dynamic_cast<const qs::UiSlider*>(&behaviour) || dynamic_cast<const qs::UiToggle*>(&behaviour) ||
            dynamic_cast<const qs::UiButton*>(&behaviour))
            seen.push_back(&behaviour);
    });
    return seen;
}

template <class T>
std::vector<const T*> drawn_by_list(const qs::Scene& scene) {
    std::vector<const T*> seen;
    scene.for_each_drawn<T>([&](const T& found) { seen.push_back(&found); });
    return seen;
}

template <class T>
std::vector<const T*> drawn_by_cast(const qs::Scene& scene) {
    std::vector<const T*> seen;
    scene.for_each<T>([&](const T& found) { seen.push_back(&found); });
    return seen;
}

TEST(SceneDrawnLists, WalkWhatACastOverEveryBehaviourFinds) {
    qs::Scene scene{qs::Services{}};
    qs::SceneObject& panel = scene.create("panel");
    qs::SceneObject& label = scene.create("label", &panel);
    scene.add<qs::UiRect>(panel);
    scene.add<qs::UiImage>(panel);
    scene.add<Recorder>(label, "label");
    scene.add<qs::UiText>(label);
    scene.add<qs::UiButton>(scene.create("button"));
    scene.add<qs::Camera>(scene.create("camera"));
    qs::SceneObject& arrow = scene.create("arrow");
    // A type derived from SpriteRenderer, so the drawn list must take in subclasses just as a cast
    // does.
    scene.add<Copyable>(arrow);
    scene.set_execution_order(scene.add<qs::UiSlider>(scene.create("slider")), -1);  // drawn first
    // Compares each list with its cast walk at the current moment; the trace puts the stage's name
    // in a failure message.
    auto same = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(elements_by_list(scene), elements_by_cast(scene));
        EXPECT_EQ(drawn_by_list<qs::SpriteRenderer>(scene), drawn_by_cast<qs::SpriteRenderer>(scene));
        EXPECT_EQ(drawn_by_list<qs::Camera>(scene), drawn_by_cast<qs::Camera>(scene));
    };
    same("before load");
    scene.load();
    // The image, text, button and slider; the rect, camera and sprite are not elements.
    EXPECT_EQ(elements_by_list(scene).size(), 4u);
    same("loaded");
    scene.add<Recorder>(panel, "panel").during_update = [&] {
        scene.add<qs::UiToggle>(scene.create("toggle"));
        scene.clone(arrow, qs::Vec3(0), qs::Quat(1, 0, 0, 0));
        scene.destroy(label);
        // Called from within an update, when the toggle and the clone have just been added and the
        // label is marked but not yet gone.
        same("during the frame");
    };
    scene.step(0.1);
    scene.step(0.1);
    // The arrow and its one clone: the hook is spent after the first step, so the second makes no
    // more.
    EXPECT_EQ(drawn_by_list<qs::SpriteRenderer>(scene).size(), 2u);
    same("after the frame");
    panel.set_active(false);
    same("panel hidden");
    scene.set_enabled(*scene.find("button")->get<qs::UiButton>(), false);  // drawn as before: a walk takes what is live
    same("button disabled");
    scene.end();
    EXPECT_TRUE(elements_by_list(scene).empty());
}

}  // namespace
