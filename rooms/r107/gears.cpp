// The hidden room's two-gear dial, the gear train behind the wall, and the bears that it turns.
#include "core/core.h"
#include "rooms/r107/names.h"
#include "units/dials.h"
#include "units/kind.h"

namespace doors {

using namespace r107;

// Each gear steps a fifth of a turn: the left one the other way round from the clock, the right one with it, as the
// plate's numbers run.
class R107ShikakeHagurumaDial2 : public DialUnit {
protected:
    float Angle(int dial, int position) const override {
        float angle = DialUnit::Angle(dial, position);
        return dial == 1 ? -angle : angle;
    }
};
DOORS_UNIT(R107ShikakeHagurumaDial2, DialUnit, kind.Buttons(2).PathList().Answer("m_Kaito").Key("Dial2").Message(),
           kind.Set(&Self::m_KaitenKakudo, EvenAngles(5, 72)).Set(&Self::Type, Axis::z));

// The hidden room: its gears stand solved once the dial is, and its handle once it is set.
class R107ShikakeKakushiBeya : public Component {
public:
    NodeRef m_HagurumaLeftObj, m_HagurumaRightObj, m_TotteObj;
    // Gear 2, which drops out of the dial once it is solved.
    NodeRef m_Haguruma2Obj;
    Vec3 m_SeikaiLeft{0, 0, 216}, m_SeikaiRight{0, 0, -216};

    void DispHaguruma2() {
        PlaySound("PlayGetItemSound");
        m_Haguruma2Obj->Show();
    }
    void DispTotteObj() {
        PlaySound("PlaySetItemSound");
        m_TotteObj->Show();
    }
    void BackUpHagurumaRotateForHint() {
        m_HagurumaLeftRotateBK = m_HagurumaLeftObj->Euler();
        m_HagurumaRightRotateBK = m_HagurumaRightObj->Euler();
    }
    void SetSeikaiHagurumaRotateForHint() {
        m_HagurumaLeftObj->SetEuler(m_SeikaiLeft);
        m_HagurumaRightObj->SetEuler(m_SeikaiRight);
    }
    void ModosuHagurumaRotateForHint() {
        m_HagurumaLeftObj->SetEuler(m_HagurumaLeftRotateBK);
        m_HagurumaRightObj->SetEuler(m_HagurumaRightRotateBK);
    }

private:
    void OnCreate() override {
        if (Once(kGearDialSolved)) SetSeikaiHagurumaRotateForHint();
        m_TotteObj->SetActive(Once(kHandleSet));
        m_Haguruma2Obj->SetActive(Between(kGearDialSolved, kGear2Taken));
    }

    Vec3 m_HagurumaLeftRotateBK{0}, m_HagurumaRightRotateBK{0};
};
DOORS_COMPONENT(R107ShikakeKakushiBeya,
                FIELDS(m_HagurumaLeftObj, m_HagurumaRightObj, m_TotteObj, m_Haguruma2Obj, m_SeikaiLeft, m_SeikaiRight),
                OPERATIONS(DispHaguruma2, DispTotteObj, BackUpHagurumaRotateForHint, SetSeikaiHagurumaRotateForHint,
                           ModosuHagurumaRotateForHint));

// Five bears that stand turned to the wall until the gear train turns them round, showing their cards.
class R107ShikakeKuma : public Component {
public:
    std::vector<NodeRef> m_KumaNuigurumiObj;
    NodeRef m_TrumpGrpObj;

    // They turn round one after the other.
    void MukeruShomen() {
        float delay = 0;
        for (NodeRef bear : m_KumaNuigurumiObj) Animate(bear).TurnTo(Vec3(0), 0.6f).Delay(delay += 0.2f);
        m_TrumpGrpObj->Show();
    }

private:
    void OnCreate() override {
        // The train's event follows the gears and the power only by a later message; a quit in between loses it.
        if (AreAllEventsSet({kPowerOn, kGear1Set, kGear2Set}) && Until(kTrainTurned)) SaveEvent(kTrainTurned);
        if (Once(kTrainTurned)) {
            for (NodeRef bear : m_KumaNuigurumiObj) bear->SetEuler(Vec3(0));
            return m_TrumpGrpObj->Show();
        }
        for (NodeRef bear : m_KumaNuigurumiObj) bear->SetEuler({0, 180, 0});
        m_TrumpGrpObj->Hide();
    }
};
DOORS_COMPONENT(R107ShikakeKuma, FIELDS(m_KumaNuigurumiObj, m_TrumpGrpObj), OPERATIONS(MukeruShomen));

// The gear train behind the wall. Gears E and D turn with the power; the rest only once gears 1 and 2 are in.
class R107ShikakeHaguruma : public Component {
public:
    NodeRef m_SetItemHaguruma1Obj, m_SetItemHaguruma2Obj;
    NodeRef m_HagurumaAObj, m_HagurumaBObj, m_HagurumaCObj, m_HagurumaDObj, m_HagurumaEObj;
    // The lamp on the train's frame, lit while the power reaches it.
    NodeRef m_PowerLampObj;

