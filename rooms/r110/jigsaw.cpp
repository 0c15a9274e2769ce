// The frame of four pieces on the wall. With the last one in, the evening comes and the dice cookie is baked.
#include "core/core.h"
#include "rooms/r110/names.h"

namespace doors::r110 {

namespace {

constexpr std::array kPieceItems{kPiece1, kPiece2, kPiece3, kPiece4};
constexpr std::array kPieceEvents{kPiece1Set, kPiece2Set, kPiece3Set, kPiece4Set};
constexpr float kSettleFrom = 1.3f, kSettleTime = 0.9f, kShine = 0.35f, kShineTime = 0.65f, kPause = 0.4f;
constexpr float kJigsawPieces = kPieceItems.size();

}  // namespace

class R110ShikakeJigsaw : public Component {
public:
    std::vector<NodeRef> m_JigsawPuzzleObj;

    // The piece settles into its place; with the last one in, the four shine in turn while the oven bakes.
    void DispJigsawPuzzle(int piece) {
        NodeRef placed = m_JigsawPuzzleObj.at(piece);
        const Vec3 fitted = placed->Scale();
        placed->SetScale(fitted * kSettleFrom);
        placed->Show();
        Animate(placed).ScaleTo(fitted, kSettleTime);
        if (!AreAllEventsSet({kPieceEvents.begin(), kPieceEvents.end()})) return;
        for (size_t k = 0; k < m_JigsawPuzzleObj.size(); ++k)
            Animate(m_JigsawPuzzleObj[k]).PunchScale(Vec3(kShine), kShineTime).Delay(kSettleTime + k * kShineTime);
        SaveEvent(kJigsawDone);
        PlaySound("PlayUnlockKeySound");
        RoomObject(kBlueMousePath)->Send("DispNezumiOnHashigo");
        Run(CoDone());
    }

private:
    void Start() override {
        for (size_t k = 0; k < kPieceEvents.size(); ++k) m_JigsawPuzzleObj.at(k)->SetActive(Once(kPieceEvents[k]));
    }
    Routine CoDone() {
        // The board has its moment first: the last piece settles and the four shine in turn, the oven's bell ringing
        // with the last, and the camera goes to the oven only once the board has done.
        StartCinema();
        co_await Seconds(kSettleTime + (kJigsawPieces - 1) * kShineTime);
        SendToRoom("PlayOvenChinSound");
        co_await Seconds(kShineTime + kPause);
        GoToScreen(kDiceCookieBakedScreen);
    }
};
DOORS_COMPONENT(R110ShikakeJigsaw, FIELDS(m_JigsawPuzzleObj), OPERATIONS(DispJigsawPuzzle));

// The frame's four places, each for its own piece, in any order. A place tapped without its piece says so.
class R110ShikakeJigsawScreen : public Component {
public:
    void OnJigsawButton(int piece) {
        if (!IsItemSelected(kPieceItems.at(piece))) {
            PlaySound("PlayLockKeySound");
            return;
        }
        SaveEvent(kPieceEvents[piece]);
        DeleteItem(kPieceItems[piece]);
        PlaySound("PlaySetItemSound");
        m_ShikakeJigsawObj->DispJigsawPuzzle(piece);
    }

private:
    void Start() override { m_ShikakeJigsawObj = RoomObject(kJigsawPath)->Get<R110ShikakeJigsaw>(); }

    Ref<R110ShikakeJigsaw> m_ShikakeJigsawObj;
};
DOORS_COMPONENT(R110ShikakeJigsawScreen,
                builder.OperationAs("OnJigsawButton1", [](Self& self) { self.OnJigsawButton(0); });
                builder.OperationAs("OnJigsawButton2", [](Self& self) { self.OnJigsawButton(1); });
                builder.OperationAs("OnJigsawButton3", [](Self& self) { self.OnJigsawButton(2); });
                builder.OperationAs("OnJigsawButton4", [](Self& self) { self.OnJigsawButton(3); }));

}  // namespace doors::r110
