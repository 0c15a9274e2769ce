/*
 * Carries out the room's scenes as operations called by name: they play a sound, move a part,
 * change the screen, or pass a message on to a puzzle or a ghost. Saved events are the state that
 * lasts. `InitRoom` first completes them, then has the puzzles and ghosts set themselves up, and
 * last poses the room's own parts. Most operations only animate and save nothing, so a part stays
 * open after a restart only if its event is saved as well. The functions at the end lend out two
 * of the controller's moving parts.
 */
#include "core/navigation/panel_wall.h"
#include "core/room/room_controller.h"
#include "rooms/r103/layout.h"
#include "rooms/r103/names.h"

namespace doors {

using namespace r103;

// The ghost party: restores the room from its events, opens what it is asked to, and directs the ghosts' scenes.
class Room103Controller : public RoomController {
public:
    // The ghosts are reached only by `Send`, with the names that their classes list under
    // OPERATIONS. A method renamed there must be renamed in the strings here too.
    NodeRef m_CharaObake1Obj, m_CharaObake2Obj, m_CharaObake3Obj, m_CharaObakeKidObj;
    NodeRef m_KagamiHibi1Obj, m_KagamiHibi2Obj, m_KagamiObj, m_KagamiWakuObj, m_PresentBoxRibbonObj;
    NodeRef m_HaikeiYozoraDoorObj, m_FlashRoomObj;
    // What moves between two poses, as the content gives them. The present's lid rises, and is then put aside.
    Hinge m_PumpkinBoxFutaKanaguObj, m_PumpkinBoxFutaObj, m_ReizokoTobiraObj, m_WallBoxFutaObj, m_BedHirakiLObj,
        m_BedHirakiRObj, m_TakarabakoFutaObj, m_WallRackHirakiObj, m_DoorObj;
    Slide m_UgokuCusionObj, m_KyodaiHikidashiObj, m_PresentBoxFutaObj;
    Pose m_PresentLidAside;

    Room103Controller() : RoomController({kCupKey, kPumpkinKey}) {}

    // The saves have to come first: the big ghosts choose their pose by `kToasted`, and the little
    // one by `kAllGhostsOut`, when their messages arrive below.
    void InitRoom() override {
        // Each of these two is saved some seconds after what earns it, and the game may have ended in between.
        if (AreAllGhostsOut()) SaveEvent(kAllGhostsOut);
        // If the game ends after the milk is given but before `MinnaDeKanpai` runs, the toast
        // counts as drunk, and the ghosts are found at their places after it.
        if (Once(kMilkGiven)) SaveEvent(kToasted);

        m_ShikakeTokeiObj->Send("InitShikakeTokei");
        m_ShikakeCatObj->Send("InitShikakeCat");
        m_ShikakePumpkinObj->Send("InitShikakePumpkin");
        m_ShikakeCupObj->Send("InitShikakeCup");
        m_ShikakeZukeiPanelObj->Send("InitShikakeZukeiPanel");
        SendToBigGhosts("InitCharaObake");
        m_CharaObakeKidObj->Send("InitCharaObakeKid");
        PoseObjects();
    }

