/*
 * Checks that a pool hands out its prepared instances first, takes them back in a batch, and
 * copies the template only once none are left. Each test builds its own pool over the fixture's
 * template and parent, then reads the result from the parent's children and the pool's counts.
 */
#include "puzzle/board/ObjectPool.h"

#include "platform/core/Guard.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"

#include <gtest/gtest.h>

namespace Morvane::Zandrel {
namespace {

using Platform::Object;

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = Platform::Engine::CreateForTesting();
        Object& holder = engine->Canvas().CreateChild("holder");
        templ = &holder.CreateChild("tile");
        templ->anchoredPosition = {12, 34};
        parent = &engine->Canvas().CreateChild("board");
        // The offset exposes a copy that keeps its world place when parented: its local x would
        // then not be 12.
        parent->anchoredPosition = {500, 0};
    }
    // Owns the scene, so the two raw pointers below hold only while it lives and their objects are
    // not destroyed.
    std::unique_ptr<Platform::Engine> engine;
    Object* templ = nullptr;
    Object* parent = nullptr;
};

TEST_F(ObjectPoolTest, ServesPreparedInstancesThenMakesMore) {
    ObjectPool pool(*templ, 16, *parent);
    EXPECT_EQ(parent->ChildCount(), 16);
    for (int i = 0; i < 16; ++i) {
        Object& o = pool.GetObject();
        EXPECT_FALSE(o.ActiveSelf());
        EXPECT_EQ(o.Parent(), parent);
        EXPECT_EQ(o.Name(), "tile");
        EXPECT_EQ(o.anchoredPosition, glm::vec2(12, 34)) << "keeps its local placement";
    }
    EXPECT_EQ(parent->ChildCount(), 16);
    Object& extra = pool.GetObject();
    EXPECT_EQ(parent->ChildCount(), 17);
    EXPECT_TRUE(extra.ActiveSelf()) << "a new instance has the template's active state";
    EXPECT_EQ(pool.UsedCount(), 17);
}

TEST_F(ObjectPoolTest, ReturnedInstancesComeBackAfterTheFreeOnes) {
    ObjectPool pool(*templ, 3, *parent);
    Object& a = pool.GetObject();
    Object& b = pool.GetObject();
    a.SetActive(true);
    b.SetActive(true);
    // Children 0 and 1 are in use as a and b, so child 2 is the one still waiting; it must come
    // out before them.
    Object* free = &parent->Child(2);
    pool.ReturnAllObjectsToPool();
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_FALSE(b.ActiveSelf());
    EXPECT_EQ(pool.AvailableCount(), 3);
    EXPECT_EQ(&pool.GetObject(), free);
    EXPECT_EQ(&pool.GetObject(), &a);
    EXPECT_EQ(&pool.GetObject(), &b);
    pool.ReturnAllObjectsToPool();
    // If the first return left its used list filled, this one would queue the same three again and
    // the count would be 6.
    pool.ReturnAllObjectsToPool();
    EXPECT_EQ(pool.AvailableCount(), 3) << "returning with nothing in use changes nothing";
    EXPECT_EQ(pool.UsedCount(), 0);
}

TEST_F(ObjectPoolTest, NoneMadeForSizesBelowOneAndDestroyedInstancesAreSkipped) {
    ObjectPool empty(*templ, -2, *parent);
    EXPECT_EQ(empty.AvailableCount(), 0);
    ObjectPool pool(*templ, 2, *parent);
    // The pool of size -2 added no children, so child 0 is the second pool's first instance.
    parent->Child(0).Destroy();
    engine->Frame(0.016f);
    Object& o = pool.GetObject();
    EXPECT_EQ(&o, &parent->Child(0)) << "the surviving instance";
    // The survivor is in use, so the next request needs a new copy, and with the template gone it
    // must throw.
    templ->Destroy();
    engine->Frame(0.016f);
    EXPECT_THROW(pool.GetObject(), Platform::CheckFailure);
}

} // namespace
} // namespace Morvane::Zandrel
