#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Content {

// The meta features' side of the home screen: the round buttons down the left edge (daily reward,
// encyclopedia), each revealed by level through HomeActiveLogic with the levels of the meta settings
// asset, the scene-start popups (GameStart) and their automation dump.
class HomeMetaColumn {
public:
    HomeMetaColumn() = delete;

    static void Register();
    // Adds the buttons to the home panel and the scene-start popups to the scene root.
    static void Build(Engine::GameObject& root, Engine::Transform* panel);
};

}  // namespace Content
