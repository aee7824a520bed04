/*
 * Checks that payouts and balance readers live no longer than the component that registered them.
 * A test makes Payer components as owners in a freshly reset world, registers callbacks for them,
 * then pays or reads through the static VideoPayouts calls. Destroying an owner and running a
 * frame must end its registrations.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "mediation/video_payouts.hpp"

namespace {
using engine::GameObject;
using TorvexMediation::VideoPayouts;
using TorvexMediation::VideoType;

class Payer : public engine::Component {
public:
    int paid = 0;
};

class VideoPayoutsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override { engine::World::Reset(); }
    static Payer& Make(const char* name) { return GameObject::Create(name).AddComponent<Payer>(); }
    static void Frame() { engine::World::Get().Step(0.1f); }
};

TEST_F(VideoPayoutsTest, APurposePaysThroughItsOwnerUntilTheOwnerIsGone) {
    Payer& owner = Make("owner");
    VideoPayouts::Register(VideoType::DragWinClaimReward, owner, [&owner] { owner.paid += 1; });
    EXPECT_FALSE(VideoPayouts::Pay(VideoType::DragLoseSkipReward)) << "another purpose has no payout";
    EXPECT_TRUE(VideoPayouts::Pay(VideoType::DragWinClaimReward));
    EXPECT_EQ(owner.paid, 1);

    // Destruction is completed by the frame that follows, so the checks have to wait for it.
    GameObject::Destroy(&owner.gameObject());
    Frame();
    // The owner is freed by now: a payout still called would touch freed memory (the sanitizers see it).
    EXPECT_FALSE(VideoPayouts::Registered(VideoType::DragWinClaimReward));
    EXPECT_FALSE(VideoPayouts::Pay(VideoType::DragWinClaimReward)) << "a scene's payouts end with it";
}

TEST_F(VideoPayoutsTest, APurposeOutsideTheListIsNeverPaid) {
    Payer& owner = Make("owner");
    // -1 lies just below the list and kVideoTypeCount just past its last entry, the two places
    // where an off-by-one range check would slip.
    for (VideoType type : {VideoType(-1), VideoType(TorvexMediation::kVideoTypeCount), VideoType(40)}) {
        VideoPayouts::Register(type, owner, [&owner] { owner.paid += 1; });
        EXPECT_FALSE(VideoPayouts::Pay(type)) << int(type);
    }
    EXPECT_EQ(owner.paid, 0);
}

TEST_F(VideoPayoutsTest, TheBalanceIsReadFromTheFirstLiveStoreAndIsZeroWithout) {
    EXPECT_EQ(VideoPayouts::Balance(), 0);
    Payer& first = Make("first");
    Payer& second = Make("second");
    VideoPayouts::RegisterBalance(first, [] { return 700LL; });
    VideoPayouts::RegisterBalance(second, [] { return 5LL; });
    EXPECT_EQ(VideoPayouts::Balance(), 700) << "the store the game reads is the first one made";
    GameObject::Destroy(&first.gameObject());
    Frame();
    // The second store is still alive, yet its earlier registration does not take over: it has to
    // register again, as it does next.
    EXPECT_EQ(VideoPayouts::Balance(), 0) << "a gone store is not read";
    VideoPayouts::RegisterBalance(second, [] { return 5LL; });
    EXPECT_EQ(VideoPayouts::Balance(), 5);
    // The last store goes too, so this test leaves no live balance behind.
    GameObject::Destroy(&second.gameObject());
    Frame();
}

} // namespace
