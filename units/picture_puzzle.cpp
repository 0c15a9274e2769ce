/*
 * Runs a board of tiles that swap places. A press goes from ButtonProc through Accepts, which
 * decides whether the slot means anything now, to OnPress, which lays, selects, drops, swaps or
 * moves a piece. m_Input changes at the tap itself while the pictures glide after it, so the board
 * is ahead of what is seen. m_SelectPartsNo holds the raised piece between two taps. PlaceAll puts
 * the pictures back in step with m_Input.
 */
#include "units/picture_puzzle.h"

#include <numeric>

#include "core/core.h"
#include "units/kind.h"

namespace doors {
namespace {

// Pieces count from 1, so 0 can mean both an empty slot in m_Input and no selection in
// m_SelectPartsNo.
constexpr int PARTS_NASHI = 0;
constexpr float kNeutralPosZ = 0.01714f, kSelectPosZ = -0.046f, kChangePosZ = -0.011f;
constexpr float kGlideTime = 0.3f, kStepTime = 0.1f;

Vec3 PartsPos(int slot) {
    constexpr float kColumns[] = {-0.53503f, -0.18254f, 0.16994f, 0.52242f}, kRows[] = {0.24826f, -0.02921f, -0.30669f};
    return {kColumns[slot % 4], kRows[slot / 4], kNeutralPosZ};
}

}  // namespace

DOORS_UNIT(UnitShikakePicturePuzzle3x4, UnitShikake,
           kind.Taps({"OnButton1a", "OnButton1b", "OnButton1c", "OnButton1d", "OnButton2a", "OnButton2b", "OnButton2c",
                      "OnButton2d", "OnButton3a", "OnButton3b", "OnButton3c", "OnButton3d"},
                     &Self::ButtonProc),
           kind.PathList("m_PicturePath"), FIELDS(m_StartParts, m_SetPartsNo, m_SetItemNo, m_SetItemEventNo));

void UnitShikakePicturePuzzle3x4::OnCreate() {
    UnitShikake::OnCreate();
    m_GrpButtonObj->Show();
}

void UnitShikakePicturePuzzle3x4::SetUp() {
    m_Kaito.resize(m_ButtonCount);
    std::iota(m_Kaito.begin(), m_Kaito.end(), 1);
    std::vector<int> filled = m_StartParts;
    // Filling the gap must change the list and yield 1 to 12 once each. That proves there is
    // exactly one gap, and that m_SetPartsNo is the piece it lacks.
    std::ranges::replace(filled, PARTS_NASHI, m_SetPartsNo);
    if (filled == m_StartParts || !std::ranges::is_permutation(filled, m_Kaito))
        throw ContentFault(GetNode().Path() + " must start with every piece but the item's, each once");

    // Solved is asked first, because solving also needs the item's piece and so its event is set
    // by then too.
    m_Input = IsSolved() ? m_Kaito : IsEventSet(m_SetItemEventNo) ? filled : m_StartParts;
    PlaceAll();
}

void UnitShikakePicturePuzzle3x4::PlaceAll() {
    for (int piece : m_Kaito) {
        // A piece that is not on the board gets the slot past the end, m_Input.size(), and is
        // hidden. Tweens are killed first, or one still running would move the picture off its
        // place again.
        int slot = SlotOf(piece);
        Animate(Picture(piece)).KillAll();
        Picture(piece)->SetActive(slot < m_ButtonCount);
        if (slot < m_ButtonCount) Picture(piece)->SetPosition(PartsPos(slot));
    }
}

void UnitShikakePicturePuzzle3x4::OnDestroy() {
    if (!m_Input.empty() && TryFindTagged(m_TagName)) PlaceAll();
}

std::vector<int> UnitShikakePicturePuzzle3x4::Entry() const {
    std::vector<int> entry = m_Input;
    // Reads m_Input and not entry, which grows meanwhile. The test for 0 keeps an empty slot from
    // counting as selected when nothing is.
    for (int piece : m_Input) entry.push_back(piece != PARTS_NASHI && piece == m_SelectPartsNo);
    return entry;
}

bool UnitShikakePicturePuzzle3x4::CanLay(int slot) const {
    return m_Input[slot] == PARTS_NASHI && IsItemSelected(m_SetItemNo);
}

bool UnitShikakePicturePuzzle3x4::Accepts(int slot) const {
    // The empty test comes first, so that no slot is read before SetUp has filled the board.
    if (m_Input.empty() || IsSolved()) return false;
    return m_Input[slot] != PARTS_NASHI || m_SelectPartsNo != PARTS_NASHI || CanLay(slot);
}

void UnitShikakePicturePuzzle3x4::OnPress(int slot) {
    // Laying the item wins even while another piece is raised. SelectParts relies on Accepts to
    // have turned away an empty slot when nothing is selected.
    if (CanLay(slot))
        SetParts(slot);
    else if (m_SelectPartsNo == PARTS_NASHI)
        SelectParts(slot);
    else if (m_Input[slot] == m_SelectPartsNo)
        SetNeutralParts();
    else if (m_Input[slot] != PARTS_NASHI)
        ChangeParts(slot);
    else
        MoveParts(slot);
}

void UnitShikakePicturePuzzle3x4::SetParts(int slot) {
    DeleteItem(m_SetItemNo);
    SaveEvent(m_SetItemEventNo);
    m_Input[slot] = m_SetPartsNo;
    Picture(m_SetPartsNo)->SetPosition(PartsPos(slot));
    Picture(m_SetPartsNo)->Show();
    // A piece that was raised when the item was laid goes back down in its own slot.
    if (m_SelectPartsNo != PARTS_NASHI) SetNeutralParts();
    if (CheckAngo()) Unlock();
}

void UnitShikakePicturePuzzle3x4::SelectParts(int slot) {
    m_SelectPartsNo = m_Input[slot];
    Glider(m_SelectPartsNo).MoveTo(Axis::z, kSelectPosZ, kGlideTime);
}

void UnitShikakePicturePuzzle3x4::SetNeutralParts() {
    Glider(std::exchange(m_SelectPartsNo, PARTS_NASHI)).MoveTo(Axis::z, kNeutralPosZ, kGlideTime);
}

// Needs no check of the answer: the target was empty, so the board still has a gap afterwards. The
// target position has the neutral depth, so the piece also comes down on the way.
void UnitShikakePicturePuzzle3x4::MoveParts(int slot) {
    Glider(m_SelectPartsNo).MoveTo(PartsPos(slot), kGlideTime);
    Exchange(slot);
}

void UnitShikakePicturePuzzle3x4::ChangeParts(int slot) {
    // The tapped piece first steps to a depth between the resting pieces and the selected one, so
    // the two cross on different levels. The whole swap takes 0.1 + 0.3 s.
    Animate tapped = Glider(m_Input[slot]), selected = Glider(m_SelectPartsNo);
    Sequence()
        .Append(tapped.MoveTo(Axis::z, kChangePosZ, kStepTime))
        .Append(tapped.MoveTo(PartsPos(SlotOf(m_SelectPartsNo)), kGlideTime))
        .Join(selected.MoveTo(PartsPos(slot), kGlideTime));
    // Must follow the motions above, which still look up the selected piece's old slot in m_Input.
    Exchange(slot);
    if (CheckAngo()) Unlock();
}

void UnitShikakePicturePuzzle3x4::Exchange(int slot) {
    std::swap(m_Input[slot], m_Input[SlotOf(std::exchange(m_SelectPartsNo, PARTS_NASHI))]);
}

// Taps never wait, so a piece first arrives where its last move was taking it.
Animate UnitShikakePicturePuzzle3x4::Glider(int piece) const {
    Animate animate(Picture(piece));
    animate.CompleteAll();
    return animate;
}

}  // namespace doors
