// The rice cakes: one taken from the tiger and the rabbit who pound them, baked on the charcoal grill once the match
// has lit it, where three puffs swell on them in turn. And the mikan on the low table, which a tap lifts.
#include <array>

#include "core/core.h"
#include "engine/scene/guard.h"
#include "rooms/r114/names.h"
#include "ui/hints/pages.h"

namespace doors::r114 {

namespace {

constexpr int kPuffs = 3;
struct PuffStep {
    int puff;
    float scale, seconds;
};
// Each after a second's pause: puff 1 large, 2 medium, 3 small, 1 medium, 2 small, each swelling and going down.
constexpr std::array<PuffStep, 10> kPuffSteps{{{0, 22, 2},
                                               {0, 1, 1},
                                               {1, 14, 1.6f},
                                               {1, 1, 0.8f},
                                               {2, 6, 1},
                                               {2, 1, 0.5f},
                                               {0, 14, 1.6f},
                                               {0, 1, 0.8f},
                                               {1, 6, 1},
                                               {1, 1, 0.5f}}};
constexpr float kPuffPause = 1, kNextCycleWait = 2, kBakeWait = 22;

constexpr Vec3 kMikanLiftedPos{-0.009f, 3.315f, 5.006f}, kMikanLiftedRotate{0, 40.2f, -115};
constexpr Vec3 kMikanRestPos{2.1f, 1.901689f, 3.25f};
constexpr float kMikanTime = 0.3f;

}  // namespace

class R114ShikakeMochi : public Component {
public:
    NodeRef m_SetItemMochiObj, m_MochiYaketaObj;
    // The tags that number the swellings of a round, shown one at a time while its puff swells.
    std::vector<NodeRef> m_PeakNumberObj;

    void InitProc() {
        m_SetItemMochiObj->Hide();
        m_MochiYaketaObj->Hide();
        if (Once(kRiceCakeBaked))
            DispMochiYaita();
        else if (Once(kRiceCakeOnGrill))
            SetItemMochi();
        InitFukuramuMochi();
    }
    void SetItemMochi() { m_SetItemMochiObj->Show(); }
    void DispMochiYaita() {
        m_MochiYaketaObj->Show();
        for (NodeRef puff : m_MochiHukuramuObj) puff->SetScale(Vec3(1));
        ShowPeakNumber(-1);
    }
    void YakuMochi() {
        DispMochiYaita();
        m_SetItemMochiObj->Hide();
        FukuramuMochi();
        m_Baking = GoToScreenAfter(*this, kRiceCakeScreen, kBakeWait);
    }
    void FukuramuMochi() {
        InitFukuramuMochi();
        for (NodeRef puff : m_MochiHukuramuObj) puff->SetScale(Vec3(1));
        // The clue repeats for as long as it is looked at, and the game counts as at rest meanwhile.
        AmbientScope unheeded(true);
        Sequence cycle;
        for (size_t i = 0; i < kPuffSteps.size(); ++i) {
            const PuffStep& step = kPuffSteps[i];
            cycle.Pause(kPuffPause);
            if (i % 2 == 0) cycle.Call(this, [this, peak = static_cast<int>(i / 2)] { ShowPeakNumber(peak); });
            cycle.Append(Animate(m_MochiHukuramuObj[step.puff]).ScaleTo(step.scale, step.seconds));
        }
        cycle.Call(this, [this] {
            ShowPeakNumber(-1);
            if (App::nowScreenNo == kRiceCakeScreen) m_NextCycle = After(kNextCycleWait, [this] { FukuramuMochi(); });
        });
        m_FukuramuMochiSequence = cycle;
    }
    // A tap on the grill starts the round again from its first swelling, with a crackle, so that it is read from 1.
    void RestartFukuramuMochi() {
        PlaySound("PlayMameIreruSound");
        FukuramuMochi();
    }
    void StartHint() { InitFukuramuMochi(); }
    void EndHint() {
        if (App::nowScreenNo == kRiceCakeScreen) FukuramuMochi();
    }
    void FukuramuMochiForHint(int peak) {
        for (NodeRef puff : m_MochiHukuramuObj) puff->SetScale(Vec3(1));
        const PuffStep& step = kPuffSteps.at(peak * 2);
        m_MochiHukuramuObj[step.puff]->SetScale(Vec3(step.scale));
        ShowPeakNumber(peak);
    }

private:
    void OnCreate() override {
        for (int puff = 0; puff < kPuffs; ++puff)
            m_MochiHukuramuObj[puff] = m_MochiYaketaObj->Find(fmt::format("r114_mochi_hukuramu{}", puff + 1));
    }
    void InitFukuramuMochi() {
        m_FukuramuMochiSequence.Kill();
        m_NextCycle.Stop();
        ShowPeakNumber(-1);
    }
    // Only that peak's tag, or none.
    void ShowPeakNumber(int peak) {
        for (size_t i = 0; i < m_PeakNumberObj.size(); ++i) m_PeakNumberObj[i]->SetActive(static_cast<int>(i) == peak);
    }

