// The lamp whose ring of plates sweeps right or left, the dowsing pendulum that lights five letters in turn, and the
// five-shape lock that the letters answer.
#include "rooms/r109/dowsing.h"

#include "core/core.h"
#include "engine/canvas/canvas.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r109/names.h"
#include "units/kind.h"
#include "units/picture_wheels.h"
#include "units/pieces/screen_puzzle.h"

namespace doors {

using namespace r109;

namespace {

constexpr int kPlates = 12;
constexpr float kPlateWait = 0.01f, kSweepRest = 0.3f, kLampDrawerZ = 0.4f, kLampDrawerTime = 0.8f;

}  // namespace

class R109ShikakeKaitenLamp : public Component {
public:
    NodeRef m_HikidashiObj, m_ShikakePlateLightObj;

    // Button 0 sweeps to the right, from plate 12; any other to the left, from plate 1.
    void TurnLamp(int button, Callback done) { Run(CoTurnLamp(button == 0, std::move(done))); }
    void OpenShikakeLampHikidashi() {
        PlaySound("PlayKaitenPictureSound");
        Animate(m_HikidashiObj).MoveTo(Axis::z, kLampDrawerZ, kLampDrawerTime);
    }

private:
    void Start() override {
        m_HikidashiObj->SetPosition({0, 0, Once(kLampSolved) ? kLampDrawerZ : 0});
        m_Plates.clear();
        for (int k = 1; k <= kPlates; ++k)
            m_Plates.push_back(m_ShikakePlateLightObj->Find(fmt::format("r109_shikake_plate_light{}", k)));
        m_ShikakePlateLightObj->Hide();
    }
    Routine CoTurnLamp(bool right, Callback done) {
        for (NodeRef plate : m_Plates) plate->Hide();
        m_ShikakePlateLightObj->Show();
        PlayOwnSound(Get<AudioSource>());
        for (int i = 0; i < kPlates; ++i) {
            m_Plates[right ? kPlates - 1 - i : i]->Show();
            co_await Seconds(kPlateWait);
        }
        co_await Seconds(kSweepRest);
        m_ShikakePlateLightObj->Hide();
        done();
    }

    std::vector<NodeRef> m_Plates;
};
DOORS_COMPONENT(R109ShikakeKaitenLamp, FIELDS(m_HikidashiObj, m_ShikakePlateLightObj),
                OPERATIONS(OpenShikakeLampHikidashi));

// Six turns, right or left, each filling a check of the guide; OK judges them once the compact's key is used and
// the cats' eyes are all in.
class R109ShikakeKaitenLampScreen : public ScreenPuzzle {
public:
    // 1 for a turn to the right, 2 to the left.
    std::vector<int> m_Kaito = std::vector<int>(6);
    Color m_GuideColorOn = kWhite, m_GuideColorOff = kWhite;

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnOKButton() {
        if (AreAllEventsSet({kCompactKeyUsed, kAllEyesSet}) && m_InputAngoTBL == m_Kaito) {
            UnlockLockImage();
            m_GrpButtonObj->Hide();
            m_GuideObj->Hide();
            SaveEvent(kLampSolved);
            UnDispMoveButton();
            GoToScreenAfter(*this, kLampDrawerScreen, 1);
            return;
        }
        PlaySound("PlayLockKeySound");
        ClearAngo();
    }
    void MoveEnd() {
        DispLockImage(true);
        m_GrpButtonObj->Show();
    }
    std::vector<int> Entry() const override { return m_InputAngoTBL; }

private:
    void OnCreate() override {
        m_ShikakeKaitenLamp = RoomObject(kKaitenLampPath)->Get<R109ShikakeKaitenLamp>();
        m_InputAngoTBL.assign(m_Kaito.size(), 0);
        m_GrpButtonObj = Find("GrpButtonObj");
        m_GuideObj = Find("GuideObj");
        m_GrpButtonObj->Hide();
        m_CheckImage.clear();
        for (size_t k = 1; k <= m_Kaito.size(); ++k)
            m_CheckImage.push_back(m_GuideObj->Find(fmt::format("checkImage{}", k))->Get<Image>());
        ClearAngo();
    }
    void ClearAngo() {
        std::ranges::fill(m_InputAngoTBL, 0);
        for (Ref<Image> check : m_CheckImage) Check(check, false);
    }
    void Check(const Ref<Image>& check, bool on) const {
        check->color = on ? m_GuideColorOn : m_GuideColorOff;
        check->GetNode().SetScale(Vec3(on ? 1 : 0.6f));
    }
    // A turn after the last check starts the entry again.
    void SetAngo(int turn) {
        auto free = std::ranges::find(m_InputAngoTBL, 0);
        if (free == m_InputAngoTBL.end()) {
            ClearAngo();
            free = m_InputAngoTBL.begin();
        }
        *free = turn;
        Check(m_CheckImage[free - m_InputAngoTBL.begin()], true);
    }
    void ButtonProc(int button) {
        if (m_OnButton) return;
        m_OnButton = true;
        SetAngo(button + 1);
        m_ShikakeKaitenLamp->TurnLamp(button, {this, [this] { m_OnButton = false; }});
    }

    Ref<R109ShikakeKaitenLamp> m_ShikakeKaitenLamp;
    std::vector<int> m_InputAngoTBL;
    NodeRef m_GrpButtonObj, m_GuideObj;
    std::vector<Ref<Image>> m_CheckImage;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R109ShikakeKaitenLampScreen, BASE(ScreenPuzzle), FIELDS(m_Kaito, m_GuideColorOn, m_GuideColorOff),
                OPERATIONS(OnButton1, OnButton2, OnOKButton, MoveEnd));

DOORS_COMPONENT(R109ShikakeDowsing, FIELDS(m_DowsingObj, m_MojiObj, m_OffColor, m_OnColor),
                OPERATIONS(PlayAnimeDowsing, StopAnimeDowsing, SetHintDowsing1, SetHintDowsing2, SetHintDowsing3,
                           SetHintDowsing4, SetHintDowsing5, ResetDowsingForHint));

// Five shapes, each cycling through its pictures; the input is kept two digits a shape.
class R109ShikakeDowsingZukei5 : public PictureWheelUnit {};
DOORS_UNIT(R109ShikakeDowsingZukei5, PictureWheelUnit,
           kind.Buttons(5).Display("GrpZukei", "Image{0}").Answer("m_Ango").HintList().DeleteItem(),
           kind.Key("DowsingZukei5", 2).Numbered("m_ZukeiSprite{}", &Self::m_ZukeiSprite, Self::PictureSet(4)));

}  // namespace doors
