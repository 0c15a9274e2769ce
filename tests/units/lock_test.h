#pragma once

#include <sstream>

#include "core/core.h"
#include "engine/canvas/canvas.h"
#include "fixtures/locks/names.h"
#include "support/game_test.h"
#include "units/unit_shikake.h"

namespace doors {

// Plays the fixture room that has a lock of every kind. Kinds go by their class name less its prefix.
class LockTest : public GameTest {
protected:
    static constexpr int kOverview = 100, kOpened = 101;

    void SetUp() override {
        Launch().Enter(123);
        SaveEvent(locks::kClueSeen);
        SaveEvent(locks::kCoinTaken);
    }

    void Visit(const std::string& kind) {
        if (App::nowScreenNo != kOverview) Leave();
        player->TapAndSettle("UnitShikake" + kind);
    }
    void Leave() { player->TapAndSettle("BackButton"); }

    // "2" is the tap area "Button2", "Left" is "LeftButton" and "Up1" is "UpButton1". This one does not settle.
    void Tap(const std::string& button) {
        size_t number = std::min(button.find_first_of("0123456789"), button.size());
        player->Tap("GrpButtonObj/" + button.substr(0, number) + "Button" + button.substr(number));
    }
    // Buttons apart by spaces, each to its end. "2*3" presses button 2 three times.
    void Press(const std::string& buttons) {
        std::istringstream words(buttons);
        for (std::string word; words >> word;) {
            size_t star = word.find('*');
            for (int left = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1)); left > 0; --left) {
                Tap(word.substr(0, star));
                player->Settle();
            }
        }
    }

    static Ref<UnitShikake> Unit() { return FindTagged(tag::kUnitShikake)->Get<UnitShikake>(); }
    static std::vector<int> Entry() { return Unit()->Entry(); }
    static bool IsOpen() { return IsEventSet(Unit()->m_EventNo); }
    // The lock on show, and one of its parts, counted from 1.
    static NodeRef Model() { return RoomObject(fmt::format("Lock{}", Unit()->m_EventNo)); }
    static NodeRef Part(int number) { return RoomObject(Unit()->m_ButtonPass.at(number - 1)); }

    // A line for everything that shows below the node.
    static std::vector<std::string> Look(NodeRef top) {
        std::vector<std::string> lines;
        for (const Ref<Tinted>& shown : top->GetAllBelow<Tinted>()) {
            Node& node = shown->GetNode();
            if (!node.IsActive()) continue;
            std::string line = node.Name();
            for (Vec3 vector : {node.Position(), node.Up(), node.Right(), node.Scale()})
                for (int axis = 0; axis < 3; ++axis) line += fmt::format(" {}", std::lround(vector[axis] * 500));
            line += fmt::format(" {} {} {}", shown->color.r, shown->color.g, shown->color.b);
            if (auto text = node.TryGet<Text>()) line += " " + text->text;
            if (auto image = node.TryGet<Image>()) line += fmt::format(" {}", fmt::ptr(image->picture));
            if (auto mesh = node.TryGet<MeshRenderer>()) line += fmt::format(" {}", fmt::ptr(mesh->picture));
            lines.push_back(line);
        }
        return lines;
    }
    // The lock in the room and on the canvas.
    static std::vector<std::string> Look() {
        std::vector<std::string> lines = Look(Model());
        std::ranges::move(Look(Unit()->GetNode()), std::back_inserter(lines));
        return lines;
    }
};

}  // namespace doors
