// The framed photo with three empty places. When the third piece is in, the photo burns away into a picture.
#include "core/core.h"
#include "engine/audio_source.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r106/names.h"

namespace doors {

using namespace r106;

namespace {

struct Piece {
    int item, eventNo;
};
constexpr std::array<Piece, 3> kPieces{{{kJigsaw1, kJigsaw1Set}, {kJigsaw2, kJigsaw2Set}, {kJigsaw3, kJigsaw3Set}}};
constexpr float kBurnTime = 3, kBurntTo = 0.25f, kSettleFrom = 1.3f, kSettleTime = 0.9f;
// A piece tried in the wrong place stands a little out of the frame while it shakes.
constexpr Vec3 kTriedOut{0, 0, -0.01f};
constexpr float kShakeTilt = 12, kShakeStep = 0.08f, kRefusalHold = 0.3f;

}  // namespace

class R106ShikakeJigsaw : public Component {
public:
    NodeRef m_PhotoJigsawObj, m_SetItemJigsaw1Obj, m_SetItemJigsaw2Obj, m_SetItemJigsaw3Obj, m_PhotoPictureObj,
        m_PhotoPictureMoeruObj;

    // `done` hears whether all three pieces are now in.
    void SetJigsaw(int index, Ref<Object> owner, std::function<void(bool)> done) {
        const Piece& piece = kPieces.at(index);
        SaveEvent(piece.eventNo);
        DeleteItem(piece.item);
        PlaySound("PlaySetItemSound");
        // The piece settles into its place, so that the moment before the last one completes the photo is seen.
        NodeRef set = SetPieces()[index];
        const Vec3 fitted = set->Scale();
        set->SetScale(fitted * kSettleFrom);
        set->Show();
        Animate(set).ScaleTo(fitted, kSettleTime);
        if (owner) done(AreAllEventsSet({kJigsaw1Set, kJigsaw2Set, kJigsaw3Set}));
    }

    // A piece tried in another's place shows there, shakes and is taken back, so that the refusal is seen.
    void Refuse(int place, int piece) {
        NodeRef tried = SetPieces().at(piece);
        if (tried->IsActiveSelf() || std::exchange(m_Refusing, true)) return;
        const Vec3 home = tried->Position();
        tried->SetPosition(SetPieces().at(place)->Position() + kTriedOut);
        tried->Show();
        const Animate shaken(tried);
        Sequence()
            .Append(shaken.TurnTo({0, 0, kShakeTilt}, kShakeStep))
            .Append(shaken.TurnTo({0, 0, -kShakeTilt}, kShakeStep))
            .Append(shaken.TurnTo({0, 0, kShakeTilt}, kShakeStep))
            .Append(shaken.TurnTo(Vec3(0), kShakeStep));
        After(kShakeStep * 4 + kRefusalHold, [this, tried, home] {
            tried->Hide();
            tried->SetPosition(home);
            m_Refusing = false;
        });
    }
    bool IsRefusing() const { return m_Refusing; }

    void ChangeJigsawToPicture() {
        m_PhotoPictureObj->Show();
        m_PhotoJigsawObj->Hide();
        for (NodeRef piece : SetPieces()) piece->Hide();
        m_PhotoPictureMoeruObj->Show();
        Ref<MeshRenderer> burning = m_PhotoPictureMoeruObj->Get<MeshRenderer>();
        burning->progress = 1;
        PlayOwnSound(Get<AudioSource>());
        AnimateValue(burning, burning->progress, kBurntTo, kBurnTime).Easing(Ease::Linear).Then(this, [this] {
            m_PhotoPictureMoeruObj->Hide();
            GoToScreenAfter(*this, kPictureScreen, 1);
        });
    }

private:
    bool IsBusy() const override { return m_Refusing; }
    bool m_Refusing = false;
    std::array<NodeRef, 3> SetPieces() const { return {m_SetItemJigsaw1Obj, m_SetItemJigsaw2Obj, m_SetItemJigsaw3Obj}; }

    void Start() override {
        const bool complete = Once(kJigsawComplete);
        m_PhotoJigsawObj->SetActive(!complete);
        for (size_t i = 0; i < kPieces.size(); ++i) SetPieces()[i]->SetActive(!complete && Once(kPieces[i].eventNo));
        m_PhotoPictureObj->SetActive(complete);
        m_PhotoPictureMoeruObj->Hide();
    }
};
DOORS_COMPONENT(R106ShikakeJigsaw,
                FIELDS(m_PhotoJigsawObj, m_SetItemJigsaw1Obj, m_SetItemJigsaw2Obj, m_SetItemJigsaw3Obj,
                       m_PhotoPictureObj, m_PhotoPictureMoeruObj),
                OPERATIONS(ChangeJigsawToPicture));

// The three places of the frame. Each takes only its own piece.
class R106ShikakeJigsawScreen : public Component {
public:
    void OnJigsawButton1() { ButtonProc(0); }
    void OnJigsawButton2() { ButtonProc(1); }
    void OnJigsawButton3() { ButtonProc(2); }

private:
    void Start() override { shikakeJigsaw = RoomObject(kJigsawPath)->Get<R106ShikakeJigsaw>(); }

    // A place tapped without its own piece says so; one tapped with another piece shows that piece refused there.
    void ButtonProc(int index) {
        if (m_OnButton || shikakeJigsaw->IsRefusing()) return;
        if (!IsItemSelected(kPieces.at(index).item)) {
            PlaySound("PlayLockKeySound");
            auto held = std::ranges::find_if(kPieces, [](const Piece& piece) { return IsItemSelected(piece.item); });
            if (held != kPieces.end()) shikakeJigsaw->Refuse(index, static_cast<int>(held - kPieces.begin()));
            return;
        }
        m_OnButton = true;
        shikakeJigsaw->SetJigsaw(index, this, [this](bool unlock) { SetJigsawCallback(unlock); });
    }
    void SetJigsawCallback(bool unlock) {
        if (!unlock) {
            m_OnButton = false;
            return;
        }
        SaveEvent(kJigsawComplete);
        SendToUI("StartCinemaDispLockImage");
        Run(UnlockCinemaThenGo(kJigsawCompleteScreen));
    }

    Ref<R106ShikakeJigsaw> shikakeJigsaw;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R106ShikakeJigsawScreen, OPERATIONS(OnJigsawButton1, OnJigsawButton2, OnJigsawButton3));

}  // namespace doors
