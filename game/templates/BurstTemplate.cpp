#include "game/templates/BurstTemplate.h"

#include "engine/app/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/DelayDestroyer.h"

namespace game {
namespace {
void AddLayer(engine::GameObject& go, const BurstLook& look, const engine::Color& color, int count, float sizeScale,
              engine::ShapeKind shape, int order) {
    auto* ps = go.AddComponent<engine::ParticleSystem>();
    auto& main = ps->Main();
    main.startColor = color;
    main.duration = look.lifetime;
    main.startLifetime = look.lifetime;
    main.startSpeed = {look.speed.x, look.speed.y};
    main.startSize = {look.size.x * sizeScale, look.size.y * sizeScale};
    main.gravityModifier = look.gravity;
    main.shape = shape;
    main.sortingOrder = order;
    ps->Emission().burstCount = count;
}
}  // namespace

engine::TemplateRef MakeBurstTemplate(const char* name, const BurstLook& look, const engine::Color& circles,
                                      const engine::Color& sparks, float sparkSizeScale, int sortingOrder) {
    const engine::ObjectName objectName = engine::GameObject::NameFor(name);
    return engine::MakeTemplate(std::string(name), [=](engine::GameObject* parent) {
        engine::Engine& e = engine::Engine::Current();
        engine::GameObject* root = e.CreateGameObject(objectName, parent);
        AddLayer(*root, look, circles, look.burstCount, 1.0f, engine::ShapeKind::Circle, sortingOrder);
        AddLayer(*e.CreateGameObject("Sparks", root), look, sparks, look.burstCount / 2, sparkSizeScale,
                 engine::ShapeKind::Diamond, sortingOrder);
        auto* destroyer = root->AddComponent<DelayDestroyer>();
        destroyer->SetType(DelayDestroyer::Type::Custom);
        destroyer->SetDelay(look.lifetime + 0.1f);
        return root;
    });
}

}  // namespace game
