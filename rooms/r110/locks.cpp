/*
 * Opens the room's locks: six letter wheels with two accepted words, two sets of dials, and a
 * figurine turned like a safe's dial. The word lock is judged here, since each word leads to its
 * own event and screen; the others state their answer and result as data for their base unit.
 * Input goes from the buttons through the base class to the check and then to Unlock, so the
 * overrides only add what differs: the choice of word, the dials' first pose and the pulse of the
 * dots.
 */
#include "rooms/r110/locks.h"

#include "core/core.h"
#include "rooms/r110/names.h"
#include "units/kind.h"

namespace doors::r110 {

// Finds which word, if either, opens the door now. CheckAngo asks only whether there is one, and
// Unlock asks again for its event and screen, so the wheels and the gating events must not change
// between the two calls.
std::optional<R110ShikakeDoorMoji6::Word> R110ShikakeDoorMoji6::Accepted() const {
    if (Shows(m_LadderWord)) {
        // The right letters are refused until kBookSet is set, so a player who guesses the word
        // early gets the same result as for a wrong one.
        if (Until(kBookSet)) return std::nullopt;
        return Word{kLadderWordSolved, kLadderWordScreen};
    }
    if (Shows(m_SkyWord) && Once(kSkyWordAllowed)) return Word{kSkyWordSolved, kSkyWordScreen};
    return std::nullopt;
}

// Wheels hold positions in m_CharTBL, not letters. With a table that began "ABC", a wheel showing
// C would hold 2, and that is what is compared with the place of the word's letter.
bool R110ShikakeDoorMoji6::Shows(const std::string& word) const {
    // Keeps the loop within m_Input, as the words are fields whose length may differ from the
    // number of wheels.
    if (word.size() != m_Input.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (m_CharTBL.find(word[i]) != static_cast<size_t>(m_Input[i])) return false;
    return true;
}

void R110ShikakeDoorMoji6::Unlock() {
    // Call this only while CheckAngo holds: the word is read without a test, and an empty optional
    // has none to read.
    std::optional<Word> word = Accepted();
    m_EventNo = word->eventNo;
    m_MoveScreenNo = word->screenNo;
    m_OnMoveScreenAfterUnlock = true;
    LetterWheelUnit::Unlock();
}

DOORS_UNIT(R110ShikakeDoorMoji6, LetterWheelUnit,
           kind.Display("GrpTextObj", "Text{0}")
               .Taps(kind.Names("OnUpButton{}", 6), &R110ShikakeDoorMoji6::DropDownText)
               .Taps(kind.Names("OnDownButton{}", 6), &R110ShikakeDoorMoji6::DropUpText)
               .Key("Moji6", 2),
           FIELDS(m_LadderWord, m_SkyWord));

// With remembered input the dials are left as they stand; turning them to zero then would make
// them disagree with that input.
void R110ShikakeKibakoDial::ShowStart(bool remembered) {
    if (remembered) return;
    for (const NodeRef& dial : m_ButtonObj) dial->SetEuler(Vec3(0));
}

// Each press turns a dial a tenth of a turn back; positions 6, 2, 3, 9 and 5 open the box.
DOORS_UNIT(R110ShikakeKibakoDial, DialUnit,
           kind.Buttons(5).Tag("m_Tag").Paths("m_Dial{}Pass").Answer("m_Ango").Key("Dial5").OwnSound(),
           kind.Set(&Self::m_Kaito, {6, 2, 3, 9, 5})
               .Set(&Self::m_KaitenKakudo, EvenAngles(10, -36))
               .Set(&Self::m_EventNo, kWoodenBoxOpen)
               .Set(&Self::m_OnHint, true)
               .Set(&Self::m_HintNo, {kBookmarkTurned})
               .Set(&Self::m_OnDeleteItem, true)
               .Set(&Self::m_DeleteItemNo, {kBookmark}));

// Eighth turns about z, clockwise; the dials open the oven at 45, 180, 270 and 135 degrees.
DOORS_UNIT(R110ShikakeOvenDial4, DialUnit,
           kind.Buttons(4).Tag("m_Tag").Paths("m_Dial{}Pass").Answer("m_Ango").HintList().DeleteItem(),
           kind.KeyField("PASS_KEY_DIAL4", "Dial4Oven")
               .Set(&Self::m_TurnsInFixedSteps, true)
               .Set(&Self::m_TagName, std::string(tag::kRoomController))
               .Set(&Self::Type, Axis::z)
               .Set(&Self::m_KaitenKakudo, EvenAngles(8, -45))
               .Set(&Self::m_Kaito, {7, 4, 2, 5})
               .Set(&Self::m_EventNo, kOvenLampsLit));

void R110ShikakeKitsuneSan::ClearAngo() {
    SafeDialUnit::ClearAngo();
    constexpr float kPulse = 0.6f, kPulseTime = 0.45f, kBetween = 0.08f;
    // One dot for each step of the combination, named from checkImage1. With six steps the delays
    // run from 0 to 0.4 seconds, so the last pulse ends at 0.85. Another step needs another dot in
    // the scene.
    for (size_t i = 0; i < m_KaitoSteps.size(); ++i) {
        NodeRef dot = GetNode().Find(fmt::format("GuideObj/checkImage{}", i + 1));
        Animate(dot).PunchScale(Vec3(kPulse), kPulseTime).Delay(static_cast<float>(i) * kBetween);
    }
}

// Quarter turns about y, marked 1 to 4 from where it faces the room. Left three, right one, left three, right three,
// left three, right one: it stops on 2, 3, 4, 3, 4 and 1.
DOORS_UNIT(R110ShikakeKitsuneSan, SafeDialUnit,
           kind.LeftRight().Tag("m_tagName").Named({"m_DialPass"}, &Self::m_ButtonPass).HintList(1).Message(),
           kind.Set(&Self::m_TagName, std::string(tag::kRoomController))
               .Set(&Self::m_ButtonPass, {std::string(kFoxPath)})
               .Set(&Self::Type, Axis::y)
               .Set(&Self::m_KaitenKakudo, EvenAngles(4, 90))
               .Set(&Self::m_Memori, {"1", "2", "3", "4"})
               .Set(&Self::m_KaitoSteps, {"L2", "R3", "L4", "R3", "L4", "R1"})
               .Set(&Self::m_EventNo, kFoxSolved)
               .Set(&Self::m_OnDeleteItem, true)
               .Set(&Self::m_DeleteItemNo, {kFanTurnedOver}));

}  // namespace doors::r110