    std::array<NodeRef, kPuffs> m_MochiHukuramuObj;
    Tween m_FukuramuMochiSequence;
    RoutineHandle m_NextCycle, m_Baking;
};

static void AddPuffPoses(ClassBuilder<R114ShikakeMochi>& builder) {
    for (int peak = 0; peak < 5; ++peak)
        builder.OperationAs(fmt::format("FukuramuMochi{}ForHint", peak + 1),
                            [peak](R114ShikakeMochi& mochi) { mochi.FukuramuMochiForHint(peak); });
}
DOORS_COMPONENT(R114ShikakeMochi, FIELDS(m_SetItemMochiObj, m_MochiYaketaObj, m_PeakNumberObj),
                OPERATIONS(InitProc, SetItemMochi, DispMochiYaita, YakuMochi, FukuramuMochi, RestartFukuramuMochi,
                           StartHint, EndHint),
                AddPuffPoses(builder));

// The tiger and the rabbit give one rice cake, and say so in a balloon until it is baked.
class R114ShikakeMochiTsukiScreen : public Component {
public:
    NodeRef m_FukidashiObj;

    void OnMochiButton() {
        if (m_OnButton) return;
        // Their one cake given, they go on pounding: a tap is answered by the mallet's thump, and both hop where they
        // stand, so that nothing of theirs seems to be offered.
        if (Once(kRiceCakeTaken)) return Hop();
        m_OnButton = true;
        SaveEvent(kRiceCakeTaken);
        GetItem(kRiceCake);
        m_FukidashiObj->Show();
        m_OnButton = false;
    }

private:
    void OnCreate() override { m_FukidashiObj->SetActive(Between(kRiceCakeTaken, kRiceCakeBaked)); }
    void Hop() {
        PlaySound("PlayTakeBookSound");
        for (const char* name : {"r114_chara_tora", "r114_chara_usagi"}) {
            NodeRef beast = RoomObject(name);
            Animate(beast).CompleteAll();
            // Five centimetres up, in the beast's own scale of metres.
            Animate(beast).PunchPosition(Vec3(0, kHop * beast->Scale().y, 0), kHopTime);
        }
    }

    static constexpr float kHop = 0.05f, kHopTime = 0.4f;

    bool m_OnButton = false;
};
DOORS_COMPONENT(R114ShikakeMochiTsukiScreen, FIELDS(m_FukidashiObj), OPERATIONS(OnMochiButton));

// The grill takes the match and the rice cake in either order, and bakes the cake once it has both. Anything else
// it refuses with a rattle.
class R114ShikakeShichirinScreen : public Component {
public:
    // The grill, below the room controller.
    std::string m_RattlePath;

    void OnUseItemButton() {
        if (m_OnButton) return;
        m_OnButton = true;
        if (Once(kRiceCakeBaked)) return GoToScreen(kRiceCakeScreen);
        if (IsItemSelected(kMatch)) {
            SaveEvent(kCharcoalLit);
            DeleteItem(kMatch);
            SendToRoom("UseMatch");
        } else if (IsItemSelected(kRiceCake)) {
            SaveEvent(kRiceCakeOnGrill);
            DeleteItem(kRiceCake);
            RoomObject(kMochiPath)->Send("SetItemMochi");
            PlaySound("PlaySetItemSound");
        } else {
            RoomObject(m_RattlePath)->Send("OnRattle");
            m_OnButton = false;
            return;
        }
        CheckMochiYaku();
    }

private:
    void CheckMochiYaku() {
        if (!AreAllEventsSet({kCharcoalLit, kRiceCakeOnGrill})) {
            m_OnButton = false;
            return;
        }
        SaveEvent(kRiceCakeBaked);
        Run(CoBake());
    }
    Routine CoBake() {
        StartCinema();
        co_await Seconds(1);
        GoToScreen(kBakingScreen);
    }

    bool m_OnButton = false;
};
DOORS_COMPONENT(R114ShikakeShichirinScreen, FIELDS(m_RattlePath), OPERATIONS(OnUseItemButton));

using onTakeMikanComplete = std::function<void()>;

class R114ShikakeMikan : public Component {
public:
    NodeRef m_MikanObj;

