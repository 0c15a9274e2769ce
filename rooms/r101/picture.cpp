// The picture with three faces, its two lamps and its two buttons.
#include "rooms/r101/controller.h"

namespace doors::r101 {
namespace {

// Off, a lamp is plain cream; on, it takes the colour of the button under it, to show which face is turned out.
const Color CONST_LAMP_OFF_COLOR = Color::Bytes(246, 238, 218);
const Color CONST_LAMP_LEFT_ON_COLOR = Color::Bytes(255, 93, 255),
            CONST_LAMP_RIGHT_ON_COLOR = Color::Bytes(79, 151, 250);

constexpr float kTurnTime = 0.8f, kPauseAtFront = 0.2f;

}  // namespace

// The face is used as an index, so the array must keep the order of PictureStatus: front, left
// (birds), right (arrows).
Vec3 Room101Controller::AngleOf(PictureStatus face) const {
    return std::array{kFront, m_BirdFaceTurn, m_ArrowFaceTurn}[face];
}

// At most one lamp is lit; with the picture facing front both are off.
void Room101Controller::LightLamps(PictureStatus face) {
    m_LampL_Renderer->color = face == CONST_PICTURE_LEFT ? CONST_LAMP_LEFT_ON_COLOR : CONST_LAMP_OFF_COLOR;
    m_LampR_Renderer->color = face == CONST_PICTURE_RIGHT ? CONST_LAMP_RIGHT_ON_COLOR : CONST_LAMP_OFF_COLOR;
}

// Sets the face at once, without a turn, and leaves m_PictureStatus as it was.
void Room101Controller::ShowPicture(PictureStatus face) {
    m_PictureObj->SetEuler(AngleOf(face));
    LightLamps(face);
}

void Room101Controller::PushPictureLeftButton() { TurnPicture(CONST_PICTURE_LEFT, kBirdsShown); }

void Room101Controller::PushPictureRightButton() { TurnPicture(CONST_PICTURE_RIGHT, kArrowsShown); }

void Room101Controller::TurnPicture(PictureStatus face, Event event) {
    // Leaves before StartCinema, since no turn would follow to end it.
    if (m_PictureStatus == face) return;
    StartCinema();
    LightLamps(face);
    SaveEvent(event);

    // The sound hangs on the start of each turn, so a change that passes the front plays it twice.
    auto turnTo = [this](Vec3 angles) {
        return Animate(m_PictureObj).TurnTo(angles, kTurnTime).OnStart(this, [this] { PlayKaitenPictureSound(); });
    };
    Sequence turn;
    // From one side to the other the picture stops at the front: 0.8 + 0.2 + 0.8 = 1.8 s, against
    // 0.8 s from the front. m_PictureStatus still holds the old face here, because EndTurnPicture
    // changes it only at the end.
    if (m_PictureStatus != CONST_PICTURE_NUTRAL) turn.Append(turnTo(kFront)).Pause(kPauseAtFront);
    turn.Append(turnTo(AngleOf(face))).Then(this, [this, face] { EndTurnPicture(face); });
}

void Room101Controller::EndTurnPicture(PictureStatus face) {
    m_PictureStatus = face;
    EndCinema();
}

void Room101Controller::DispSetItemButton() {
    PlaySound("PlaySetPictureSideButtonSound");
    m_SetItemButtonObj->Show();
}

class Screen501 : public Component {
public:
    void OnLeftButton() { Push(m_LeftButtonObj, "PushPictureLeftButton"); }
    void OnRightButton() {
        // The right button is an item the player has to fit; until then a tap leads to its empty
        // socket.
        if (Until(kButtonSet)) return GoToScreen(kButtonSocketScreen);
        Push(m_RightButtonObj, "PushPictureRightButton");
    }

private:
    static constexpr float kPushedDepth = -3.459f, kPushTime = 0.15f;

    void OnCreate() override {
        m_LeftButtonObj = RoomObject("r101_wall_buttonL");
        m_RightButtonObj = RoomObject("set_item_button");
    }

    // The message is a view kept until the sequence sends it, so pass a string literal or
    // something that lives as long.
    void Push(NodeRef button, std::string_view message) {
        // Further taps are ignored until the button is back out, 0.3 s later.
        if (std::exchange(m_OnButton, true)) return;
        PlaySound("PlayPushPictureSideButtonSound");
        // A press from the last visit may still be on its way out.
        Animate(button).CompleteAll();
        // The way back reads the button's z while the sequence is being built, before anything
        // moves, so it is the resting depth. The message goes out at the deepest point, after 0.15
        // s.
        Sequence()
            .Append(Animate(button).MoveTo(Axis::z, kPushedDepth, kPushTime))
            .Call(this, [message] { SendToRoom(message); })
            .Append(Animate(button).MoveTo(Axis::z, button->Position().z, kPushTime))
            .Then(this, [this] { m_OnButton = false; });
    }

    NodeRef m_LeftButtonObj, m_RightButtonObj;
    bool m_OnButton = false;
};
DOORS_COMPONENT(Screen501, OPERATIONS(OnLeftButton, OnRightButton));

}  // namespace doors::r101
