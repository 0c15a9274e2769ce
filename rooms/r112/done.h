#pragma once

#include <functional>

#include <string>

#include "engine/scene/ref.h"

namespace doors::r112 {

// A completion handed from a screen's buttons to the room's mechanism: it is dropped if its owner, the screen, is
// gone by the time the mechanism's work ends.
template <class... Args>
class Done {
public:
    Done() = default;
    Done(Ref<Object> owner, std::function<void(Args...)> code) : m_Owner(std::move(owner)), m_Code(std::move(code)) {}

    void operator()(Args... args) const {
        if (m_Owner && m_Code) m_Code(args...);
    }

private:
    Ref<Object> m_Owner;
    std::function<void(Args...)> m_Code;
};

// A screen's part that wants an item, tapped without it, rattles if content named something below the room
// controller to rattle.
void RattleIfAny(const std::string& path);

}  // namespace doors::r112