    // The lid follows the clasp at once: a pause in which nothing moves would seem to have swallowed the tap.
    void OpenPumpkinBoxFutaKanagu() {
        // Saved before anything moves. Clasp and lid are both posed by this one event, so a room
        // restored halfway through shows the two of them open.
        SaveEvent(kPumpkinBoxOpen);
        PlaySound("PlayOpenAtachecaseSound");
        // The clasp takes 0.3 s and the wait 0.15 s, so the screen changes about 0.45 s after the
        // call.
        m_PumpkinBoxFutaKanaguObj.TurnOpen(0.3f).Then(this, [this] { CoMoveScreen(322, 0.15f); });
    }
    // Saves nothing, since the clasp has already saved the event. The view moves on only when the
    // lid is fully up.
    void OpenPumpkinBoxFuta() {
        Lift(m_PumpkinBoxFutaObj, "PlayOpenBoxSound").Then(this, [] { GoToScreen(323); });
    }
    void MoveUpUgokuCusion() { m_UgokuCusionObj.Open(0.3f); }
    // The lifted cushion is seen in the same view as the seat, so it leads back to wherever the seat was reached from.
    void HandOnBackOfCusion() { FindTagged(tag::kPanelWall)->Get<PanelWall>()->ChangeKeyBackScreenTable(210, 211); }
    // Once the memo is taken, the cushion stays aside, so that the window seat shows it as it was left.
    void ModosuUgokuCusion() {
        // A cushion still on its way up would go on moving after the pose is set, so its motion is
        // ended first.
        Animate(m_UgokuCusionObj.node).KillAll();
        m_UgokuCusionObj.SetOpen(Once(kMemoTaken));
    }
    // Opens the door without asking for `kFridgeUnlocked`. It is `CloseReizokoTobira` that asks,
    // and shuts the door again if the event is not set.
    void OpenReizokoTobira() { Swing(m_ReizokoTobiraObj, "PlayOpenReizokoSound"); }
    // Once unlocked, the fridge stands open, so that the kitchen wall shows it as it was left.
    void CloseReizokoTobira() {
        Animate(m_ReizokoTobiraObj.node).KillAll();
        m_ReizokoTobiraObj.SetOpen(Once(kFridgeUnlocked));
    }
    void OpenWallBoxFuta() { Lift(m_WallBoxFutaObj, "PlayOpenHirakidoSound2"); }
    void OpenTakarabakoFuta() { Lift(m_TakarabakoFutaObj, "PlayOpenTakarabakoSound"); }
    void OpenWallRackHiraki() { Swing(m_WallRackHirakiObj, "PlayOpenHirakidoSound2"); }
    void OpenBedHiraki() {
        Swing(m_BedHirakiLObj, "PlayOpenHirakidoSound");
        // The right half moves without `Swing`, which would play the sound a second time.
        m_BedHirakiRObj.Open(kOpenTime);
    }
    void OpenKyodaiHikidashi() {
        PlaySound("PlayOpenHikidashiSound");
        m_KyodaiHikidashiObj.Open(kOpenTime);
    }
    // The backdrop is exchanged before the door starts to move, so the gap never shows the old
    // one. No event is saved here: `PoseObjects` shuts the door and sets both backdrops back.
    void OpenDoor() {
        m_HaikeiYozoraDoorObj->Hide();
        m_FlashRoomObj->Show();
        Swing(m_DoorObj, "PlayOpenDoorSound", 1.5f).Then(this, [] {
            GoToScreen(143);
            DispGameClear();
        });
    }

    void MoveTokeiFuriko() { m_ShikakeTokeiObj->Send("MoveFuriko"); }
    void OpenTokeiHiraki() { m_ShikakeTokeiObj->Send("OpenHiraki"); }
    void DispSetItemShikakeFigiaCat() { m_ShikakeCatObj->Send("DispSetItemShikakeFigiaCat"); }
    void DispOpenShikakeCatSlide() {
        PlaySound("PlayOpenShoruiCaseSound");
        m_ShikakeCatObj->Send("OpenSlide");
    }
    void OpenRackPumpkinHiraki() {
        PlaySound("PlayOpenBoxSound");
        m_ShikakePumpkinObj->Send("OpenRackPumpkinHiraki");
    }
    void OpenShikakeZukeiPanelHiraki() { m_ShikakeZukeiPanelObj->Send("OpenHiraki"); }
    void OpenShikakeZukeiPanelSlide() { m_ShikakeZukeiPanelObj->Send("OpenSlide"); }

    void Obake1DispTaikiBasho() { SendIntoMirror("DispTaikiBasho"); }
    void Obake1DispKagamiNaka() { SendIntoMirror("DispKagamiNaka"); }
    void RattleKagami() { m_KagamiWakuObj->Send("OnRattle"); }
    // Makes the same change of cracks that `PoseObjects` shows between `kMirrorCracked` and
    // `kMirrorBroken`; the two must agree.
    void UseHammer1kaime() {
        PlaySound("PlayWaruKagami1Sound");
        m_KagamiHibi1Obj->Hide();
        m_KagamiHibi2Obj->Show();
    }
    void UseHammer2kaime() {
        StartCinema();
        PlaySound("PlayWaruKagami2Sound");
        m_KagamiHibi2Obj->Hide();
        m_KagamiObj->Hide();
        // Puts the ghost where its flight begins, so this has to come before
        // `Obake1DetekuruKagami`.
        m_CharaObake1Obj->Send("DetaKagami");
        GoToScreen(661);
    }

    void Obake1DetekuruKagami() { LetOut(m_CharaObake1Obj, "DetekuruKagami"); }
    void Obake2JunbiDetekuruBed() { m_CharaObake2Obj->Send("JunbiDetekuruBed"); }
    void Obake2DetekuruBed() { LetOut(m_CharaObake2Obj, "DetekuruBed"); }
    void Obake3DetekuruTokei() { LetOut(m_CharaObake3Obj, "DetekuruTokei"); }
    // Runs at each ghost's release, so whichever comes out last sets it off. With the mirror
    // broken and the bed open but the clock not yet set, it returns; once the clock is set too,
    // the event is saved and the little ghost takes its glass.
    void CheckAllObakeDeta() {
        if (!AreAllGhostsOut()) return;
        SaveEvent(kAllGhostsOut);
        m_CharaObakeKidObj->Send("MotuGlass");
    }

