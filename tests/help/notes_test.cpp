/*
 * Takes, deletes and reloads photos on the note board and compares the places that must agree: the
 * picture files, the saved digits and the thumbnails shown. Slots count from 1 and each has one
 * saved digit, 0 for empty, 1 for a photo and 2 for locked, so a single photo in slot 3 reads
 * "0010". Files outlast a continued game but not a new one.
 */
#include "engine/canvas/canvas.h"
#include "help/ear.h"
#include "support/log_capture.h"
#include "support/road_test.h"
#include "ui/notes/screen_shot_controller.h"

namespace doors {
namespace {

namespace fs = std::filesystem;

class NotesTest : public RoadTest {
protected:
    fs::path File(int slot) const { return player->DataFolder() / fmt::format("R122ss{}.png", slot); }
    Json Saved() const { return player->Get("R122ThumbnailInfo"); }
    static NodeRef Part(const std::string& path) { return InterfaceObject("PanelCanvas/NoteBoard/" + path); }

    // For each thumbnail, "1" if it shows a photo.
    static std::string Thumbnails() {
        std::string shown;
        for (int slot = 1; slot <= CONST_SCREEN_SHOT_COUNT; ++slot)
            shown += Part(fmt::format("ThumbnailButton{}/ThumbnailImage", slot))->IsActive() ? '1' : '0';
        return shown;
    }
};

TEST_F(NotesTest, APhotoSurvivesARestartAndGoesWithANewGame) {
    Begin();
    const Json targets = player->State()["targets"];
    // Photos go into slots 1 and 3, then slot 1 is deleted, leaving "0010". The capture after that
    // fills slot 1 again, as it is still selected.
    Taps(
        {"ScreenShotButton", "CaptureButton", "ThumbnailButton3", "CaptureButton", "ThumbnailButton1", "DeleteButton"});
    EXPECT_EQ(Saved(), "0010");
    EXPECT_FALSE(fs::exists(File(1)));
    Taps({"CaptureButton", "ReturnButton"});
    EXPECT_EQ(player->State()["targets"], targets);
    EXPECT_TRUE(App::onPlayGame && !App::onMoveLock);

    Resume();
    Taps({"ScreenShotButton"});
    EXPECT_EQ(Thumbnails(), "1010");
    // The board opens on the first empty slot.
    Taps({"CaptureButton"});
    EXPECT_EQ(Saved(), "1110");
    Taps({"ThumbnailButton3"});
    // The picture on the board must hold the very bytes of the file, not a fresh encoding.
    EXPECT_EQ(Part("CaptureImage")->Get<Image>()->picture->file, ReadFile(File(3)));

    player->Restart();
    player->Enter(kRoad);
    Taps({"ScreenShotButton"});
    EXPECT_EQ(Thumbnails(), "0000");
    EXPECT_EQ(Saved(), "0000");
    EXPECT_FALSE(fs::exists(File(3)));
}

TEST_F(NotesTest, ThePhotoIsTheBandOfTheRoomWithNothingOfTheBoardInIt) {
    // The bottom is counted upwards from the lower edge of the frame, while bitmap rows run from
    // the top. For 270 by 480 the photo starts at row 480 - 144 - 292 = 44.
    const struct {
        glm::ivec2 size;
        int bottom, rows;
    } shapes[] = {{{270, 480}, 144, 292}, {{384, 512}, 148, 312}, {{270, 585}, 163, 327}, {{320, 480}, 139, 292}};
    for (const auto& [size, bottom, rows] : shapes) {
        SCOPED_TRACE(size.y);
        options.size = size;
        Begin();
        Taps({"ScreenShotButton", "CaptureButton"});
        const std::vector<uint8_t> png = ReadFile(File(1)).value();
        // In a PNG the colour type follows 8 bytes of signature, 8 of chunk header, 8 of width and
        // height and 1 of bit depth, hence offset 25. Type 2 is colour without alpha.
        constexpr int kColorTypeAt = 25, kRgb = 2;
        EXPECT_EQ(png[kColorTypeAt], kRgb);

        // The photo was taken with the board open. Hiding the board before the comparison shot
        // makes any trace of it in the photo a mismatch.
        InterfaceObject("PanelCanvas")->Hide();
        const Bitmap room = player->Shot(), photo = DecodePng(png).value();
        ASSERT_EQ(glm::ivec2(photo.width, photo.height), glm::ivec2(size.x, rows));
        EXPECT_TRUE(std::equal(photo.rgba.begin(), photo.rgba.end(),
                               room.rgba.begin() + (size.y - bottom - rows) * size.x * 4));
    }
}

TEST_F(NotesTest, TheBandStaysInsideTheFrame) {
    const struct {
        glm::ivec2 size;
        float bottom;
        int rows;
    } screens[] = {{{1080, 2400}, 816, 1169}, {{1200, 1920}, 620, 1299}, {{1000, 1000}, 0, 1000}};
    Launch();
    for (const auto& [size, bottom, rows] : screens) {
        // Setting the size directly tries large screens without drawing them; a blank bitmap is
        // enough to count the rows cut.
        player->GetWorld().services.screenSize = size;
        CaptureBand band;
        band.SetAspectSize();
        EXPECT_EQ(band.CutFrom({size.x, size.y, std::vector<uint8_t>(size.x * size.y * 4)}).height, rows);
        EXPECT_FLOAT_EQ(band.m_RectY, bottom);
    }
}

TEST_F(NotesTest, AFileThatCannotBeWrittenOrReadLeavesItsSlotEmpty) {
    Begin();
    // A folder in the place of the file makes the write fail.
    fs::create_directory(File(1));
    Taps({"ScreenShotButton", "CaptureButton"});
    EXPECT_EQ(Saved(), "0000");
    EXPECT_EQ(Thumbnails(), "0000");
    Taps({"ThumbnailButton2", "CaptureButton", "ThumbnailButton3", "CaptureButton"});
    EXPECT_EQ(Saved(), "0110");

    // Half a file still exists but no longer decodes, so the saved digit alone cannot vouch for
    // the photo.
    fs::resize_file(File(2), fs::file_size(File(2)) / 2);
    LogCapture log;
    Resume();
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(File(2).string() + " is damaged")));
    Taps({"ScreenShotButton"});
    EXPECT_EQ(Thumbnails(), "0010");
    Taps({"ThumbnailButton2", "CaptureButton"});
    EXPECT_EQ(Thumbnails(), "0110");
}

