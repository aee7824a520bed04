/*
 * Checks the order in which the world calls component methods, when objects are destroyed and
 * scenes replaced, and how lookups and transforms behave. Recorder components append their id and
 * the method name to the shared g_calls list as a step or an activation change calls them, and the
 * tests compare that list with the expected sequence. Clearing the list between phases leaves just
 * the calls of the next one.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

using namespace engine;

namespace {

// One list for all recorders, so that calls from different objects keep their relative order.
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string id) : m_id(std::move(id)) {}
    void Awake() override { g_calls.push_back(m_id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(m_id + ".OnEnable"); }
    void Start() override { g_calls.push_back(m_id + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(m_id + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(m_id + ".Update"); }
    void LateUpdate() override { g_calls.push_back(m_id + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(m_id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(m_id + ".OnDestroy"); }

private:
    std::string m_id;
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes first, so that calls made by recorders left from an earlier test are cleared
        // too.
        World::Reset();
        g_calls.clear();
    }
};

TEST_F(Lifecycle, FirstFrameRunsStartFixedUpdateUpdateLateUpdateInOrder) {
    auto& go = GameObject::Create("a");
    go.AddComponent<Recorder>("a");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    g_calls.clear();
    // 0.02 s is just one fixed step, hence a single FixedUpdate.
    World::Get().Step(0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    g_calls.clear();
    GameObject::Destroy(&go);
    EXPECT_TRUE(g_calls.empty()) << "destruction waits for the end of the frame";
    // A zero step adds no fixed time, so FixedUpdate is absent; the doomed object still gets
    // Update and LateUpdate before it goes.
    World::Get().Step(0.0f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, SceneBuildWakesEveryObjectAfterTheWholeSceneExists) {
    World::Get().Build([] {
        auto& a = GameObject::Create("a");
        a.AddComponent<Recorder>("a");
        g_calls.push_back("built a");
        GameObject::Create("b", a).AddComponent<Recorder>("b");
    });
    // Waking goes object by object: a gets Awake and OnEnable before b gets Awake.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"built a", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(Lifecycle, InactiveObjectsWakeWhenFirstActivated) {
    auto& parent = GameObject::Create("p");
    parent.SetActive(false);
    // The child is active itself; the inactive parent alone holds back its Awake.
    auto& child = GameObject::Create("c", parent);
    child.AddComponent<Recorder>("c");
    EXPECT_TRUE(g_calls.empty());
    World::Get().Step(0.01f);
    EXPECT_TRUE(g_calls.empty());
    parent.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    g_calls.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"})) << "Awake only once";
}

TEST_F(Lifecycle, DisabledComponentGetsNoFramesButIsAwake) {
    auto& go = GameObject::Create("a");
    auto& r = go.AddComponent<Recorder>("a");
    // Disabled before its first frame, so Start is still owed and runs once it is enabled again.
    r.SetEnabled(false);
    g_calls.clear();
    World::Get().Step(0.005f);
    EXPECT_TRUE(g_calls.empty());
    r.SetEnabled(true);
    // Both steps together make 0.01 s, under one fixed step of 0.02 s, so no FixedUpdate is due.
    World::Get().Step(0.005f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, FixedStepRunsPerTwentyMilliseconds) {
    GameObject::Create("a").AddComponent<Recorder>("a");
    g_calls.clear();
    World::Get().Step(0.05f); // 2 steps, 0.01 carried
    World::Get().Step(0.01f); // 1 step
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.FixedUpdate"), 3);
}

TEST_F(Lifecycle, ReferencesReadEmptyAfterDestructionAndSceneLoad) {
    World::Get().RegisterScene(0, "one", [] { GameObject::Create("scene-object").AddComponent<Recorder>("s"); });
    World::Get().RegisterScene(1, "two", [] { GameObject::Create("other"); });
    World::Get().LoadSceneImmediate(0);
    auto* obj = GameObject::Find("scene-object");
    ASSERT_NE(obj, nullptr);
    // Ref notices the destruction of its target; the raw obj must not be used once the scene is
    // gone.
    Ref<GameObject> ref = obj;
    Ref<Recorder> comp = obj->GetComponent<Recorder>();
    auto& keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(&keeper);
    Ref<GameObject> kept = keeper;
    EXPECT_TRUE(ref && comp);

    // Only queues the load; the next Step swaps the scenes and spares keeper.
    World::Get().LoadScene(1);
    EXPECT_TRUE(ref) << "a load happens at the end of the frame";
    World::Get().Step(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_EQ(comp.get(), nullptr);
    EXPECT_TRUE(kept);
    EXPECT_EQ(World::Get().activeSceneName(), "two");
    EXPECT_NE(GameObject::Find("other"), nullptr);
    EXPECT_EQ(GameObject::Find("scene-object"), nullptr);
}

TEST_F(Lifecycle, DestroyedComponentLeavesItsObject) {
    auto& go = GameObject::Create("a");
    auto& r = go.AddComponent<Recorder>("a");
    Ref<Recorder> ref = r;
    // Destroy on a component removes just that component, and the step carries it out.
    GameObject::Destroy(&r);
    World::Get().Step(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(go.IsDestroyed());
}

TEST_F(Lifecycle, FindByNameAndPathAndHierarchyLayout) {
    auto& root = GameObject::Create("Canvas");
    root.transform().isRect = true;
    root.transform().SetSize({1080, 1920});
    auto& panel = GameObject::Create("Panel", root);
    // The arguments are the left, bottom, right and top insets: width 1080 - 10 - 30 = 1040,
    // height 1920 - 20 - 40 = 1860.
    panel.transform().Stretch(10, 20, 30, 40);
    auto& button = GameObject::Create("Button", panel);
    button.SetActive(false);
    EXPECT_EQ(GameObject::Find("Button"), nullptr) << "Find skips inactive objects";
    EXPECT_EQ(GameObject::FindAnywhere("Canvas/Panel/Button"), &button);
    EXPECT_EQ(button.Path(), "Canvas/Panel/Button");
    Rect r = panel.transform().rect();
    EXPECT_FLOAT_EQ(r.width, 1080 - 40);
    EXPECT_FLOAT_EQ(r.height, 1920 - 60);
    // Corner 0 is bottom left and corner 2 top right, measured from the canvas centre with y
    // upwards: (-530, -940) and (510, 920).
    Vector2 corners[4];
    panel.transform().GetWorldCorners(corners);
    EXPECT_FLOAT_EQ(corners[0].x, -540 + 10);
    EXPECT_FLOAT_EQ(corners[0].y, -960 + 20);
    EXPECT_FLOAT_EQ(corners[2].x, 540 - 30);
    EXPECT_FLOAT_EQ(corners[2].y, 960 - 40);
}

TEST_F(Lifecycle, WorldPositionComposesParentScaleAndRotation) {
    auto& p = GameObject::Create("p");
    p.transform().SetLocalPosition({10, 0});
    p.transform().SetLocalScale({2, 2, 1});
    p.transform().SetLocalRotation(90);
    auto& c = GameObject::Create("c", p);
    c.transform().SetLocalPosition({1, 0});
    // Scale, then rotation, then the parent's position: (1, 0) becomes (2, 0), then (0, 2), then
    // (10, 2).
    Vector3 w = c.transform().position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    // Has to undo the parent's transform: the local position that lands on world (0, 0) is (0, 5).
    c.transform().SetPosition({0, 0});
    EXPECT_NEAR(c.transform().position().x, 0, 1e-4);
    EXPECT_NEAR(c.transform().position().y, 0, 1e-4);
}

} // namespace