    // Pours after 0.5 s, while the first ghost takes out its glass, and changes the view 3 s
    // later. The other two ghosts have operations of their own, to be called in their turn.
    Routine SosoguMilkObakeKid() {
        co_await Seconds(0.5f);
        m_CharaObakeKidObj->Send("SosoguMilk");
        m_CharaObake1Obj->Send("ToridasuGlass");
        CoMoveScreen(732, 3);
    }
    void ToridasuGlassObake2() { m_CharaObake2Obj->Send("ToridasuGlass"); }
    void ToridasuGlassObake3() { m_CharaObake3Obj->Send("ToridasuGlass"); }
    // `SetPosKanpai` goes to the big ghosts only, as the little one stays where it is and has no
    // such operation. The glasses are raised at 3 s, and at 8 s the toast ends and the view
    // changes.
    Routine MinnaDeKanpai() {
        SaveEvent(kToasted);
        SendToBigGhosts("SetPosKanpai");
        // Must stay longer than the 2 s which the big ghosts take to reach their places, or they
        // would toast on the way.
        co_await Seconds(3);
        SendToAllGhosts("DoKanpai");
        co_await Seconds(5);
        SendToAllGhosts("KanpaiOwari");
        GoToScreen(700);
    }

    // The ribbon goes at 0.5 s, the lid rises from 0.8 s to 1.6 s, and at 2.1 s it is put aside
    // and the view changes.
    Routine OpenPresentBox() {
        co_await Seconds(0.5f);
        PlaySound("PlayOpenPresentBoxSound");
        m_PresentBoxRibbonObj->Hide();
        co_await Seconds(0.3f);
        m_PresentBoxFutaObj.Open(kOpenTime);
        // Counts in the whole rise. A lid put aside sooner would be pulled back by the motion
        // still running.
        co_await Seconds(kOpenTime + 0.5f);
        m_PresentLidAside.ApplyTo(m_PresentBoxFutaObj.node);
        GoToScreen(693);
    }

private:
    void OnCreate() override {
        RoomController::OnCreate();
        // Read while the lid still lies as the scene has it. `PoseObjects` returns it to this pose
        // as long as `kPresentOpen` is not set.
        m_PresentBoxFutaBK = Pose::Of(m_PresentBoxFutaObj.node);
        m_ShikakeTokeiObj = Find(kClockPath);
        m_ShikakeCatObj = Find(kCatPath);
        m_ShikakePumpkinObj = Find(kPumpkinPath);
        m_ShikakeCupObj = Find(kCupPath);
        m_ShikakeZukeiPanelObj = Find(kPanelPath);
    }

    // Sets each part straight to its place, without motion or sound, so it can run at any state of
    // the events.
    void PoseObjects() {
        // The present's lid has a row written out, because it rests aside once open, and not at
        // the raised end of its slide.
        PoseByEvent({
            m_PumpkinBoxFutaKanaguObj.When(Once(kPumpkinBoxOpen)),
            m_PumpkinBoxFutaObj.When(Once(kPumpkinBoxOpen)),
            m_WallBoxFutaObj.When(Once(kWallBoxOpen)),
            m_BedHirakiLObj.When(Once(kBedOpen)),
            m_BedHirakiRObj.When(Once(kBedOpen)),
            m_KyodaiHikidashiObj.When(Once(kDrawerOpen)),
            m_TakarabakoFutaObj.When(Once(kChestOpen)),
            {m_PresentBoxFutaObj.node, Once(kPresentOpen), m_PresentLidAside, m_PresentBoxFutaBK},
            m_WallRackHirakiObj.When(Once(kCupsPlaced)),
        });
        // The mirror has three stages: the first crack until either event is set, the second
        // between the two, and after `kMirrorBroken` neither crack nor glass.
        ShowByEvent({
            {m_KagamiHibi1Obj, Until(kMirrorCracked) && Until(kMirrorBroken)},
            {m_KagamiHibi2Obj, Between(kMirrorCracked, kMirrorBroken)},
            {m_KagamiObj, Until(kMirrorBroken)},
            {m_PresentBoxRibbonObj, Until(kPresentOpen)},
            {m_HaikeiYozoraDoorObj, true},
            {m_FlashRoomObj, false},
        });
        // No event keeps the buttons' colours, so they start grey at every restore.
        for (int button = 0; button < kRibbonButtons; ++button)
            RibbonButton(m_PresentBoxRibbonObj, button)->Get<Tinted>()->color = kRibbonGrey;
        // These two ask for their own events, which is why cushion and fridge are not in the table
        // above.
        ModosuUgokuCusion();
        CloseReizokoTobira();
        m_DoorObj.SetOpen(false);
    }

