// What the player is told of the saved game.
#include "core/core.h"

namespace doors {

// A damaged save that was found on opening, and, once while it lasts, progress that cannot be kept.
class SaveNotices : public Component {
public:
    Template m_CannotSaveBoardPrefab, m_RestoredBoardPrefab, m_AfreshBoardPrefab;

private:
    void Start() override {
        using Opening = SettingsStore::Opening;
        if (Store().HowOpened() == Opening::Restored) OpenBoard(m_RestoredBoardPrefab);
        if (Store().HowOpened() == Opening::Afresh) OpenBoard(m_AfreshBoardPrefab);
    }

    void Update() override {
        bool failing = Store().IsFailing();
        if (failing && !m_Told) OpenBoard(m_CannotSaveBoardPrefab);
        m_Told = failing;
    }

    bool m_Told = false;
};
DOORS_COMPONENT(SaveNotices, FIELDS(m_CannotSaveBoardPrefab, m_RestoredBoardPrefab, m_AfreshBoardPrefab));

}  // namespace doors
