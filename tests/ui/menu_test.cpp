/*
 * Works the menu and the boards that open from it: version texts, language, volumes and the sound
 * switch. The tests tap and drag as a player does, then compare the boards with the audio sources
 * and the saved values. Restarts in between tell what was saved from what was merely in effect.
 * Board 0 is the first one opened, and board 1 lies over it.
 */
#include "ui/shell_test.h"

namespace doors {
namespace {

class MenuTest : public ShellTest {
protected:
    void Taps(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) player->TapAndSettle(name);
    }
    void Restart() {
        player->Restart();
        player->Settle();
    }
    // Drags the handle from the middle to that share of the track.
    void Slide(std::string_view slider, float value) {
        // The rectangle is the whole track, so a value of 0.25 on one that starts at 100 and is
        // 200 wide ends at 150. A slider out of reach makes value() throw, which fails the test.
        Rect track = player->FindTarget(slider).value().rect;
        player->Drag(track.Center(), track.min + track.size * Vec2(value, 0.5f));
        player->Settle();
    }

    // Searches the lowest board. That is the menu once MenuButton was tapped, but another board
    // when that was opened straight from the title.
    static NodeRef Menu(std::string_view path) { return Boards().at(0)->Find(path); }
    static std::string TextOf(std::string_view path) { return Menu(path)->Get<Text>()->Shown(); }
    static Ref<AudioSource> Effects() { return FindTagged(tag::kAudioMixerController)->Get<AudioSource>(); }
    static Ref<AudioSource> Music() { return FindTagged(tag::kAudioRoomController)->Get<AudioSource>(); }
};

TEST_F(MenuTest, OnlyARoomsMenuLeadsToTheTitleAndNamesTheRoom) {
    // The digits of the version are set apart by points: 104 reads 1.0.4, with the build number in
    // brackets.
    options.settings.version = 104;
    options.settings.buildNumber = 12;
    Launch().TapAndSettle("MenuButton");
    EXPECT_EQ(TextOf("VersionText"), "Ver.1.0.4 (12)");
    // In the title's menu the room's line holds a single blank.
    EXPECT_EQ(TextOf("RoomVersionText"), " ");
    for (const char* absent : {"GoTitleButton", "PrivacyPolicyButton", "LineButton", "ShareButton", "MorvelButton"})
        EXPECT_FALSE(player->CanTap(absent)) << absent;

    Taps({"CloseButton"});
    player->Enter(kRoom);
    Taps({"MenuButton"});
    EXPECT_EQ(TextOf("RoomVersionText"), "( R122 Ver. 1.0 )");
    Taps({"GoTitleButton"});
    EXPECT_TRUE(player->CanTap(kTile));
}

TEST_F(MenuTest, EachLanguageTakesEffectAtOnceAndTheLastSurvivesARestart) {
    // The order matters. English is in effect at the launch, so it cannot come first, or its
    // button would already be checked. Korean comes last and is therefore the language that the
    // restart must bring back.
    const std::pair<const char*, int> choices[] = {{"Japanese", 1}, {"English", 0},     {"CS", 2},      {"CT", 3},
                                                   {"Spanish", 5},  {"German", 6},      {"French", 7},  {"Russian", 8},
                                                   {"Italian", 9},  {"Portuguese", 10}, {"Arabic", 11}, {"Korean", 4}};
    Launch();
    Taps({"MenuButton", "LanguageButton"});
    NodeRef board = Boards().at(1);
    // The button of the language in effect lends the checked picture that the others are compared
    // with.
    PictureRef checked = PictureOf(board->Find("EnglishButton/Image"));
    for (auto [name, language] : choices) {
        SCOPED_TRACE(name);
        std::string button = std::string(name) + "Button";
        EXPECT_NE(PictureOf(board->Find(button + "/Image")), checked);
        Taps({button});
        EXPECT_EQ(PictureOf(board->Find(button + "/Image")), checked);
        EXPECT_EQ(player->Get("Language"), language);
        EXPECT_EQ(board->Find(button + "/Text")->Get<Text>()->language, player->GetWorld().language);
        EXPECT_EQ(Menu("LanguageButton/LanguageIconJPN")->IsActive(), language == 1);
        EXPECT_EQ(Shows("TitleUIObj/TitleUITitleCanvas/Title/LogoImageJPN"), language == 1);
    }

    Restart();
    Taps({"TitleLanguageButton"});
    // The language board was opened from the title, so it is board 0 here and its heading is in
    // Korean.
    EXPECT_EQ(TextOf("Ribbon/Text"), "언어");
}

TEST_F(MenuTest, VolumesFollowTheSlidersAndSurviveARestartOnceTheBoardIsClosed) {
    Launch().Enter(kRoom);
    Taps({"MenuButton", "SoundButton"});
    Slide("MusicVolumeSlider", 0.25f);
    Slide("EffectVolumeSlider", 0.75f);
    // A drag ends on a point of the screen, hence the tolerance.
    EXPECT_NEAR(Music()->Volume(), 0.25, 0.01);
    EXPECT_NEAR(Effects()->Volume(), 0.75, 0.01);
    Taps({"CloseButton"});

    // On the title there is no music to change.
    Restart();
    Taps({"MenuButton", "SoundButton"});
    EXPECT_NEAR(Boards().at(1)->Find("MusicVolumeSlider")->Get<Slider>()->Value(), 0.25, 0.01);
    // This change is lost: the restart comes before the board is closed, so the room's music is
    // back at 0.25 and not at 0.
    Slide("MusicVolumeSlider", 0);
    Restart();
    player->Enter(kRoom, Player::Entry::Continue);
    EXPECT_NEAR(Music()->Volume(), 0.25, 0.01);
    EXPECT_NEAR(Effects()->Volume(), 0.75, 0.01);
}

TEST_F(MenuTest, TheSoundSwitchSilencesMusicAndEffectsUntilItIsSwitchedBack) {
    auto expectSound = [](bool on) {
        EXPECT_EQ(Effects()->IsMuted(), !on);
        // Music may be silent because it is muted or because it never started, as after a restart
        // with the sound off. Either counts as off, but on needs both.
        EXPECT_EQ(Music()->IsPlaying() && !Music()->IsMuted(), on);
        EXPECT_EQ(Menu("SoundButton/MusicButton/OnImage")->IsActive(), on);
        EXPECT_EQ(Menu("SoundButton/MusicButton/OffImage")->IsActive(), !on);
    };
    Launch().Enter(kRoom);
    Taps({"MenuButton", "MusicButton"});
    expectSound(false);

    Restart();
    player->Enter(kRoom, Player::Entry::Continue);
    Taps({"MenuButton"});
    expectSound(false);
    // The room was entered in silence, so switching back has to get the music going as well.
    Taps({"MusicButton"});
    expectSound(true);
    EXPECT_EQ(player->Get("SoundOn"), 1);
}

}  // namespace
}  // namespace doors