    // Hands back the motion, so that a caller can hang the next step on its end, as
    // `OpenPumpkinBoxFuta` does.
    static Tween Lift(const Hinge& lid, std::string_view sound) {
        PlaySound(sound);
        return lid.TurnOpen(kOpenTime);
    }
    static Tween Swing(const Hinge& door, std::string_view sound, float seconds = kOpenTime) {
        PlaySound(sound);
        return door.Open(seconds);
    }
    // The player may turn away while the thing is still opening.
    static void PutBack(const auto& part) {
        Animate(part.node).KillAll();
        part.SetOpen(false);
    }

    static bool AreAllGhostsOut() { return AreAllEventsSet({kMirrorBroken, kBedOpen, kClockSet}); }
    // Expects the ghost's own event to be saved already. Otherwise the last ghost out would not be
    // counted, and `kAllGhostsOut` would wait for the next `InitRoom`.
    void LetOut(NodeRef ghost, std::string_view flight) {
        CheckAllObakeDeta();
        ghost->Send(flight);
    }
    // Once the mirror is broken the ghost is flying or at the table, and either message would tear
    // it away to its old place.
    void SendIntoMirror(std::string_view message) {
        if (Until(kMirrorBroken)) m_CharaObake1Obj->Send(message);
    }
    void SendToBigGhosts(std::string_view message) {
        for (NodeRef ghost : {m_CharaObake1Obj, m_CharaObake2Obj, m_CharaObake3Obj}) ghost->Send(message);
    }
    void SendToAllGhosts(std::string_view message) {
        m_CharaObakeKidObj->Send(message);
        SendToBigGhosts(message);
    }
    void CoMoveScreen(int screenNo, float waitTime) { GoToScreenAfter(*this, screenNo, waitTime); }

    // Not among the FIELDS below, since `OnCreate` finds them by path. They are null before that,
    // so `InitRoom` has to come later.
    NodeRef m_ShikakeTokeiObj, m_ShikakeCatObj, m_ShikakePumpkinObj, m_ShikakeCupObj, m_ShikakeZukeiPanelObj;
    Pose m_PresentBoxFutaBK;
};

DOORS_COMPONENT(Room103Controller, BASE(RoomController),
                FIELDS(m_PumpkinBoxFutaKanaguObj, m_PumpkinBoxFutaObj, m_UgokuCusionObj, m_ReizokoTobiraObj,
                       m_WallBoxFutaObj, m_BedHirakiLObj, m_BedHirakiRObj, m_KyodaiHikidashiObj, m_TakarabakoFutaObj,
                       m_WallRackHirakiObj, m_DoorObj, m_HaikeiYozoraDoorObj, m_FlashRoomObj),
                FIELDS(m_CharaObake1Obj, m_CharaObake2Obj, m_CharaObake3Obj, m_CharaObakeKidObj, m_KagamiHibi1Obj,
                       m_KagamiHibi2Obj, m_KagamiObj, m_KagamiWakuObj, m_PresentBoxRibbonObj, m_PresentBoxFutaObj,
                       m_PresentLidAside),
                OPERATIONS(OpenPumpkinBoxFutaKanagu, OpenPumpkinBoxFuta, MoveUpUgokuCusion, HandOnBackOfCusion,
                           ModosuUgokuCusion, OpenReizokoTobira, CloseReizokoTobira, OpenWallBoxFuta, OpenBedHiraki,
                           OpenKyodaiHikidashi, OpenTakarabakoFuta, OpenWallRackHiraki, OpenDoor, OpenPresentBox),
                OPERATIONS(MoveTokeiFuriko, OpenTokeiHiraki, DispSetItemShikakeFigiaCat, DispOpenShikakeCatSlide,
                           OpenRackPumpkinHiraki, OpenShikakeZukeiPanelHiraki, OpenShikakeZukeiPanelSlide),
                OPERATIONS(Obake1DispTaikiBasho, Obake1DispKagamiNaka, RattleKagami, UseHammer1kaime, UseHammer2kaime,
                           Obake1DetekuruKagami, Obake2JunbiDetekuruBed, Obake2DetekuruBed, Obake3DetekuruTokei,
                           CheckAllObakeDeta, SosoguMilkObakeKid, ToridasuGlassObake2, ToridasuGlassObake3,
                           MinnaDeKanpai));

namespace {

// Looks the controller up at each call and keeps nothing. It needs a scene which holds this room's
// controller, for the result is dereferenced unchecked.
const Room103Controller& Room() { return *FindTagged(tag::kRoomController)->Get<Room103Controller>(); }

}  // namespace

// Refers to the controller's own member, so it is good only as long as that controller lives.
const Slide& r103::Cushion() { return Room().m_UgokuCusionObj; }

const Hinge& r103::FridgeDoor() { return Room().m_ReizokoTobiraObj; }

}  // namespace doors