    void InitProc() { ModosuMikan(); }
    // Put back at once, even in the middle of a lift.
    void ModosuMikan() {
        m_Lift.Kill();
        Animate(m_MikanObj).KillAll();
        m_OnTakeMikan = false;
        m_MikanObj->SetPosition(m_MikanPosBK);
        m_MikanObj->SetEuler(Vec3(0));
    }
    void TakeMikan(onTakeMikanComplete callback) {
        m_OnTakeMikan = !m_OnTakeMikan;
        m_Lift.Kill();
        Tween move = Animate(m_MikanObj).MoveTo(m_OnTakeMikan ? kMikanLiftedPos : m_MikanPosBK, kMikanTime);
        move.Then(this, [callback = std::move(callback)] {
            if (callback) callback();
        });
        m_Lift = Sequence().Append(move).Join(
            Animate(m_MikanObj).TurnToWorld(m_OnTakeMikan ? kMikanLiftedRotate : Vec3(0), kMikanTime));
    }
    bool IsLifted() const { return m_OnTakeMikan; }

private:
    void OnCreate() override { m_MikanPosBK = m_MikanObj->Position(); }

    Vec3 m_MikanPosBK{0};
    bool m_OnTakeMikan = false;
    Tween m_Lift;
};
DOORS_COMPONENT(R114ShikakeMikan, FIELDS(m_MikanObj), OPERATIONS(InitProc, ModosuMikan));

// A tap lifts the mikan, and the next puts it down; leaving the screen puts it down at once.
class R114ShikakeMikanScreen : public Component {
public:
    void OnMikanButton() {
        if (m_OnButton) return;
        m_OnButton = true;
        SaveEvent(kMikanLifted);
        if (Until(kCluesFound)) SendToRoom("CheckGetSujiHint");
        m_R114ShikakeMikan->TakeMikan([self = Ref<R114ShikakeMikanScreen>(this)] {
            if (self) self->m_OnButton = false;
        });
    }

private:
    void OnCreate() override {
        m_R114ShikakeMikanObj = RoomObject(kMikanPath);
        m_R114ShikakeMikan = m_R114ShikakeMikanObj->Get<R114ShikakeMikan>();
    }
    void OnDestroy() override {
        if (m_R114ShikakeMikanObj) m_R114ShikakeMikanObj->SendOptional("ModosuMikan");
    }

    NodeRef m_R114ShikakeMikanObj;
    Ref<R114ShikakeMikan> m_R114ShikakeMikan;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R114ShikakeMikanScreen, OPERATIONS(OnMikanButton));

// Hint and answer 20: the kites through the scope, and the mikan at rest and lifted. The kites stand still meanwhile.
template <class Pages>
class R114MikanPages : public Pages {
protected:
    // The hint's pages 3 to 6 are the answer's 1 to 4.
    explicit R114MikanPages(int firstPage) : m_FirstPage(firstPage) {}

    void BackUpGameObjectState() override {
        Pages::BackUpGameObjectState();
        m_MikanObj = this->Borrow(fmt::format("{}/r114_hint_mikan", kMikanPath));
        m_MikanObj->SetPosition(kMikanRestPos);
        m_MikanObj->SetEuler(Vec3(0));
        RoomObject(kTakoPath)->Send("StopUpDownTako");
    }
    void SetObjectState() override {
        switch (this->m_PageNo - m_FirstPage) {
            case 0: SendTo(tag::kGameController, "UnDispScopeForHint"); break;
            case 1: SendTo(tag::kGameController, "DispScopeForHint"); break;
            case 2:
                SendTo(tag::kGameController, "UnDispScopeForHint");
                m_MikanObj->SetPosition(kMikanRestPos);
                m_MikanObj->SetEuler(Vec3(0));
                break;
            case 3:
                m_MikanObj->SetPosition(kMikanLiftedPos);
                m_MikanObj->SetEuler(kMikanLiftedRotate);
                break;
            default: break;
        }
    }
    void RestoreGameObject() override {
        Pages::RestoreGameObject();
        if (App::nowScreenNo != kBannerScopeScreen) RoomObject(kTakoPath)->Send("StartUpDownTako");
    }

    NodeRef m_MikanObj;
    int m_FirstPage;
};

class R114Hint20 : public R114MikanPages<HintBase> {
public:
    R114Hint20() : R114MikanPages(3) {}
};
DOORS_COMPONENT(R114Hint20, BASE(HintBase));

class R114Answer20 : public R114MikanPages<AnswerBase> {
public:
    R114Answer20() : R114MikanPages(1) {}
};
DOORS_COMPONENT(R114Answer20, BASE(AnswerBase));

}  // namespace doors::r114
