// GameManager's part of the carousel: the ring points, the placement of the tools and the camera,
// and the swipe handler.
#include <cmath>

#include <glm/geometric.hpp>

#include "core/game_manager.h"
#include "core/rotate_point.h"
#include "core/tool_type.h"
#include "modifiers/modifier_manager.h"
#include "platform/scene/scene.h"

// The first point lies half a step from the zero angle (22.5 degrees for eight sides). The ring lies
// at height 0 and takes its depth from the pivot's y, so it is centred on the pivot only for a pivot
// whose height is 0 and whose depth equals its height.
std::vector<qs::Vec3> GameManager::GetRotatePointsList(int32_t pocetStran, float sphereRadius) const {
    qs::Vec3 pivot = rotatePointData.RotatePoint->object().transform().position();
    float step = (360.0f / float(pocetStran)) * 0.017453292f;
    std::vector<qs::Vec3> points;
    for (int32_t i = 0; i < pocetStran; ++i) {
        float angle = step * 0.5f + step * float(i);
        points.emplace_back(pivot.x + std::sin(angle) * sphereRadius, 0, pivot.y + std::cos(angle) * sphereRadius);
    }
    return points;
}

void GameManager::SetToolsPositionsOnRotatePoints(int32_t _PocetStran, float _Radius) {
    if (!rotatePointData.RotatePoint) return;
    std::vector<qs::Vec3> points = GetRotatePointsList(_PocetStran, _Radius);
    qs::Vec3 pivot = rotatePointData.RotatePoint->object().transform().position();
    // A tool beyond the last ring point keeps the place the scene gave it.
    for (std::size_t i = 0; i < Tools.size() && i < points.size(); ++i) {
        qs::Transform& tool = Tools[i]->object().transform();
        tool.set_position(points[i]);
        qs::Vec3 towards_pivot = pivot - tool.position();
        if (glm::length(towards_pivot) > 0) tool.set_rotation(qs::look_rotation(towards_pivot));
    }
}

qs::Routine GameManager::positionCamera(qs::Transform& camT) {
    co_await qs::end_of_frame();
    qs::SceneObject* pickaxe = scene().find_with_tag("pickaxe");
    if (!pickaxe) co_return;
    qs::Vec3 target = pickaxe->transform().position();
    camT.set_position(target - 5.0f * pickaxe->transform().forward());
    camT.set_rotation(qs::look_rotation(target - camT.position()));
}

void GameManager::On_SwipeEnd(const qs::Gesture& gesture) {
    ModifierManager& modifiers = ModifierManager::Required();
    if (modifiers.SwipeShower && modifiers.SwipeShower->active_in_hierarchy()) {
        modifiers.SwipeShower->set_active(false);
        modifiers.showmine = true;
    }
    if (!rotatePointData.RotatePoint || MenuOpen) return;
    if (gesture.swipe == qs::SwipeDirection::Right) rotatePointData.RotatePoint->Rotate(direction::right);
    if (gesture.swipe == qs::SwipeDirection::Left) rotatePointData.RotatePoint->Rotate(direction::left);
}
