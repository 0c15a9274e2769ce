// The board of nineteen holes in the shape of a constellation. Two glass balls go into holes and come back out; once
// the sky has been seen, the two holes of the bright stars open it. There is no OK.
#include "core/core.h"
#include "rooms/r115/names.h"
#include "units/kind.h"

namespace doors {

using namespace r115;

class R115ShikakeSeizaban : public Component {
public:
    static constexpr int kBalls = 2, kHoles = 19, CONST_PARTS_NASHI = 99;
    static constexpr float CONST_SLIDE_OPEN_POS_Z = -3.581f, kOpenTime = 0.8f;
    using Holes = std::vector<int>;

    std::array<NodeRef, kBalls> m_GlassBallObj;
    std::array<Vec3, kHoles> m_GlassBallPos{};
    NodeRef m_SeizabanSlideObj;

    void InitProc() {
        LoadGlassBallPos();
        const Holes& shown = Once(kBoardSolved) ? kAnswer : m_GlassBallPosPass;
        for (int ball = 0; ball < kBalls; ++ball) {
            m_GlassBallObj[ball]->Hide();
            if (shown[ball] != CONST_PARTS_NASHI) PlaceBall(ball, shown[ball]);
        }
        Vec3 slide = m_SeizabanSlidePosBK;
        if (Once(kBoardSolved)) slide.z = CONST_SLIDE_OPEN_POS_Z;
        m_SeizabanSlideObj->SetPosition(slide);
    }

    // Takes back the ball in the hole, or puts the selected ball in. True if that opens the board.
    bool PushButton(int hole) {
        if (auto ball = std::ranges::find(m_GlassBallPosPass, hole); ball != m_GlassBallPosPass.end()) {
            int index = static_cast<int>(ball - m_GlassBallPosPass.begin());
            GetAgainItem(kGlassBall1 + index);
            m_GlassBallObj[index]->Hide();
            SetBall(index, CONST_PARTS_NASHI);
            return false;
        }
        for (int ball = 0; ball < kBalls; ++ball) {
            if (!IsItemSelected(kGlassBall1 + ball)) continue;
            SetBall(ball, hole);
            PutItem(kGlassBall1 + ball);
            PlaySound("PlaySetItemSound");
            PlaceBall(ball, hole);
            return CheckKaijo();
        }
        // An empty hole says so to a tap without a ball.
        PlaySound("PlayLockKeySound");
        return false;
    }
    const Holes& Entry() const { return m_GlassBallPosPass; }

    void OpenSeizabanSlide() {
        PlaySound("PlayOpenShojiSound");
        Animate(m_SeizabanSlideObj).MoveTo(Axis::z, CONST_SLIDE_OPEN_POS_Z, kOpenTime).Then(this, [] {
            GoToScreen(kBoardOpenScreen);
        });
    }

private:
    static inline const Holes kEmpty = Holes(kBalls, CONST_PARTS_NASHI), kAnswer{10, 11};

    void OnCreate() override { m_SeizabanSlidePosBK = m_SeizabanSlideObj->Position(); }

    // Four digits, two for each ball. A value that is short, names no hole or puts both balls in one counts as
    // absent, and the balls that it placed go back to the player.
    void LoadGlassBallPos() {
        std::optional<Holes> holes = ParseDigits(Store().GetString(kGlassBallPosKey.key), kBalls, 100, 2);
        bool sound = holes &&
                     std::ranges::all_of(*holes, [](int hole) { return hole == CONST_PARTS_NASHI || hole < kHoles; }) &&
                     ((*holes)[0] != (*holes)[1] || (*holes)[0] == CONST_PARTS_NASHI);
        if (!sound && kGlassBallPosKey.Exists()) LogDamagedValue(kGlassBallPosKey.key);
        m_GlassBallPosPass = sound ? *holes : kEmpty;
        if (Until(kBoardSolved))
            for (int ball = 0; ball < kBalls; ++ball)
                if (ItemState(kGlassBall1 + ball) == Const::ItemInfo::PUT_ITEM &&
                    m_GlassBallPosPass[ball] == CONST_PARTS_NASHI)
                    GetAgainItem(kGlassBall1 + ball);
    }

    bool CheckKaijo() const {
        Holes sorted = m_GlassBallPosPass;
        std::ranges::sort(sorted);
        return Once(kSkySeen) && sorted == kAnswer;
    }

    void SetBall(int ball, int hole) {
        m_GlassBallPosPass[ball] = hole;
        std::string text;
        for (int each : m_GlassBallPosPass) text += fmt::format("{:02}", each);
        kGlassBallPosKey.SaveString(text);
    }

    void PlaceBall(int ball, int hole) const {
        Pose{.position = m_GlassBallPos[hole], .euler = Vec3(0), .shown = true}.ApplyTo(m_GlassBallObj[ball]);
    }

    Holes m_GlassBallPosPass = kEmpty;
    Vec3 m_SeizabanSlidePosBK{0};
};
DOORS_COMPONENT(R115ShikakeSeizaban, FIELDS(m_GlassBallObj, m_GlassBallPos, m_SeizabanSlideObj),
                OPERATIONS(InitProc, OpenSeizabanSlide));

class R115ShikakeSeizabanScreen : public UnitShikake {
public:
    std::vector<int> Entry() const override { return m_ShikakeSeizaban->Entry(); }

private:
    void SetUp() override { m_ShikakeSeizaban = ShikakeObject(kSeizabanPath)->Get<R115ShikakeSeizaban>(); }
    void PlayTapSound() override {}
    void OnPress(int hole) override {
        if (!m_ShikakeSeizaban->PushButton(hole)) return;
        DeleteItem(kTelescope);
        Unlock();
    }

    Ref<R115ShikakeSeizaban> m_ShikakeSeizaban;
};
DOORS_UNIT(R115ShikakeSeizabanScreen, UnitShikake, kind.Buttons(19));

}  // namespace doors
