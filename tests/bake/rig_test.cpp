/*
 * Bakes rigs from small text sources and checks the poses, sprites, complaints and playback that
 * come out. The first tests sample a baked rig directly at a given time, without a player. The
 * later ones put a RigPlayer on the stage and follow its events, bone positions and pixels while
 * the clock runs. The sources share one signpost rig, to which a test appends its own lines before
 * baking.
 */
#include "bake/baked_stage.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/core/time.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/rig/rig_player.hpp"

namespace wk::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Source coordinates have y pointing down. The arm sits 100 above the root and is turned by 90
// degrees, which swings the tip's offset of 50 upwards to 50 rightwards. At rest the tip is
// therefore at 50,100 with y pointing up, the place where the drawing test looks for red.
constexpr std::string_view kSignpost = R"(
rig post
  paint tone=r
  bone root
  bone arm root at=0,-100 rotate=90
  bone tip arm at=0,-50
  part tip plate.tone
  part tip state=wide plate-wide.tone
)";

class Rigs : public BakedStage {
protected:
    Rigs() {
        Write("art/palette.css", "svg { fill: currentColor } .r2 { color: #f00 }");
        Write("rigs/parts.svg", R"(<svg><rect id="plate" x="-20" y="-20" width="40" height="40"/>
                                        <rect id="plate-wide" x="-40" y="-20" width="80" height="40"/></svg>)");
    }

    // The added text continues the signpost rig until it opens another one, so bones, animations
    // and exports can follow directly.
    void BakePost(std::string_view more) {
        Write("rigs/post.rig", std::string(kSignpost).append(more));
        BakeAndOpen();
    }

    // Gives a bone's place in the whole rig, with y pointing up, after sampling the animation at
    // that time. Tests pass an empty animation name to get the rest pose.
    static PlacedBone Placed(std::string_view path, std::string_view animation, float time, std::string_view bone) {
        const Rig rig = RigAsset::Load(path)->rig;
        Pose pose;
        pose.Sample(rig, rig.FindAnimation(animation), time);
        return pose.Place(rig)[rig.FindBone(bone).value()];
    }
};

TEST_F(Rigs, KeysEaseRepeatAndFlowAcrossTheSeamOfALoop) {
    struct Case {
        std::string animation, keys;
        float time, x;
    };
    // A plain "1" loops, so its last key flows back into the first: with two keys the second falls
    // at half time, and at 0.75 the way back is half done, giving 50. With times=2 a round takes
    // 0.5 seconds, so 0.75 is the middle of the second round. With late=75 the time 0.25 becomes
    // -0.5, which wraps to the middle.
    const Case cases[] = {
        {"1 once", "0,0 100,0/linear", 0.25f, 25},
        {"1 once", "0,0 100,0/in", 0.5f, 25},
        {"1 once", "0,0 100,0/out", 0.5f, 75},
        {"1 once", "0,0 50:100,0/step", 0.49f, 0},
        {"1 once", "0,0 50:100,0/step", 1, 100},
        {"1 once", "0,0 10:100,0 100,0", 0.2f, 100},  // a smooth curve does not overshoot
        {"1", "0,0 100,0", 0.75f, 50},
        {"1", "25:0,0/linear 75:100,0/linear", 0, 50},
        {"1", "0,0 100,0 times=2", 0.75f, 100},
        {"1", "0,0 100,0 late=75", 0.25f, 100},
    };
    std::string source = "export Post\n";
    // The distance of a case from the start of the array is its index, so the animations are named
    // a0, a1 and so on, and the check below finds them by the same names.
    for (const Case& c : cases) source += fmt::format("anim a{} {}\nmove root {}\n", &c - cases, c.animation, c.keys);
    BakePost(source);

    for (const Case& c : cases)
        EXPECT_NEAR(Placed("Post", fmt::format("a{}", &c - cases), c.time, "root").transform.origin.x, c.x, 0.01f)
            << c.keys;
}

