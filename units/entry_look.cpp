#include "core/core.h"
#include "core/state/digits.h"
#include "units/unit_shikake.h"

namespace doors {

// On a lock of the room whose values its unit draws on the canvas: the plate shows what has been entered, so that
// the lock seen from afar reads as it does close up. It reads the input where the unit keeps it, and as the unit does.
class EntryLook : public Component {
public:
    std::string m_UnitClass;
    // The lock's own key, where its kind keeps each lock's input apart; otherwise the kind's.
    std::string m_PassKey;
    int m_ValueCount = 0;
    std::vector<int> m_StartValue;
    // A node for each value of each element: the first element's values first.
    std::vector<NodeRef> m_ValueObj;

private:
    void OnCreate() override {
        const ClassInfo* info = FindClass(m_UnitClass);
        std::unique_ptr<Component> made = info && info->make ? info->make() : nullptr;
        const auto* unit = dynamic_cast<const UnitShikake*>(made.get());
        if (!unit) throw ContentFault(GetNode().Path() + ": " + m_UnitClass + " is no unit");
        if (m_PassKey.empty()) m_PassKey = unit->m_PassKey;
        m_PassDigits = unit->m_PassDigits;
        if (m_ValueCount <= 0 || m_ValueObj.size() != m_StartValue.size() * m_ValueCount)
            throw ContentFault(GetNode().Path() + " has not one node for each value");
    }
    void Start() override { Show(); }
    void Update() override { Show(); }

    // Until the next frame has shown what the unit has just kept, as after a press that moves a part first.
    bool IsBusy() const override { return m_Shown != Stored(); }

    std::string Stored() const {
        auto stored = App::shikakePass.find(m_PassKey);
        return stored == App::shikakePass.end() ? std::string() : stored->second;
    }

    void Show() {
        std::string text = Stored();
        if (m_Shown == text) return;
        m_Shown = text;

        size_t count = m_StartValue.size();
        std::vector<int> values = (m_PassDigits == UnitShikake::kWholeNumber
                                       ? ParseDigits(text, count, m_ValueCount, std::max<size_t>(text.size(), 1))
                                       : ParseWidenedDigits(text, count, m_ValueCount, m_PassDigits))
                                      .value_or(m_StartValue);
        for (size_t element = 0; element < values.size(); ++element)
            for (int value = 0; value < m_ValueCount; ++value)
                m_ValueObj[element * m_ValueCount + value]->SetActive(value == values[element]);
    }

    int m_PassDigits = 1;
    // None yet, so that the first look shows the start.
    std::optional<std::string> m_Shown;
};
DOORS_COMPONENT(EntryLook, FIELDS(m_UnitClass, m_PassKey, m_ValueCount, m_StartValue, m_ValueObj));

}  // namespace doors
