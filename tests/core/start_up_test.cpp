/*
 * Launches the game under different screen shapes, languages and saved sound settings and checks
 * what is set before play begins, then starts a loading scene with nothing to load. The options
 * are filled in first, since Launch reads them. A launch replaces the one before it, which lets a
 * single test go through a table of devices. The loading test builds its own world, because the
 * fixture would bring content with it.
 */
#include "core/audio/audio_mixer_controller.h"
#include "support/log_capture.h"
#include "support/road_test.h"

namespace doors {
namespace {

using StartUp = RoadTest;

TEST_F(StartUp, EachScreenShapeSetsItsFlagAndFitsTheView) {
    struct Case {
        glm::ivec2 size;
        std::string flags;
        Vec2 view;
    };
    // The last two shapes get bars. 1080 by 2400 is 0.45 wide for its height, narrower than 9 to
    // 16, so it uses 0.45 / 0.5625 = 0.8 of the height. On 2048 by 1536 an upright 3 to 4 view is
    // 1536 * 0.75 = 1152 wide, which is 0.5625 of the width.
    const Case cases[] = {{{1536, 2048}, "10000", {1, 1}},    {{1640, 2360}, "01000", {1, 1}},
                          {{1280, 1920}, "00100", {1, 1}},    {{1080, 2340}, "00010", {1, 1}},
                          {{1080, 2160}, "00001", {1, 1}},    {{1080, 1920}, "00000", {1, 1}},
                          {{1080, 2400}, "00000", {1, 0.8f}}, {{2048, 1536}, "10000", {0.5625f, 1}}};
    for (const auto& [size, flags, view] : cases) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        options.size = size;
        Launch();
        EXPECT_EQ(ToDigits(std::array{App::onAspect34, App::onAspect4159, App::onAspect23, App::onAspect919,
                                      App::onAspect12}),
                  flags);
        Rect viewport = Camera::Main()->viewport;
        EXPECT_LT(glm::distance(viewport.size, view), 1e-4f);
        // The bars are of equal size on both sides.
        EXPECT_LT(glm::distance(viewport.Center(), Vec2(0.5f)), 1e-4f);
    }
}

TEST_F(StartUp, TheLanguageFollowsTheDeviceUntilOneIsChosen) {
    for (auto [device, code] :
         {std::pair{"ja-JP", "ja"}, {"zh", "zh-CN"}, {"zh-HK", "zh-TW"}, {"pt-BR", "pt"}, {"fi", "en"}}) {
        options.language = device;
        EXPECT_EQ(Launch().GetWorld().language, code);
        // The language taken from the device is not saved, or it would count as chosen and stop
        // following the device.
        EXPECT_EQ(player->Get("Language"), nullptr);
    }
    // The device still speaks "fi" here, which alone would give "en".
    options.saved = {{"Language", int{Const::Language::ARABIC}}};
    EXPECT_EQ(Launch().GetWorld().language, "ar");
}

TEST_F(StartUp, EachOfThe48EffectsHasAClipOfItsOwn) {
    Launch();
    Ref<AudioSource> source = FindTagged(tag::kAudioMixerController)->Get<AudioSource>();
    std::set<SoundRef> clips;
    // Goes by the operations registered for the class, so a new Play operation is tested without
    // being named here. Two that share a clip make the set smaller than 48.
    for (const auto& [name, operation] : FindClass(typeid(AudioMixerController))->operations) {
        if (!name.starts_with("Play")) continue;
        PlaySound(name);
        EXPECT_TRUE(source->IsPlaying()) << name;
        clips.insert(source->clip);
    }
    EXPECT_EQ(clips.size(), 48u);
}

TEST_F(StartUp, EffectsAndMusicFollowTheSavedSoundSettings) {
    options.saved = {{"SoundOn", 0}, {"MusicVolume", 0.5f}, {"EffectVolume", 0.25f}};
    Begin();
    Ref<AudioSource> effects = FindTagged(tag::kAudioMixerController)->Get<AudioSource>();
    Ref<AudioSource> music = FindTagged(tag::kAudioRoomController)->Get<AudioSource>();
    EXPECT_TRUE(effects->IsMuted() && music->IsMuted());
    // Switching the sound off mutes the sources and leaves their volumes alone, so the saved
    // values are still there when it is switched on again.
    EXPECT_EQ(effects->Volume(), 0.25f);
    EXPECT_EQ(music->Volume(), 0.5f);

    TakeTin();
    EXPECT_FALSE(FindTagged(tag::kItemController)->Get<AudioSource>()->IsPlaying());
    SendTo(tag::kAudioRoomController, "FadeOut");
    player->Seconds(1);
    // The fade goes on while the music is muted, from 0.5 to about 0.32 after a second.
    EXPECT_NEAR(music->Volume(), 0.32f, 0.04f);
    player->Settle();
    EXPECT_EQ(music->Volume(), 0);
}

// Without a catalog that it can read, the game goes no further than the loading scene, and says so there.
TEST(Loading, ThatCannotReadItsContentStaysWithAMessage) {
    // Declared before the world, and so removed after it.
    TemporaryFolder empty;
    World world;
    world.AddSystem<ContentLoader>(ContentOptions{.folder = empty.Path()});
    const nlohmann::json tree = {
        {"components", {{{"class", "NowLoading"}, {"fields", {{"m_Slider", "Bar"}, {"m_FailedObj", "Failed"}}}}}},
        {"children",
         {{{"name", "Bar"}, {"components", {{{"class", "Slider"}}}}}, {{"name", "Failed"}, {"active", false}}}}};
    LogCapture log;
    NodeRef scene = world.AddScene("NowLoadingScene", Template({std::make_shared<Bundle>(), Tree::Of(tree)}));
    for (int frame = 0; frame < 30; ++frame) world.Step(1 / 60.f);
    // Stops the test here if the scene is gone, since the next line looks inside it.
    ASSERT_FALSE(scene->IsDestroyed());
    EXPECT_TRUE(scene->Find("Failed")->IsActive());
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("content loader could not be initialised")));
    EXPECT_THAT(log.lines, testing::Not(testing::Contains(testing::HasSubstr("manager scene"))));
}

}  // namespace
}  // namespace doors
