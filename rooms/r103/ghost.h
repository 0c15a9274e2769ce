#pragma once

#include "core/core.h"
#include "engine/motion/animator.h"
#include "rooms/r103/names.h"

namespace doors::r103 {

// One of the three big ghosts. It hides until its event is set, flies out, waits at the table, and drinks the toast.
class Ghost : public Component {
public:
    // Its place at the table while it waits, and after the toast, as content gives them.
    Pose m_WaitingSeat, m_ToastSeat;
    // How long it takes from its hiding place to its seat. A view that follows it glides as long.
    float m_SeatFlightTime = 3;

    void InitCharaObake();

    // Waiting for the toast.
    void DispKanpaiMati();
    void MoveUpDownKanpaiMati();
    void KillMoveUpDownKanpaiMatiSequence() { m_MoveUpDownKanpaiMatiSequence.Kill(); }

    // The toast.
    void ToridasuGlass();
    void SetPosKanpai();
    void DoKanpai() { m_Animator->SetTrigger("kanpai"); }
    void KanpaiOwari();

    // After it.
    void SetPosKanpaiGo();
    void DispKanpaiGo();
    void MoveUpDownKanpaiGo();
    void KillMoveUpDownKanpaiGoSequence() { m_MoveUpDownKanpaiGoSequence.Kill(); }

protected:
    struct Role {
        Event freed;
        // Its flight leads to `flightTo` and on to the height `flightEndY`, each leg `flightTime` long; then it takes
        // the view to `screenNo` and flies on to its seat.
        Vec3 flightTo;
        float flightEndY;
        int screenNo;
        // From its seat it bobs up to these heights, while it waits and after the toast.
        float waitingTopY, toastTopY;
        float bobTime;
        // Where it turns to as it rises, after the toast.
        std::optional<Vec3> lookAround;
        float flightTime = 2;
        // Where no view follows it, it goes on to its seat over the player's head, at this height.
        std::optional<float> overHeadY;
    };

    explicit Ghost(Role role) : m_Role(role) {}

    void OnCreate() override;
    // The ghost as it is until it is freed, and the end of whatever loop that starts.
    virtual void StartHiding() { Lurk("idle"); }
    virtual void StopHiding() {}

    // At the place that it has in the scene, with no glass.
    void Lurk(const std::string& state);
    void FlyOut();
    void FlyToSeat();
    // Up from `lowY` and down again, for ever. With `turns`, it turns to the first going up and the second going down.
    Tween Bob(float topY, float lowY, float seconds, std::optional<std::pair<Vec3, Vec3>> turns = {});

    Pose m_ObakePoseBK;
    Ref<Animator> m_Animator;

private:
    void Sit(const Pose& seat, const std::string& state, bool withGlass);
    void ShowGlass(bool shown);

    Role m_Role;
    NodeRef m_GlassObj, m_DrinkObj;
    Tween m_MoveUpDownKanpaiMatiSequence, m_MoveUpDownKanpaiGoSequence, m_SeatFlight;
};

}  // namespace doors::r103
