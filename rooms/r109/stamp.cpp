// The stamp machine: a memo laid in, the blue mouse jumps onto the lever, and the stamp presses a cross on it. The
// Roman-numeral dials in the shelf's drawer open once both memos are found and one has been stamped.
#include "core/core.h"
#include "engine/motion/animator.h"
#include "rooms/r109/names.h"
#include "ui/hints/pages.h"
#include "units/dials.h"
#include "units/kind.h"

namespace doors {

using namespace r109;

namespace {

constexpr float kLeverAngle = 50, kLeverDownTime = 0.3f, kLeverUpTime = 0.8f;
constexpr float kStampDownY = 9.848f, kStampUpY = 10.365f, kStampTime = 0.5f, kStampRest = 1.5f;

}  // namespace

class R109ShikakeStampMachine : public Component {
public:
    NodeRef m_LeverObj, m_HankoObj, m_Memo1Obj, m_Memo2Obj, m_HintBatsuObj;

    // A memo laid in shows clean until the stamp comes down on it.
    void DispMemo1() { ShowMemos(true, false, false); }
    void DispMemo2() { ShowMemos(false, true, false); }
    void UnDispMemo() { ShowMemos(false, false, false); }
    void OsuHanko() { m_CharaNezumiBlueObj->Send("PlayAnimeJumpUp"); }
    void DownLever() {
        Animate lever(m_LeverObj);
        Sequence()
            .Append(lever.TurnBy({kLeverAngle, 0, 0}, kLeverDownTime))
            .Call(this, [this] { DownHanko(); })
            .Append(lever.TurnBy({-kLeverAngle, 0, 0}, kLeverUpTime));
    }

private:
    void Start() override {
        m_CharaNezumiBlueObj = RoomObject(kNezumiBluePath);
        // A memo laid in counts as stamped, even if the stamping was cut off.
        bool memo1 = Between(kMemo1Laid, kMemo1Stamped), memo2 = Between(kMemo2Laid, kMemo2Stamped);
        ShowMemos(memo1, memo2, memo1 || memo2);
    }
    void ShowMemos(bool memo1, bool memo2, bool stamped) {
        m_Memo1Obj->SetActive(memo1);
        m_Memo2Obj->SetActive(memo2);
        m_HintBatsuObj->SetActive(stamped);
        ShowCrosses();
    }
    // The cross marks are those of the memo that lies in the machine, where the content gives each memo its own.
    void ShowCrosses() {
        for (auto [memo, name] : {std::pair{m_Memo1Obj, "Batsu1"}, std::pair{m_Memo2Obj, "Batsu2"}})
            if (NodeRef marks = m_HintBatsuObj->Find(name)) marks->SetActive(memo->IsActiveSelf());
    }
    void DownHanko() {
        Animate stamp(m_HankoObj);
        Sequence()
            .Append(stamp.MoveTo(Axis::y, kStampDownY, kStampTime))
            .Call(this,
                  [this] {
                      PlayOwnSound(Get<AudioSource>());
                      m_HintBatsuObj->Show();
                      ShowCrosses();
                  })
            .Pause(kStampRest)
            .Append(stamp.MoveTo(Axis::y, kStampUpY, kStampTime))
            .Call(this, [] { GoToScreen(kStampedScreen); });
    }

    NodeRef m_CharaNezumiBlueObj;
};
DOORS_COMPONENT(R109ShikakeStampMachine, FIELDS(m_LeverObj, m_HankoObj, m_Memo1Obj, m_Memo2Obj, m_HintBatsuObj),
                OPERATIONS(DispMemo1, DispMemo2, UnDispMemo, OsuHanko, DownLever));

// The blue mouse beside the machine; the top of its jump pulls the lever.
class R109CharaNezumiBlue : public Component {
public:
    void PlayAnimeJumpUp() { m_Animator->SetTrigger("jumpUp"); }
    void AnimationEventJumpTop() { RoomObject(kStampMachinePath)->Send("DownLever"); }

private:
    void Start() override {
        m_Animator = Get<Animator>();
        m_Animator->Play("idle");
    }

