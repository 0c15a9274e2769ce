#pragma once

#include "core/state/tags.h"
#include "engine/scene/world.h"

// Finding things by path. What is missing is a content fault.
namespace doors {

// Below the room controller.
inline NodeRef RoomObject(std::string_view path, Place place = Place::current()) {
    return FindTagged(tag::kRoomController, place)->Find(path, place);
}
// Below the room controller's "ShikakeObj", which holds the puzzle objects.
inline NodeRef ShikakeObject(std::string_view path, Place place = Place::current()) {
    return RoomObject("ShikakeObj", place)->Find(path, place);
}
// Below the interface root.
inline NodeRef InterfaceObject(std::string_view path, Place place = Place::current()) {
    return FindTagged(tag::kCanvasUI, place)->Find(path, place);
}

inline void SendToRoom(std::string_view message, const std::any& argument = {}, Place place = Place::current()) {
    SendTo(tag::kRoomController, message, argument, place);
}
inline void SendToShikake(std::string_view path, std::string_view message, Place place = Place::current()) {
    ShikakeObject(path, place)->Send(message, {}, place);
}

inline NodeRef InstantiateAtOrigin(const Template& source, NodeRef parent, Place place = Place::current()) {
    NodeRef node = Instantiate(source, parent, place);
    node->SetPosition(Vec3(0));
    return node;
}

}  // namespace doors
