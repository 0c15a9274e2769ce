// The point which asks that input is held only while the player sees something move.
#include "core/core.h"
#include "engine/draw/renderer.h"
#include "tools/playtest/check/motion.h"
#include "tools/playtest/check/room_check.h"

namespace doors {
namespace {

// A player waits this long for a sign of life; past it, a dead screen reads as a hang.
constexpr int kPatientFrames = Player::kFramesPerSecond;

// Watches the frames of a walkthrough for a stretch in which taps are refused and no pixel changes.
//
// The renderer's list of what is to be drawn tells for nothing that the picture stands still, but a change to it may
// not be seen: a ghost in the next room, the shadow of something out of view. Where it changes, pictures are drawn a
// few times a second and compared. A change between two of them counts as if it came with the first change of the
// list, so that a stretch is never taken for longer than it was.
class StillnessWatch {
public:
    StillnessWatch(RoomCheck& check, Player& player) : m_Check(check), m_Player(player) {
        player.onFrame = [this] { Frame(); };
    }
    ~StillnessWatch() {
        m_Player.onFrame = nullptr;
        EndStretch();
    }

    // The walkthrough acts: what follows is the answer to it.
    void Tapped(const TapTarget& target) {
        EndStretch();
        m_LastTap = NameOf(*target.node);
    }

private:
    static constexpr int kSampleFrames = 15;
    static constexpr glm::ivec2 kSampleSize{270, 480};

    void Frame() {
        const int frame = World::Current().Frame();
        DisplayList list = SeenPicture();
        const bool listChanged = list != m_List;
        m_List = std::move(list);
        // A board that is open pauses play, and the lock with it.
        if (!App::onMoveLock || !App::onPlayGame) return EndStretch();
        if (!m_Holding) return BeginStretch(frame);

        if (listChanged) {
            if (!m_Unsampled) m_Unsampled = frame;
            m_LastChange = frame;
            m_LastChangeScreen = App::nowScreenNo;
        }
        if (m_Unsampled && frame - m_LastSample >= kSampleFrames) {
            Bitmap picture = m_Player.GetRenderer().Capture({.size = kSampleSize});
            if (!m_Sample || picture.rgba != m_Sample->rgba) {
                Confirm(*m_Unsampled);
                m_StillSince = m_LastChange;
                m_StillScreen = m_LastChangeScreen;
            }
            m_Sample = std::move(picture);
            m_LastSample = frame;
            m_Unsampled.reset();
        }
        Confirm(m_Unsampled.value_or(frame));
    }

    void BeginStretch(int frame) {
        m_Holding = true;
        m_StillScreen = App::nowScreenNo;
        m_StillSince = m_LastSample = m_LastChange = frame;
        m_Unsampled.reset();
        m_Sample.reset();
    }

    // The picture is known to have stood still until then.
    void Confirm(int frame) {
        if (frame - m_StillSince <= m_LongestStill) return;
        m_LongestStill = frame - m_StillSince;
        m_Screen = m_StillScreen;
    }

    void EndStretch() {
        const int frames = std::exchange(m_LongestStill, 0);
        m_Holding = false;
        if (frames <= kPatientFrames) return;
        m_Check.Report("", fmt::format("on screen {}, after the tap on {}, taps are refused for {:.1f} s while nothing "
                                       "moves",
                                       m_Screen, m_LastTap, static_cast<float>(frames) / Player::kFramesPerSecond));
    }

    RoomCheck& m_Check;
    Player& m_Player;
    DisplayList m_List;
    bool m_Holding = false;
    int m_StillSince = 0, m_LastSample = 0, m_LastChange = 0, m_LongestStill = 0;
    // Where the stillness began: of the longest, of the one that lasts, and of the last change.
    int m_Screen = 0, m_StillScreen = 0, m_LastChangeScreen = 0;
    // The first change of the list since the last picture was drawn.
    std::optional<int> m_Unsampled;
    std::optional<Bitmap> m_Sample;
    std::string m_LastTap = "nothing";
};

}  // namespace

void CheckHeldInput(RoomCheck& check) {
    check.Visit("", [&](Player& player, Walkthrough& walkthrough) {
        StillnessWatch watch(check, player);
        walkthrough.beforeTap = [&](const TapTarget& target) { watch.Tapped(target); };
        walkthrough.Solve();
    });
}

}  // namespace doors
