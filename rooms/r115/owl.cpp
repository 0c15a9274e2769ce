// The owl with four sockets, each for its own part. Parts are put in and taken back, and the sockets are saved.
#include "core/core.h"
#include "rooms/r115/names.h"
#include "units/kind.h"

namespace doors {

using namespace r115;

// Holds what is in each socket and moves the parts, the little door and the green moon to match.
// The screen class below passes taps in and asks whether the row is right; every change of a
// socket goes through SetSocket.
class R115ShikakeFukuroParts : public Component {
public:
    // The mark for an empty socket lies outside the part numbers 0 to 3 and is still one digit, so
    // a row can be stored as one digit per socket.
    static constexpr int kSockets = 4, CONST_PARTS_NASHI = 9;
    static constexpr float CONST_HIRAKI_OPEN_POS_Y = 4.914f, kHirakiStartY = 4.55f, kOpenTime = 0.8f;
    using Sockets = std::vector<int>;

    // The parts are indexed by part number, the socket objects by socket.
    std::array<NodeRef, kSockets> m_FukuroPartsObj, m_SocketObj;
    // Indexed by socket, not by part: any part may sit in any socket.
    std::array<Vec3, kSockets> m_FukuroPartsPos{};
    NodeRef m_FukuroHirakiObj, m_GetItemMoonGreenObj;

    void InitProc() {
        LoadFukuroPartsPos();
        // Once solved, the right row is shown whatever the stored one says.
        const Sockets& shown = Once(kOwlSolved) ? kAnswer : m_FukuroPartsPosPass;
        // All parts are hidden first, so one that is in no socket stays out of sight.
        for (NodeRef part : m_FukuroPartsObj) part->Hide();
        for (int socket = 0; socket < kSockets; ++socket)
            if (shown[socket] != CONST_PARTS_NASHI) PlacePart(shown[socket], socket);
        Vec3 closed = m_FukuroHirakiPosBK;
        if (Once(kOwlSolved)) closed.y = CONST_HIRAKI_OPEN_POS_Y;
        m_FukuroHirakiObj->SetPosition(closed);
        m_GetItemMoonGreenObj->SetActive(Once(kOwlSolved) && Until(kGreenMoonTaken));
    }

    // Takes back the part in the socket, or puts the selected part in.
    void PushButton(int socket) {
        // A filled socket is emptied even if another part is selected, so swapping takes two taps.
        // A socket number outside 0 to 3 makes at() throw.
        if (int part = m_FukuroPartsPosPass.at(socket); part != CONST_PARTS_NASHI) {
            GetAgainItem(kOwlPart1 + part);
            PlaySound("PlaySetItemSound");
            m_FukuroPartsObj[part]->Hide();
            SetSocket(socket, CONST_PARTS_NASHI);
        } else if (std::optional<int> part = CheckSelectItemFukuroParts()) {
            // Here part is the optional, which hides the int of the same name above. The optional
            // is tested for having a value, so part 0 counts as a part.
            SetSocket(socket, *part);
            PutItem(kOwlPart1 + *part);
            PlaySound("PlaySetItemSound");
            PlacePart(*part, socket);
        } else {
            // An empty socket says so to a tap without a part: it rattles, and the little door that the parts open
            // starts.
            PlaySound("PlayLockKeySound");
            // One tween guards all four sockets: until its 0.5 seconds are over, further taps only
            // make the sound. The door's 0.4 second punch ends within that time.
            if (!m_Refusal.IsPlaying()) {
                m_Refusal = Animate(m_SocketObj[socket]).PunchPosition({0.08f, 0, 0}, 0.5f, 6);
                Animate(m_FukuroHirakiObj).PunchScale(Vec3(0.15f), 0.4f, 4);
            }
        }
    }
    // The order alone is not enough; the book must have been opened too.
    bool PushOKButton() const { return Once(kBookOpened) && m_FukuroPartsPosPass == kAnswer; }
    const Sockets& Entry() const { return m_FukuroPartsPosPass; }

    void OpenFukuroHiraki() {
        PlaySound("PlayOpenShojiSound");
        Vec3 at = m_FukuroHirakiObj->Position();
        // The door is set to its starting height first, so the slide covers 4.914 - 4.55 = 0.364
        // whatever height it had before.
        m_FukuroHirakiObj->SetPosition({at.x, kHirakiStartY, at.z});
        m_GetItemMoonGreenObj->Show();
        Animate(m_FukuroHirakiObj).MoveTo(Axis::y, CONST_HIRAKI_OPEN_POS_Y, kOpenTime).Then(this, [] {
            GoToScreen(kOwlOpenScreen);
        });
    }
    void UnDispItemMoonGreen() { m_GetItemMoonGreenObj->Hide(); }

private:
    // The parentheses matter: they make four nines, where braces would make the two numbers 4 and
    // 9. The answer is part n in socket n.
    static inline const Sockets kEmpty = Sockets(kSockets, CONST_PARTS_NASHI), kAnswer{0, 1, 2, 3};

