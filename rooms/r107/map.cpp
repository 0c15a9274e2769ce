// The treasure map: a ship sails from place 1 along the paths, drawing each one that it takes, and may go back one
// place at a time. It must call at all eleven places in their order.
#include "core/core.h"
#include "units/kind.h"
#include "units/unit_shikake.h"

namespace doors {

class R107ShikakeTakaraMap : public UnitShikake {
public:
    // Below the room controller: one arrow for each path, in the order of kPaths, and the ship, which sails to the
    // place that it stands for, beside the same parent.
    std::vector<std::string> m_ArrowPass;
    std::string m_ShipPass;

    std::vector<int> Entry() const override { return m_InputAngoTBL; }
    void MoveEnd() override {
        UnitShikake::MoveEnd();
        InitStart();
    }

private:
    static constexpr int kPlaces = 11;
    // The refused ship's shake, in the map's space, and how long it lasts before the route is wiped.
    static constexpr float kRefusalShake = 0.015f, kRefusalTime = 0.6f;
    // The paths, each with its arrow's number: the places that each is drawn between.
    static constexpr std::array<std::array<int, 2>, 15> kPaths{{{1, 10},
                                                                {1, 2},
                                                                {2, 3},
                                                                {3, 4},
                                                                {5, 6},
                                                                {6, 9},
                                                                {7, 8},
                                                                {9, 10},
                                                                {8, 11},
                                                                {2, 9},
                                                                {3, 6},
                                                                {4, 5},
                                                                {6, 7},
                                                                {8, 9},
                                                                {10, 11}}};

    static int PathBetween(int a, int b) {
        for (size_t i = 0; i < kPaths.size(); ++i)
            if ((kPaths[i][0] == a && kPaths[i][1] == b) || (kPaths[i][0] == b && kPaths[i][1] == a))
                return static_cast<int>(i);
        return -1;
    }

    void SetUp() override {
        for (const std::string& path : m_ArrowPass) m_ArrowObj.push_back(RoomObject(path));
        if (!m_ShipPass.empty()) m_ShipObj = RoomObject(m_ShipPass);
        InitStart();
    }

    void InitStart() {
        m_InputAngoTBL.assign(kPlaces, 0);
        m_InputAngoTBLIndex = 0;
        m_ShipPosNo = 1;
        for (NodeRef arrow : m_ArrowObj) arrow->Hide();
        SailTo(1);
    }

    bool InRoute(int place) const {
        return std::ranges::find(m_InputAngoTBL.begin(), m_InputAngoTBL.begin() + m_InputAngoTBLIndex + 1, place) !=
               m_InputAngoTBL.begin() + m_InputAngoTBLIndex + 1;
    }
    bool IsStepBack(int place) const {
        return m_InputAngoTBLIndex > 0 && m_InputAngoTBL[m_InputAngoTBLIndex - 1] == place;
    }

    // The press says for itself whether the ship can sail there.
    void PlayTapSound() override {}
    bool CanSail(int place) const {
        if (PathBetween(m_ShipPosNo, place) < 0) return false;
        return IsStepBack(place) || !InRoute(place);
    }

    void OnPress(int button) override {
        int place = button + 1, from = m_ShipPosNo;
        // A place that the ship cannot sail to from where it is answers with a knock.
        if (!CanSail(place)) return PlaySound("PlayLockKeySound");
        UnitShikake::PlayTapSound();
        m_ShipPosNo = place;
        SailTo(place);
        if (IsStepBack(place)) {
            m_InputAngoTBL[m_InputAngoTBLIndex] = 0;
            --m_InputAngoTBLIndex;
            ShowArrow(from, place, false);
            return;
        }
        if (m_InputAngoTBLIndex == 0) m_InputAngoTBL[0] = 1;
        int previous = m_InputAngoTBL[m_InputAngoTBLIndex];
        m_InputAngoTBL[++m_InputAngoTBLIndex] = place;
        ShowArrow(previous, place, true);
    }

    void OnPressEnd(int /*button*/) override {
        if (CheckAngo()) return Unlock();
        if (m_InputAngoTBLIndex == kPlaces - 1) RefuseRoute();
    }

    // A route through every place in another order would otherwise just stand there: the ship knocks, shakes, and
    // goes home to place 1 with the arrows wiped, so that the refusal shows and the next try starts clean.
    void RefuseRoute() {
        PlaySound("PlayLockKeySound");
        if (m_ShipObj) Animate(m_ShipObj).PunchPosition({kRefusalShake, 0, 0}, kRefusalTime, 6, 1);
        After(kRefusalTime, [this] { InitStart(); });
    }

    bool CheckAngo() const override {
        for (int i = 0; i < kPlaces; ++i)
            if (m_InputAngoTBL[i] != i + 1) return false;
        return true;
    }

    void SailTo(int place) {
        if (m_ShipObj && place <= static_cast<int>(m_ButtonObj.size()))
            m_ShipObj->SetPosition(m_ButtonObj[place - 1]->Position());
    }

    void ShowArrow(int a, int b, bool shown) {
        int path = PathBetween(a, b);
        if (path >= 0 && path < static_cast<int>(m_ArrowObj.size())) m_ArrowObj[path]->SetActive(shown);
    }

    std::vector<NodeRef> m_ArrowObj;
    NodeRef m_ShipObj;
    std::vector<int> m_InputAngoTBL = std::vector<int>(kPlaces);
    int m_InputAngoTBLIndex = 0, m_ShipPosNo = 1;
};
DOORS_UNIT(R107ShikakeTakaraMap, UnitShikake, kind.Buttons(11, 0).PathList().Message(),
           FIELDS(m_ArrowPass, m_ShipPass));

}  // namespace doors