TEST_F(Rigs, VariantsKeepTheirBasesAnimationsAndShareEqualParts) {
    BakePost(R"(
        anim wave 1
          rotate arm 90
          show tip wide
        export "Posts/post $"
        rig post-red post
        rig post-half post
          size .5
        rig post-upright post
          rest arm rotate=-90
        rig post-teal post
          paint tone=#008080
          part tip plate.tone)");

    // The $ stands for what a variant adds to the base's name. The base itself is not listed, and
    // the order is alphabetical rather than that of the source.
    EXPECT_THAT(Resources::List("Posts"),
                ElementsAre("Posts/post half", "Posts/post red", "Posts/post teal", "Posts/post upright"));
    // The animation turns the arm by 90 on top of its rest angle. Red: 90 + 90 points the tip
    // down, 100 - 50 = 50. Half is the same at half size. Upright replaces the rest angle by -90,
    // so the sum is 0 and the tip points up, 100 + 50 = 150.
    EXPECT_NEAR(Placed("Posts/post red", "wave", 0, "tip").transform.origin.y, 50, 0.01f);
    EXPECT_NEAR(Placed("Posts/post half", "wave", 0, "tip").transform.origin.y, 25, 0.01f);
    EXPECT_NEAR(Placed("Posts/post upright", "wave", 0, "tip").transform.origin.y, 150, 0.01f);
    EXPECT_NE(Placed("Posts/post red", "wave", 0, "tip").part, Placed("Posts/post red", "", 0, "tip").part);

    const auto parts = [](std::string_view path) { return RigAsset::Load(path)->rig.parts; };
    // Red and upright differ in pose alone, so their part lists are equal. Teal has another paint,
    // which needs a part of its own.
    EXPECT_EQ(parts("Posts/post red"), parts("Posts/post upright"));
    EXPECT_THAT(parts("Posts/post teal"), ElementsAre(testing::Ne(parts("Posts/post red")[0])));
}

TEST_F(Rigs, ASteppingFootStaysPlantedAndLevelWhileTheHipsMove) {
    BakePost(R"(
        bone hips root at=0,-100
        bone thigh hips rotate=-10
        bone shin thigh at=0,50 rotate=20
        bone foot shin at=0,50 rotate=-10
        anim squat 1
          move hips 0,10 15,40
          rotate hips 0 20
          step foot 10,0
        export Post)");

    // The step is relative to the rest pose, where the foot stands right below the hips. The hips
    // then sink and turn, and the leg must bend to keep the foot there, at times between the keys
    // as well.
    const Vec2 planted = Placed("Post", "", 0, "foot").transform.origin + Vec2{10, 0};
    for (const float time : {0.0f, 0.21f, 0.5f, 0.93f}) {
        const Affine foot = Placed("Post", "squat", time, "foot").transform;
        EXPECT_LT(Distance(foot.origin, planted), 0.5f);
        // The x axis of a level foot has no vertical component. At rest the leg's angles cancel
        // out, -10 + 20 - 10 = 0.
        EXPECT_NEAR(foot.xAxis.y, 0, 0.01f);
        EXPECT_GT(Placed("Post", "squat", time, "shin").transform.origin.x, planted.x);  // the knee bends forward
    }
}

TEST_F(Rigs, SheetsNumberTheirClipsInOrderAndAnimationsThatPlayOnceEndOnTheirLastPose) {
    BakePost(R"(
        box -200,-200,400,220
        back: part tip plate-wide
        anim slide 1 once
          move root 0,0 100,0
        sheet Sheets/post slide:2 back/rest facing=left scale=.5
        portrait Faces/post slide@0 box=0,-150,100,80)");

    const auto frames = Resources::LoadSprites("Sheets/post");
    ASSERT_EQ(frames.size(), 3u);
    // Distance in pixels from the pivot to the middle of the visible part, which does not depend
    // on how the frame was trimmed.
    const auto x = [](const Sprite& frame) { return frame.Quad().Centre().x - frame.Size().x * frame.Pivot().x; };
    // Facing left mirrors x, and the scale halves it. The tip starts at 50, giving -25, and ends
    // at 150, giving -75. The second of the two frames thus shows the very end of the slide, not
    // its middle.
    EXPECT_NEAR(x(frames[0]), -25, 3);
    EXPECT_NEAR(x(frames[1]), -75, 3);
    // The arm's turn stands the wide plate upright, so its frame is about 80 * 0.5 = 40 high
    // against 20 for the plain plate.
    EXPECT_GT(frames[2].Quad().Size().y, frames[0].Quad().Size().y + 10);
    EXPECT_EQ(Resources::LoadSprite("Faces/post").Size(), (Vec2{100, 80}));
}

TEST_F(Rigs, SlipsNameTheirFile) {
    const auto post = [](std::string_view more) { return std::string(kSignpost).append(more); };
    // In the last case the plate spans 30 to 70 across, while the box ends at 60. The step case
    // fails because the arm has just the root above it, not the two bones a leg needs.
    ExpectComplaints("rigs/post.rig", {
                                          {post("rig a nobody"), "no rig 'nobody'"},
                                          {post("bone a leg"), "no bone 'leg'"},
                                          {post("rest arm turn=3"), "no option 'turn'"},
                                          {post("rotate arm 3"), "below an 'anim'"},
                                          {post("anim a 1\nrotate arm 50:3 20:4"), "must rise"},
                                          {post("anim a 1\nstep arm 0,0"), "a shin and a thigh"},
                                          {post("part arm plank\nexport A"), "'plank'"},
                                          {post("sheet A run:3"), "no animation 'run'"},
                                          {post("sheet A rest box=0,-200,60,200"), "leaves its box"},
                                      });
}