    Ref<Animator> m_Animator;
};
DOORS_COMPONENT(R109CharaNezumiBlue, OPERATIONS(PlayAnimeJumpUp, AnimationEventJumpTop));

// The machine's button: takes a stamped memo back, or lays the selected one in and watches it stamped.
class R109ShikakeStampScreen : public Component {
public:
    void OnStampButton() {
        if (m_OnButton) return;
        m_OnButton = true;
        if (Between(kMemo1Laid, kMemo1Stamped)) return GetMemoProc(kMemo1Stamped, kStampedMemo1);
        if (Between(kMemo2Laid, kMemo2Stamped)) return GetMemoProc(kMemo2Stamped, kStampedMemo2);
        if (IsItemSelected(kMemo1)) return PutMemoProc(kMemo1Laid, kMemo1, "DispMemo1");
        if (IsItemSelected(kMemo2)) return PutMemoProc(kMemo2Laid, kMemo2, "DispMemo2");
        m_OnButton = false;
    }

private:
    void GetMemoProc(int eventNo, int itemNo) {
        SaveEvent(eventNo);
        GetItem(itemNo);
        Machine()->Send("UnDispMemo");
        m_OnButton = false;
    }
    // The button stays busy: the screen is left for the stamping.
    void PutMemoProc(int eventNo, int itemNo, std::string_view message) {
        SaveEvent(eventNo);
        DeleteItem(itemNo);
        Machine()->Send(message);
        StartCinema();
        GoToScreenAfter(*this, kStampingScreen, 1);
    }
    static NodeRef Machine() { return RoomObject(kStampMachinePath); }

    bool m_OnButton = false;
};
DOORS_COMPONENT(R109ShikakeStampScreen, OPERATIONS(OnStampButton));

// Six Roman-numeral dials, an eighth of a turn a tap. Solving them settles both memos at once.
class R109ShikakeStampDial6 : public DialUnit {
    bool CheckHint() const override {
        return AreAllEventsSet({kMemo1Taken, kMemo2Taken}) && IsAnyEventSet({kMemo1Laid, kMemo2Laid});
    }
    void FollowUp() override {
        for (int eventNo : {kMemo1Laid, kMemo2Laid, kMemo1Stamped, kMemo2Stamped}) SaveEvent(eventNo);
        for (int itemNo : {kMemo1, kMemo2, kStampedMemo1, kStampedMemo2}) DeleteItem(itemNo);
        RoomObject(kStampMachinePath)->Send("UnDispMemo");
    }
};
DOORS_UNIT(R109ShikakeStampDial6, DialUnit,
           kind.Buttons(6).Tag("m_Tag").Paths("m_Dial{}Pass").Answer("m_Ango").Key("Dial6").OwnSound(),
           kind.Set(&Self::m_EventNo, static_cast<int>(kDialSolved)));

// The dials' answer: at rest on the first two pages, solved on the third.
class R109Answer34 : public AnswerBase {
    static constexpr std::array<float, 6> kSolved{-135, 0, 90, -45, -90, -135};

    void BackUpGameObjectState() override {
        m_DialObj = BorrowNumbered("HirakiObj/2fTana2Hikidashi_L/r109_2f_tana2_hikidashi_L/r109_dial_roma", 6);
        ResetDialKaiten();
    }
    void SetObjectState() override {
        if (m_PageNo == 1) ResetDialKaiten();
        if (m_PageNo != 2) return;
        for (size_t i = 0; i < m_DialObj.size(); ++i) m_DialObj[i]->SetEuler({kSolved.at(i), 0, 0});
    }
    void ResetDialKaiten() {
        for (NodeRef dial : m_DialObj) dial->SetEuler(Vec3(0));
    }

    std::vector<NodeRef> m_DialObj;
};
DOORS_COMPONENT(R109Answer34, BASE(AnswerBase));

}  // namespace doors
