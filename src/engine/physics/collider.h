#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

/// A trigger shape that follows its node: a circle when it has a `radius`, otherwise a `box`.
///
/// When it begins to overlap a collider of a group that it `touches`, the components of both nodes get
/// `OnTriggerEnter` in the next physics step. That includes an overlap that it is born or enabled in.
class Collider final : public Component {
public:
    float radius = 0;
    Vec2 box{0, 0};
    Vec2 offset{0, 0};
    std::string group;
    std::vector<std::string> touches;

    FIELDS(Component, radius, box, offset, group, touches)

private:
    void OnBound() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ember
