// The box with six shape dials. Each dial has eight positions; when all six are right the box rises and its lid
// slides open. What has been set is kept while the player stays in the room.
#include <algorithm>
#include <array>
#include <utility>

#include "core/core.h"
#include "core/state/digits.h"
#include "engine/audio_source.h"
#include "rooms/r118/names.h"
#include "units/pieces/screen_puzzle.h"

namespace doors {

using namespace r118;

namespace {

// The position count has to agree with the eight angles in m_KaitenKakudo. Being below ten, it
// also lets a position be kept as a single digit.
constexpr int kDials = 6, kPositions = 8;
// The opening animation takes just y from the first and z from the second, while InitProc sets the
// whole vectors. The other components therefore have to match where box and lid already stand, or
// the two ways of opening end in different poses.
constexpr Vec3 kBoxRaised{-10.06207f, 1.659f, -3.116099f}, kLidOpen{0, 0, 0.764f};

}  // namespace

class R118ShikakeZukeiDial6 : public Component {
public:
    NodeRef m_ShikakeZukeiJigsawObj, m_FutaObj;

    void InitProc() {
        if (Until(kShapeDialsSolved)) return;
        m_ShikakeZukeiJigsawObj->SetPosition(kBoxRaised);
        m_FutaObj->SetPosition(kLidOpen);
    }
    void OpenShikakeZukeiJigsawFuta() { Run(CoOpen()); }

private:
    bool IsBusy() const override { return m_Opening; }

    // The box rises in 0.3 s, the lid starts at 0.5 s and the screen changes at 1.8 s. IsBusy
    // stays true over that whole span.
    Routine CoOpen() {
        m_Opening = true;
        Animate(m_ShikakeZukeiJigsawObj).MoveTo(Axis::y, kBoxRaised.y, 0.3f);
        co_await Seconds(0.5f);
        PlaySound("PlayKaitenPictureSound");
        Animate(m_FutaObj).MoveTo(Axis::z, kLidOpen.z, 0.3f);
        co_await Seconds(1.3f);
        m_Opening = false;
        GoToScreen(kBoxOpenScreen);
    }

    bool m_Opening = false;
};
DOORS_COMPONENT(R118ShikakeZukeiDial6, FIELDS(m_ShikakeZukeiJigsawObj, m_FutaObj),
                OPERATIONS(InitProc, OpenShikakeZukeiJigsawFuta));

// A tap changes shikakeDial6Pass at once and starts a turn. Update then plays the turn out, gives
// movement back and passes on an OK that came in meanwhile.
class R118ShikakeZukeiDial6Screen : public ScreenPuzzle {
public:
    enum class DialAngle { x = 0, y = 1, z = 2 };
    static constexpr std::string_view PASS_KEY_DIAL6 = "Dial6";

    std::vector<int> m_Ango = std::vector<int>(kDials);
    // Index of the Euler axis the dials turn about, in the order of DialAngle.
    int Type = static_cast<int>(DialAngle::z);
    std::vector<float> m_KaitenKakudo{0, -45, -90, -135, -180, -225, -270, -315};