TEST_F(NotesTest, TheShutterObeysTheSoundSettings) {
    auto ear = Listen(options);
    options.saved["EffectVolume"] = 0.25f;
    for (int soundOn : {Const::Sound::SOUND_ON, Const::Sound::SOUND_OFF}) {
        options.saved["SoundOn"] = soundOn;
        Begin();
        // Cleared after the start, so that only the taps below are counted.
        ear->volumes.clear();
        Taps({"ScreenShotButton", "CaptureButton"});
        // The setting serves as the element count: with 1 for on and 0 for off, one sound at 0.25
        // is expected or none.
        EXPECT_EQ(ear->volumes, std::vector<float>(soundOn, 0.25f));
    }
}

TEST_F(NotesTest, ALockedSlotOffersAVideoWhoseRewardOpensIt) {
    auto ads = std::make_shared<StandInAdService>();
    ads->hasAds = true;
    options.changeServices = [ads](Services& services) { services.ads = ads; };
    Begin();
    // Set after the game has begun, so that the start cannot replace it.
    ScreenShotController::m_ThumbnailInfo.fill(CONST_LOCK);
    Taps({"ScreenShotButton", "ThumbnailButton2", "WatchAdsScreenShotBoard/CloseButton"});
    EXPECT_TRUE(player->CanTap("ScreenShotButton"));
    // From "2222" the first reward leads to "0022" and the second to "0002". Slots open from the
    // left, even though the fourth is the one tapped.
    for (const char* slots : {"0022", "0002"}) {
        Taps({"ScreenShotButton", "ThumbnailButton4", "WatchAdsScreenShotBoard/CheckButton"});
        EXPECT_EQ(Saved(), slots);
        EXPECT_TRUE(App::onPlayGame && !App::onMoveLock);
    }
}

}  // namespace
}  // namespace doors
