#pragma once

#include <optional>

#include "units/dials.h"
#include "units/safe_dial.h"
#include "units/text_wheels.h"

namespace doors::r110 {

// The front door's six letters. Each of two words opens it, each once its own event is set: the first onto the rope
// ladder, the second for the door itself.
class R110ShikakeDoorMoji6 : public LetterWheelUnit {
public:
    std::string m_LadderWord = "LIBERO", m_SkyWord = "CAELUM";

protected:
    bool CheckAngo() const override { return Accepted().has_value(); }
    void Unlock() override;

private:
    struct Word {
        int eventNo, screenNo;
    };
    std::optional<Word> Accepted() const;
    bool Shows(const std::string& word) const;
};

// The wooden box's five dials, which turn only when the bookmark has shown its side. Without remembered input they go
// back to their first mark, so that what is seen is what is judged.
class R110ShikakeKibakoDial : public DialUnit {
protected:
    void ShowStart(bool remembered) override;
};

// The oven's four dials. They always show the input that the player left.
class R110ShikakeOvenDial4 : public DialUnit {};

// The fox figurine, turned left and right like a safe's dial. An OK before its six dots are lit sets them pulsing one
// after another, so that it is plain what the OK waits for.
class R110ShikakeKitsuneSan : public SafeDialUnit {
protected:
    void ClearAngo() override;
};

}  // namespace doors::r110