    // Taken before InitProc can raise the door; read later, an open door's height would pass for
    // the closed one.
    void OnCreate() override { m_FukuroHirakiPosBK = m_FukuroHirakiObj->Position(); }

    // A stored value that is short, names no part, or names one twice counts as absent, and the parts that it
    // placed go back to the player.
    void LoadFukuroPartsPos() {
        std::optional<Sockets> stored = ParseDigits(Store().GetString(kFukuroPartsPosKey.key), kSockets, 10);
        // For example, 0919 passes, with part 0 in the first socket and part 1 in the third. 0099
        // fails because part 0 occurs twice, and 0499 because there is no part 4.
        bool sound = stored && std::ranges::all_of(*stored, [&](int part) {
                         return part == CONST_PARTS_NASHI ||
                                (part >= 0 && part < kSockets && std::ranges::count(*stored, part) == 1);
                     });
        // A missing key is the normal state before any part is placed, so only a value that exists
        // is logged.
        if (!sound && kFukuroPartsPosKey.Exists()) LogDamagedValue(kFukuroPartsPosKey.key);
        m_FukuroPartsPosPass = sound ? *stored : kEmpty;
        // Skipped once the owl is solved, or parts already used up could come back to the player.
        if (Until(kOwlSolved))
            for (int part = 0; part < kSockets; ++part)
                if (ItemState(kOwlPart1 + part) == Const::ItemInfo::PUT_ITEM &&
                    std::ranges::count(m_FukuroPartsPosPass, part) == 0)
                    GetAgainItem(kOwlPart1 + part);
    }

    // Gives the part index from 0 to 3, not the item number, or nothing if no owl part is
    // selected.
    std::optional<int> CheckSelectItemFukuroParts() const {
        for (int part = 0; part < kSockets; ++part)
            if (IsItemSelected(kOwlPart1 + part)) return part;
        return {};
    }

    void SetSocket(int socket, int part) {
        // The row is saved with every change, so a half-filled owl survives leaving the room.
        m_FukuroPartsPosPass[socket] = part;
        kFukuroPartsPosKey.SaveDigits(m_FukuroPartsPosPass);
    }

    void PlacePart(int part, int socket) const {
        Pose{.position = m_FukuroPartsPos[socket], .euler = Vec3(0), .shown = true}.ApplyTo(m_FukuroPartsObj[part]);
    }

    Sockets m_FukuroPartsPosPass = kEmpty;
    Tween m_Refusal;
    Vec3 m_FukuroHirakiPosBK{0};
};
DOORS_COMPONENT(R115ShikakeFukuroParts,
                FIELDS(m_FukuroPartsObj, m_SocketObj, m_FukuroPartsPos, m_FukuroHirakiObj, m_GetItemMoonGreenObj),
                OPERATIONS(InitProc, OpenFukuroHiraki, UnDispItemMoonGreen));

// The four socket buttons and the OK. The book must have been opened.
class R115ShikakeFukuroPartsScreen : public UnitShikake {
public:
    std::vector<int> Entry() const override { return m_ShikakeFukuroParts->Entry(); }

private:
    // The methods below use this reference without a check, so SetUp has to run before them.
    void SetUp() override { m_ShikakeFukuroParts = ShikakeObject(kFukuroPartsPath)->Get<R115ShikakeFukuroParts>(); }
    // Silent because PushButton picks the sound itself, by whether the tap moved a part or was
    // refused.
    void PlayTapSound() override {}
    void OnPress(int socket) override { m_ShikakeFukuroParts->PushButton(socket); }
    bool CheckHint() const override { return Once(kBookOpened); }
    bool CheckAngo() const override { return m_ShikakeFukuroParts->PushOKButton(); }

    Ref<R115ShikakeFukuroParts> m_ShikakeFukuroParts;
};
// The button count has to match kSockets, since the button's index is used as the socket number.
DOORS_UNIT(R115ShikakeFukuroPartsScreen, UnitShikake, kind.Buttons(4));

}  // namespace doors
