/*
 * Puts the room into the state that its saved events call for, and moves the cookie box lid, the
 * heart mat and the escape page itself. InitRoom sends each mechanism its own init message, then
 * sets the lid, the buttons, the page and the mat's clue directly. The lid and the mat save their
 * events before they move, so a movement cut short still counts the next time InitRoom runs.
 */
#include "rooms/r111/controller.h"

#include "engine/draw/mesh_renderer.h"
#include "rooms/r111/names.h"

namespace doors::r111 {

DOORS_COMPONENT(Room111Controller, BASE(RoomController),
                FIELDS(m_ShikakeBottleObj, m_ShikakeTeaCupObj, m_ShikakeKinokoObj, m_ShikakeNekoObj, m_ShikakeUsagiObj,
                       m_ShikakeTrumpObj, m_CookieBoxFutaObj, m_CookieButtonGrpObj, m_CookieButtonObj, m_HeartMatObj,
                       m_EscapePageObj, m_HaikeiObj),
                FIELDS(m_CatVoiceSound, m_MekuruCurpetSound, m_QueenDronSound, m_FukitobuTrumpSound,
                       m_MousePatterSound),
                OPERATIONS(DispCookieButtonGrp, DispCookieButton, SetHaikei, SetHaikeiScreen540, SetHaikeiScreen717,
                           SetHaikeiScreen535, OpenCookieBoxFuta, MekuruHeartMat, ModosuHeartMat, MekuruHeartMatForHint,
                           OrosuHeartMatForHint, ModosuStatusHeartMatForHint),
                OPERATIONS(PlayMekuruCurpetSound, PlayCatVoiceSound, PlayQueenDronSound, PlayFukitobuTrumpSound,
                           PlayMousePatterSound, EscapeRoomProc));

namespace {

// InitRoom puts an opened lid here at once, and the moves in OpenCookieBoxFuta end at the same
// point, so a room entered again matches the end of the animation.
constexpr Vec3 kLidAside{8.507f, 1.852f, 4.442f};
constexpr float kLidRaised = 2.144f;
constexpr float kMatTime = 0.5f;
constexpr Vec3 kPageDoorOpen{0, -110, 0};

}  // namespace

void Room111Controller::OnCreate() {
    RoomController::OnCreate();
    m_AudioSource = Get<AudioSource>();
}

void Room111Controller::InitRoom() {
    RoomObject(kMousePath)->Send("InitCharaNezumi");
    m_ShikakeBottleObj->Send("InitShikakeBottle");
    m_ShikakeTeaCupObj->Send("InitShikakeTeaCup");
    m_ShikakeKinokoObj->Send("InitShikakeKinoko");
    m_ShikakeNekoObj->Send("InitShikakeNeko");
    m_ShikakeUsagiObj->Send("InitShikakeUsagi");
    m_ShikakeTrumpObj->Send("InitShikakeTrump");
    if (Once(kCookieBoxOpen)) m_CookieBoxFutaObj->SetPosition(kLidAside);
    DispCookieButtonGrp();
    m_EscapePageObj->Hide();
    // False says only that the mat lies flat: if it was turned up before, the saved event still
    // shows the drawing.
    ShowMatClue(false);
    SetHaikei();
}

void Room111Controller::DispCookieButtonGrp() {
    m_CookieButtonGrpObj->Show();
    m_CookieButtonObj->Hide();
}

void Room111Controller::DispCookieButton() {
    m_CookieButtonGrpObj->Hide();
    m_CookieButtonObj->Show();
}

void Room111Controller::OpenCookieBoxFuta() {
    SaveEvent(kCookieBoxOpen);
    doors::PlaySound("PlayOpenBoxSound");
    Vec3 at = m_CookieBoxFutaObj->Position();
    // The lid rises to 2.144 from wherever it stands, crosses at that height and comes down to
    // 1.852. The screen changes only after the last move.
    Sequence()
        .Append(Animate(m_CookieBoxFutaObj).MoveTo({at.x, kLidRaised, at.z}, 0.2f))
        .Append(Animate(m_CookieBoxFutaObj).MoveTo({kLidAside.x, kLidRaised, kLidAside.z}, 0.5f))
        .Append(Animate(m_CookieBoxFutaObj).MoveTo(Axis::y, kLidAside.y, 0.2f))
        .Call(this, [] { GoToScreen(kCookieBoxOpenScreen); });
}

float Room111Controller::MatWeight() const { return m_HeartMatObj->Get<MeshRenderer>()->GetBlendShapeWeight(0); }

void Room111Controller::SetMatWeight(float weight) {
    m_HeartMatObj->Get<MeshRenderer>()->SetBlendShapeWeight(0, weight);
    // Any weight above 0 counts as up, so at 1 out of 100 the drawing has already replaced the
    // corner of paper.
    ShowMatClue(weight > 0);
}

// The drawing of the bottles lies wholly under the mat: it shows once the mat has been turned up, or while a hint
// turns it up, so that it is never read before the bottles can take its order. Until then only a corner of paper
// peeks out from under the flap; the drawing itself takes its place.
void Room111Controller::ShowMatClue(bool matUp) {
    bool shown = matUp || Once(kHeartMatTurnedUp);
    RoomObject(kMatCluePath)->SetActive(shown);
    RoomObject(kMatCluePeekPath)->SetActive(!shown);
}

void Room111Controller::MekuruHeartMat() {
    SaveEvent(kHeartMatTurnedUp);
    m_OnMekuruMat = true;
    ShowMatClue(true);
    PlaySound(m_MekuruCurpetSound);
    m_MatSequence = Sequence().Append(Animate(m_HeartMatObj).BlendShapeTo(0, 100, kMatTime));
}

void Room111Controller::ModosuHeartMat() {
    // The tween must stop first, or it would go on writing the weight after the reset to 0. Once
    // MekuruHeartMat has run, the drawing stays visible even with the mat flat.
    m_MatSequence.Kill();
    m_OnMekuruMat = false;
    SetMatWeight(0);
}

Routine Room111Controller::CoEscapeRoom() {
    m_EscapePageObj->Show();
    co_await Seconds(1);
    doors::PlaySound("PlayOpenDoorSound");
    // The cleared screen and the clear display both wait until the door has finished its turn of
    // 1.5 seconds.
    Animate(m_EscapePageObj->Find("r111_escape_page_door")).TurnToWorld(kPageDoorOpen, 1.5f).Then(this, [] {
        GoToScreen(kClearedScreen);
        DispGameClear();
    });
}

}  // namespace doors::r111