TEST_F(Rigs, ATruncatedRigIsRefused) {
    BakePost("anim a 1\nrotate arm 0 9\nexport Post");
    const std::string_view bytes = Resources::LoadText("Post");
    // Covers each possible cut, from no bytes at all to all but the last one.
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(Rig::Decode(bytes.substr(0, size))) << size;
}

class Players : public Rigs {
protected:
    Players() {
        // The hop has a single key, so it holds the root 100 units up, which is one world unit.
        // Nothing calls Play for idle: it starts by itself and loops.
        BakePost("anim idle 1\nanim hop .5 once\nmove root 0,-100\nexport Post");
        player = &Stage::Scene().AddChild("post").Add<RigPlayer>("Post");
        player->OnComplete.AddUnowned([this](std::string_view name) { completed.emplace_back(name); });
    }

    RigPlayer* player;
    std::vector<std::string> completed;
};

TEST_F(Players, CompleteOnceOrEachRoundByTheirOwnClock) {
    player->Play("hop");
    RunSeconds(2);
    EXPECT_THAT(completed, ElementsAre("hop"));
    EXPECT_FALSE(player->IsPlaying());

    Time::SetScale(0);
    player->speed = 2;
    player->Play("hop", "idle");
    // At double speed the hop ends after 0.25 seconds and idle completes rounds at 0.75 and 1.25;
    // the next would come at 1.75. Up to here the player ignores the time scale of 0. Once it uses
    // game time it stands still, so no further round is reported.
    RunSeconds(1.4f);
    player->usesGameTime = true;
    RunSeconds(2);
    EXPECT_THAT(completed, ElementsAre("hop", "hop", "idle", "idle"));
}

TEST_F(Players, FadeIntoTheNextAnimationAndIgnoreAnUnknownOne) {
    RunSeconds(0.1f);
    player->Play("hop");
    // An unknown name is reported as a fault and leaves the hop playing, as the positions below
    // show.
    player->Loop("fly");
    EXPECT_THAT(faults, ElementsAre(HasSubstr("fly")));
    RunSeconds(player->fadeSeconds / 2);
    // Halfway through the fade the root is about halfway between idle's 0 and the hop's 1.
    EXPECT_NEAR(player->BoneWorldPosition("root").y, 0.5f, 0.2f);
    RunSeconds(1);
    EXPECT_NEAR(player->BoneWorldPosition("root").y, 1, 0.001f);
}

TEST_F(Players, AListenerMayTakeTheRigAway) {
    // Set replaces the listener added by the fixture, or "idle" would be recorded twice. The rig
    // and the node go away while the player is still reporting, so it may not touch either after
    // the call. The name is recorded last to show that it stays readable.
    player->OnComplete.Set(player, [this](std::string_view name) {
        player->SetRig("");
        player->node().Destroy();
        completed.emplace_back(name);
    });
    RunSeconds(3);
    EXPECT_THAT(completed, ElementsAre("idle"));
}

TEST_F(Players, DrawAlikeInTheWorldAndInACanvas) {
    const auto isRedAt = [](Vec2 fromCentre) {
        constexpr int kShrink = 6;
        const Bitmap shot = TakeScreenshot(ToInt(kReferenceCanvas.x) / kShrink, ToInt(kReferenceCanvas.y) / kShrink);
        // The image is six times smaller than the canvas and counts y downwards from the top,
        // hence the division and the minus.
        return shot.At(shot.width / 2 + ToInt(fromCentre.x) / kShrink,
                       shot.height / 2 - ToInt(fromCentre.y) / kShrink) == 0xff0000ff;
    };
    EXPECT_TRUE(isRedAt({50, 100}));

    Node& canvas = Stage::Scene().AddChild("canvas");
    canvas.Add<Canvas>();
    player->node().SetParent(canvas);
    player->flipX = true;
    // The flip mirrors the tip to the left, so red must appear there and be gone from the right.
    EXPECT_TRUE(isRedAt({-50, 100}));
    EXPECT_FALSE(isRedAt({50, 100}));
}

}  // namespace
}  // namespace wk::bake