    void SetItemHaguruma1() { SetGear(m_SetItemHaguruma1Obj); }
    void SetItemHaguruma2() { SetGear(m_SetItemHaguruma2Obj); }
    void StartKaitenHaguruma() {
        m_OnKaiten = true;
        PlayOwnSound(Get<AudioSource>());
    }
    void StopKaitenHaguruma() {
        m_OnKaiten = false;
        Get<AudioSource>()->Stop();
    }
    void StartKaitenHagurumaDoryoku() {
        m_OnKaitenDoryoku = true;
        ShowPowerLamp();
        if (!AreAllEventsSet({kGear1Set, kGear2Set})) return;
        SaveEvent(kTrainTurned);
        RoomObject(kKumaPath)->Send("MukeruShomen");
        StartKaitenHaguruma();
        After(3, [this] { StopKaitenHaguruma(); });
    }

private:
    void OnCreate() override {
        m_SetItemHaguruma1Obj->SetActive(Once(kGear1Set));
        m_SetItemHaguruma2Obj->SetActive(Once(kGear2Set));
        m_OnKaiten = false;
        m_OnKaitenDoryoku = Once(kPowerOn);
        ShowPowerLamp();
    }

    void ShowPowerLamp() {
        if (m_PowerLampObj) m_PowerLampObj->SetActive(m_OnKaitenDoryoku);
    }

    // A gear clicks into its place: it comes in a little turned, turns home between its neighbours' teeth with a
    // click, and jolts there. The train only turns half a second later, when the gear stands home.
    void SetGear(NodeRef gear) {
        PlaySound("PlaySetPictureSideButtonSound");
        const Vec3 home = gear->Euler();
        gear->SetEuler(home - Vec3(0, 0, kSeatTurn));
        gear->Show();
        Sequence()
            .Append(Animate(gear).TurnBy({0, 0, kSeatTurn}, kSeatTime).Easing(Ease::OutBack))
            .Call(this, [gear] { PlaySound("PlaySwitchSound"); })
            .Append(Animate(gear).PunchScale(Vec3(0.12f), 0.25f, 2));
    }
    static constexpr float kSeatTurn = 30, kSeatTime = 0.25f;

    void FixedUpdate() override {
        auto turn = [](NodeRef gear, float degrees) { gear->SetEuler(gear->Euler() + Vec3(0, 0, degrees)); };
        if (m_OnKaitenDoryoku) {
            turn(m_HagurumaEObj, 0.75f);
            turn(m_HagurumaDObj, -0.5f);
        }
        if (!m_OnKaiten) return;
        turn(m_HagurumaAObj, 1.5f);
        turn(m_SetItemHaguruma1Obj, -1);
        turn(m_HagurumaBObj, 1.5f);
        turn(m_SetItemHaguruma2Obj, -1);
        turn(m_HagurumaCObj, 1);
    }

    bool m_OnKaiten = false, m_OnKaitenDoryoku = false;
};
DOORS_COMPONENT(R107ShikakeHaguruma,
                FIELDS(m_SetItemHaguruma1Obj, m_SetItemHaguruma2Obj, m_HagurumaAObj, m_HagurumaBObj, m_HagurumaCObj,
                       m_HagurumaDObj, m_HagurumaEObj, m_PowerLampObj),
                OPERATIONS(SetItemHaguruma1, SetItemHaguruma2, StartKaitenHaguruma, StopKaitenHaguruma,
                           StartKaitenHagurumaDoryoku));

// The two empty places of the train, which take gears 1 and 2. With the power on, the train turns at once.
class R107ShikakeHagurumaScreen : public Component {
public:
    void OnHaguruma1Button() { SetGear(kGear1, kGear1Set, "SetItemHaguruma1"); }
    void OnHaguruma2Button() { SetGear(kGear2, kGear2Set, "SetItemHaguruma2"); }

private:
    void SetGear(int itemNo, int eventNo, const char* message) {
        if (!IsItemSelected(itemNo)) return PlaySound("PlayLockKeySound");
        SaveEvent(eventNo);
        DeleteItem(itemNo);
        Train()->Send(message);
        CheckKaijo();
    }
    void CheckKaijo() {
        if (!AreAllEventsSet({kPowerOn, kGear1Set, kGear2Set})) return;
        SaveEvent(kTrainTurned);
        StartCinema();
        Run(CoKaitenHaguruma());
    }
    Routine CoKaitenHaguruma() {
        co_await Seconds(0.5f);
        Train()->Send("StartKaitenHaguruma");
        RoomObject(kKumaPath)->Send("MukeruShomen");
        co_await Seconds(3);
        EndCinema();
    }
    static NodeRef Train() { return RoomObject(kHagurumaPath); }
};
DOORS_COMPONENT(R107ShikakeHagurumaScreen, OPERATIONS(OnHaguruma1Button, OnHaguruma2Button));

}  // namespace doors