    void MoveEnd() {
        DispLockImage(true);
        m_GrpButtonObj->Show();
    }
    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }
    void OnButton6() { ButtonProc(5); }
    // An OK while dials still turn is judged once they stop.
    void OnOKButton() {
        if (m_Solved) return;
        if (Turning()) {
            m_OKWaiting = true;
            return;
        }
        // The right positions alone are not enough: both clue events must be set too, otherwise a
        // correct entry gets the same lock sound as a wrong one.
        if (!CheckHint() || shikakeDial6Pass != m_Ango) return PlaySound("PlayLockKeySound");
        m_Solved = true;
        UnlockLockImage();
        m_GrpButtonObj->Hide();
        SaveEvent(kShapeDialsSolved);
        App::shikakePass.erase(std::string(PASS_KEY_DIAL6));
        UnDispMoveButton();
        GoToScreenAfter(*this, kBoxRaisedScreen, 1);
    }
    std::vector<int> Entry() const override { return shikakeDial6Pass; }

private:
    void OnCreate() override {
        m_AudioSource = Get<AudioSource>();
        m_GrpButtonObj = Find("GrpButtonObj");
        m_GrpButtonObj->Hide();
        for (int i = 0; i < kDials; ++i)
            m_DialObj[i] = RoomObject(
                fmt::format("{}/r118_shikake_zukei_jigsaw/r118_shikake_zukei_jigsaw_dial{}", kShapeDialsPath, i + 1));
        auto kept = App::shikakePass.find(std::string(PASS_KEY_DIAL6));
        std::optional<std::vector<int>> read;
        if (kept != App::shikakePass.end()) read = ParseDigits(kept->second, kDials, kPositions);
        if (read) {
            shikakeDial6Pass = *read;
        } else {
            // With nothing kept, or when ParseDigits gives no value, the dials go to position 0
            // and are turned to match. In the other branch the dials, which belong to the room and
            // not to this screen, are left as they stand.
            shikakeDial6Pass.assign(kDials, 0);
            for (NodeRef dial : m_DialObj) dial->SetRotation({1, 0, 0, 0});
        }
    }
    bool IsBusy() const override { return Turning(); }
    bool Turning() const {
        return std::ranges::any_of(m_OnKaiten, [](bool on) { return on; });
    }
    bool CheckHint() const { return AreAllEventsSet({kJigsawOpened, kStarClueSeen}); }
    void PlayDialSwitchSound() { PlayOwnSound(m_AudioSource); }

    // Every tap counts, however quick: each dial turns on its own, and a tap on a dial that still turns goes on from
    // where it has got to.
    void ButtonProc(int dial) {
        if (m_Solved) return;
        PlayDialSwitchSound();
        int& position = shikakeDial6Pass.at(dial);
        // Must be read before the position moves on. A resting dial starts from the table's angle,
        // so a turn from -315 that ended at -360 begins the next one from 0.
        m_StartKakudo[dial] = m_OnKaiten[dial] ? m_Angle[dial] : m_KaitenKakudo.at(position);
        position = (position + 1) % kPositions;
        // One digit a dial, first dial first: positions 1, 0, 0, 0, 0, 7 are kept as 100007. It is
        // written at the tap, before the turn has played.
        std::string kept;
        for (int each : shikakeDial6Pass) kept += static_cast<char>('0' + each);
        App::shikakePass[std::string(PASS_KEY_DIAL6)] = kept;
        m_EndKakudo[dial] = m_KaitenKakudo.at(position);
        m_Timer[dial] = 0;
        m_OnKaiten[dial] = true;
        App::onMoveLock = true;
    }
    void Update() override {
        if (!Turning()) return;
        for (int dial = 0; dial < kDials; ++dial) {
            if (!m_OnKaiten[dial]) continue;
            m_Timer[dial] += DeltaTime() * 8;
            // Brings the difference into -180 to 180, so that the dial goes the short way round.
            // From position 7 to 0 the plain difference is 315, which becomes -45, the same step
            // as between the other neighbours.
            float difference = std::fmod(m_EndKakudo[dial] - m_StartKakudo[dial], 360.f);
            if (difference < 0) difference += 360;
            if (difference > 180) difference -= 360;
            m_Angle[dial] = m_StartKakudo[dial] + difference * std::clamp(m_Timer[dial], 0.f, 1.f);
            Vec3 euler(0);
            euler[std::clamp(Type, 0, 2)] = m_Angle[dial];
            m_DialObj[dial]->SetEuler(euler);
            if (m_Timer[dial] > 1) m_OnKaiten[dial] = false;
        }
        if (Turning()) return;
        App::onMoveLock = false;
        if (std::exchange(m_OKWaiting, false)) OnOKButton();
    }

    Ref<AudioSource> m_AudioSource;
    NodeRef m_GrpButtonObj;
    std::array<NodeRef, kDials> m_DialObj;
    std::vector<int> shikakeDial6Pass = std::vector<int>(kDials);
    std::array<float, kDials> m_StartKakudo{}, m_EndKakudo{}, m_Timer{}, m_Angle{};
    std::array<bool, kDials> m_OnKaiten{};
    bool m_Solved = false, m_OKWaiting = false;
};
DOORS_COMPONENT(R118ShikakeZukeiDial6Screen, FIELDS(m_Ango, Type, m_KaitenKakudo),
                OPERATIONS(MoveEnd, OnButton1, OnButton2, OnButton3, OnButton4, OnButton5, OnButton6, OnOKButton));

}  // namespace doors
