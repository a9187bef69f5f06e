#include "levels/KitchenTemplates.h"

#include "levels/IconPainter.h"
#include "levels/LookData.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "currency/SerializableBigInteger.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/math/BezierPath.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presenter/ChefDialog.h"
#include "presenter/ChefPresenter.h"
#include "presenter/CookingTimePresenter.h"
#include "tools/FixedRotation.h"
#include "tools/WorldCanvasInitializer.h"
#include "view/ChefAnimation.h"
#include "view/ChefDialogView.h"
#include "view/ChefTable.h"

namespace VelmoraLevels {

using Platform::Color;
using Platform::GameObject;
using Platform::MeshKind;
using Platform::MeshRenderer;
using Platform::PrefabPtr;
using Platform::Vector3;
using VelmoraCurrency::Utils::SerializableBigInteger;

namespace {

GameObject& Shape(GameObject& parent, const char* name, MeshKind mesh, Color color, Vector3 position, Vector3 scale) {
  GameObject* part = GameObject::Create(name, &parent.transform());
  part->transform().SetLocalPosition(position);
  part->transform().SetLocalScale(scale);
  part->AddComponent<MeshRenderer>(mesh, color);
  return *part;
}

// A pose that sways the figure about its rest place; the idle motions differ in rhythm and reach.
std::function<void(GameObject&, float)> Sway(float frequency, float lean, float bob) {
  return [frequency, lean, bob](GameObject& object, float t) {
    const float phase = std::sin(t * frequency * 6.2831853f);
    object.transform().SetLocalPosition(Vector3(0.0f, 0.9f + bob * std::abs(phase), 0.0f));
    object.transform().SetLocalEulerAngles(Vector3(lean * phase, 0.0f, 0.0f));
  };
}

std::shared_ptr<const Platform::AnimatorController> ChefController() {
  static const std::shared_ptr<const Platform::AnimatorController> controller = [] {
    using VelmoraView::ChefAnimation;
    auto c = std::make_shared<Platform::AnimatorController>();
    for (const std::string* trigger : {&ChefAnimation::Params::Cooked, &ChefAnimation::Params::Cutting,
                                       &ChefAnimation::Params::Mixing, &ChefAnimation::Params::Sculpt}) {
      c->AddParameter(*trigger, Platform::AnimatorParameterType::Trigger);
    }
    auto clip = [](const char* name, float length, bool loop, std::function<void(GameObject&, float)> pose) {
      auto made = std::make_shared<Platform::AnimationClip>();
      made->name = name;
      made->length = length;
      made->loop = loop;
      made->pose = std::move(pose);
      return made;
    };
    c->AddState("Idle", clip("Idle", 2.0f, true, Sway(0.5f, 2.0f, 0.01f)));
    c->AddState(ChefAnimation::Params::Cutting, clip("Cutting", 0.5f, true, Sway(2.0f, 12.0f, 0.0f)));
    c->AddState(ChefAnimation::Params::Mixing, clip("Mixing", 0.8f, true, Sway(1.25f, 6.0f, 0.02f)));
    c->AddState(ChefAnimation::Params::Sculpt, clip("Sculpt", 1.2f, true, Sway(0.8f, 8.0f, 0.01f)));
    auto cooked = clip("Cooked", 0.6f, false, Sway(1.0f, -15.0f, 0.15f));
    cooked->AddEndEvent(ChefAnimation::CookedEndEventName);
    c->AddState(ChefAnimation::Params::Cooked, cooked);
    for (const std::string* trigger : {&ChefAnimation::Params::Cooked, &ChefAnimation::Params::Cutting,
                                       &ChefAnimation::Params::Mixing, &ChefAnimation::Params::Sculpt}) {
      c->AddAnyStateTransition(*trigger, {Platform::AnimatorCondition{Platform::AnimatorConditionMode::If, *trigger, 0.0f}},
                               true);
    }
    c->AddTransition(ChefAnimation::Params::Cooked, "Idle", {}, true, 1.0f);
    return c;
  }();
  return controller;
}

Platform::RectTransform& UiRect(GameObject& object, Platform::Vector2 size) {
  auto* rect = object.AddComponent<Platform::RectTransform>();
  rect->SetSizeDelta(size);
  return *rect;
}

// The bubble over the chef: a world canvas with a round backdrop and the count.
VelmoraView::ChefDialogView& BuildDialog(GameObject& root) {
  GameObject* bubble = GameObject::Create(KitchenTemplates::Dialog, &root.transform());
  bubble->transform().SetLocalPosition(Vector3(0.0f, 2.4f, 0.0f));
  bubble->transform().SetLocalScale(Vector3(0.01f));
  UiRect(*bubble, Platform::Vector2(80.0f, 80.0f));
  auto* canvas = bubble->AddComponent<Platform::Canvas>();
  canvas->SetRenderMode(Platform::RenderMode::WorldSpace);
  canvas->SetReceivesRaycasts(false);
  bubble->AddComponent<VelmoraUtils::WorldCanvasInitializer>();
  // Turned to the camera (which looks along +z) whichever way the chef stands.
  bubble->AddComponent<VelmoraUtils::FixedRotation>(KitchenTemplates::DialogRotation);
  auto* backdrop = bubble->AddComponent<Platform::Image>();
  backdrop->SetColor(Color(1.0f, 0.35f, 0.3f, 1.0f));
  backdrop->SetRaycastTarget(false);
  GameObject* label = GameObject::Create("Count", &bubble->transform());
  UiRect(*label, Platform::Vector2(80.0f, 80.0f)).Stretch();
  auto* text = label->AddComponent<Platform::Text>();
  text->SetFontSize(56.0f);
  text->SetText("0");
  canvas->SetEnabled(false);  // hidden until the first count
  return *bubble->AddComponent<VelmoraView::ChefDialogView>(canvas, text);
}

}  // namespace

namespace {

Color Shade(Color c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

// The food on a dish's plate, in the dish's own shape; the plate's top is at y = 0.04.
void BuildFood(GameObject& root, DishShape shape, Color color) {
  const Color rice(0.97f, 0.96f, 0.92f, 1.0f);
  const Color nori(0.1f, 0.2f, 0.12f, 1.0f);
  switch (shape) {
    case DishShape::Roll:
      for (float x : {-0.12f, 0.12f}) {
        GameObject& roll = Shape(root, "Food", MeshKind::Cylinder, nori, Vector3(x, 0.1f, 0.0f), Vector3(0.2f, 0.12f, 0.2f));
        Shape(roll, "Rice", MeshKind::Cylinder, rice, Vector3(0.0f, 0.06f, 0.0f), Vector3(0.82f, 0.1f, 0.82f));
        Shape(roll, "Filling", MeshKind::Cylinder, color, Vector3(0.0f, 0.1f, 0.0f), Vector3(0.4f, 0.1f, 0.4f));
      }
      break;
    case DishShape::Nigiri:
      for (float x : {-0.11f, 0.11f}) {
        GameObject& base = Shape(root, "Food", MeshKind::Capsule, rice, Vector3(x, 0.09f, 0.0f), Vector3(0.36f, 0.36f, 0.56f));
        base.transform().SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
        Shape(root, "Topping", MeshKind::Cube, color, Vector3(x, 0.15f, 0.0f), Vector3(0.17f, 0.04f, 0.3f));
      }
      break;
    case DishShape::Slices:
      for (int i = 0; i < 3; ++i) {
        const float x = -0.12f + 0.12f * static_cast<float>(i);
        GameObject& slice = Shape(root, "Food", MeshKind::Cube, color, Vector3(x, 0.09f, 0.0f), Vector3(0.1f, 0.08f, 0.28f));
        slice.transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, -18.0f));
      }
      Shape(root, "Garnish", MeshKind::Sphere, Color(0.45f, 0.75f, 0.3f, 1.0f), Vector3(0.0f, 0.07f, 0.16f), Vector3(0.1f, 0.05f, 0.1f));
      break;
    case DishShape::Bowl: {
      GameObject& bowl = Shape(root, "Food", MeshKind::Cylinder, Color(0.72f, 0.16f, 0.14f, 1.0f), Vector3(0.0f, 0.13f, 0.0f),
                               Vector3(0.4f, 0.18f, 0.4f));
      (void)bowl;
      Shape(root, "Broth", MeshKind::Cylinder, color, Vector3(0.0f, 0.225f, 0.0f), Vector3(0.34f, 0.01f, 0.34f));
      Shape(root, "Noodles", MeshKind::Torus, Color(0.98f, 0.88f, 0.55f, 1.0f), Vector3(-0.04f, 0.235f, 0.0f),
            Vector3(0.2f, 0.08f, 0.2f));
      Shape(root, "Egg", MeshKind::Sphere, Color(1.0f, 0.97f, 0.9f, 1.0f), Vector3(0.08f, 0.245f, 0.06f), Vector3(0.1f, 0.06f, 0.1f));
      Shape(root, "Yolk", MeshKind::Sphere, Color(1.0f, 0.7f, 0.15f, 1.0f), Vector3(0.08f, 0.27f, 0.06f), Vector3(0.05f, 0.03f, 0.05f));
      break;
    }
    case DishShape::Round:
      Shape(root, "Food", MeshKind::Sphere, color, Vector3(0.0f, 0.14f, 0.0f), Vector3(0.28f, 0.2f, 0.28f));
      Shape(root, "Glaze", MeshKind::Sphere, Shade(color, 1.2f), Vector3(0.0f, 0.2f, 0.0f), Vector3(0.16f, 0.1f, 0.16f));
      break;
  }
}

}  // namespace

PrefabPtr KitchenTemplates::Dish(const RecipeDesc& recipe,
                                 std::shared_ptr<const VelmoraPresenter::FoodPresenter::Metadata> meta) {
  auto prefab = std::make_shared<Platform::Prefab>();
  prefab->name = "Dish " + recipe.itemID;
  const Color color = recipe.color;
  const DishShape shape = recipe.shape;
  // The icon of the wanted-dish bubbles and the upgrade rows, painted in the same shape and colour.
  IconPainter::Register(recipe.icon, [shape, color] { return IconPainter::Dish(shape, color); });
  prefab->build = [meta, color, shape](GameObject& root) {
    root.AddComponent<VelmoraPresenter::FoodPresenter>(meta);
    // What a chair's eating trigger over the belt notices.
    root.AddComponent<Platform::SphereCollider>(DishColliderRadius, Vector3(0.0f, DishColliderHeight, 0.0f));
    Shape(root, "Plate", MeshKind::Cylinder, Color(0.97f, 0.97f, 0.95f, 1.0f), Vector3(0.0f, 0.02f, 0.0f),
          Vector3(0.5f, 0.04f, 0.5f));
    Shape(root, "Rim", MeshKind::Torus, Color(0.55f, 0.62f, 0.75f, 1.0f), Vector3(0.0f, 0.04f, 0.0f), Vector3(0.6f, 0.12f, 0.6f));
    BuildFood(root, shape, color);
  };
  return prefab;
}

std::shared_ptr<const VelmoraPresenter::RecipeData> KitchenTemplates::Recipes(const ChefDesc& chef) {
  using VelmoraPresenter::PriceData;
  using VelmoraPresenter::RecipeData;
  std::vector<RecipeData::RecipeItemData> items;
  for (const RecipeDesc& recipe : chef.recipes) {
    auto meta = std::make_shared<const VelmoraPresenter::FoodPresenter::Metadata>(recipe.name, recipe.icon);
    std::vector<PriceData<SerializableBigInteger>> levels;
    for (const auto& [price, value] : recipe.levels) {
      levels.emplace_back(SerializableBigInteger(price), SerializableBigInteger(value));
    }
    items.emplace_back(recipe.itemID, RecipeData::FoodTemplate{Dish(recipe, meta), meta}, std::move(levels));
  }
  RecipeData::RecipeItemData defaultFood = std::move(items.front());
  items.erase(items.begin());
  return std::make_shared<const RecipeData>(std::move(defaultFood), std::move(items));
}

PrefabPtr KitchenTemplates::Chef(const ChefDesc& chef) {
  auto prefab = std::make_shared<Platform::Prefab>();
  prefab->name = "Chef " + chef.id;
  std::shared_ptr<const VelmoraPresenter::RecipeData> recipes = Recipes(chef);
  // The portrait on the chef's upgrade screen.
  IconPainter::Register(chef.icon, [coat = chef.color] { return IconPainter::Chef(coat); });
  prefab->build = [chef, recipes](GameObject& root) {
    using VelmoraPresenter::PriceData;
    std::vector<PriceData<float>> upgrades;
    for (const CookingLevelDesc& level : chef.cookingLevels) upgrades.emplace_back(SerializableBigInteger(level.price), level.seconds);
    // The cooking time comes first: the chef reads it when it is created.
    auto* cookingTime = root.AddComponent<VelmoraPresenter::CookingTimePresenter>(chef.cookingTimeGuid, std::move(upgrades));

    // The chef: a coat with an apron and arms, a face under the tall white hat.
    GameObject& figure = Shape(root, Figure, MeshKind::Capsule, chef.color, Vector3(0.0f, 0.9f, 0.0f), Vector3(1.6f));
    const Color skin(0.96f, 0.82f, 0.69f, 1.0f);
    const Color white(0.98f, 0.98f, 0.97f, 1.0f);
    Shape(figure, "Apron", MeshKind::Cube, white, Vector3(0.0f, -0.08f, 0.2f), Vector3(0.34f, 0.4f, 0.06f));
    for (float side : {-1.0f, 1.0f}) {
      GameObject& arm = Shape(figure, "Arm", MeshKind::Capsule, Shade(chef.color, 0.92f), Vector3(0.27f * side, 0.05f, 0.08f),
                              Vector3(0.32f, 0.5f, 0.32f));
      arm.transform().SetLocalEulerAngles(Vector3(-40.0f, 0.0f, 12.0f * side));
      Shape(arm, "Hand", MeshKind::Sphere, skin, Vector3(0.0f, -0.3f, 0.0f), Vector3(0.34f));
    }
    GameObject& head = Shape(figure, "Head", MeshKind::Sphere, skin, Vector3(0.0f, 0.48f, 0.0f), Vector3(0.3f));
    for (float side : {-1.0f, 1.0f}) {
      Shape(head, "Eye", MeshKind::Sphere, Color(0.15f, 0.12f, 0.12f, 1.0f), Vector3(0.16f * side, 0.05f, 0.44f), Vector3(0.12f));
    }
    GameObject& hat = Shape(figure, "Hat", MeshKind::Cylinder, white, Vector3(0.0f, 0.66f, 0.0f), Vector3(0.24f, 0.12f, 0.24f));
    Shape(hat, "Puff", MeshKind::Sphere, white, Vector3(0.0f, 0.9f, 0.0f), Vector3(1.35f, 1.3f, 1.35f));
    figure.AddComponent<Platform::Animator>(ChefController());
    auto* animation = figure.AddComponent<VelmoraView::ChefAnimation>();

    // The work table with its board, and the three props its motions show.
    GameObject& table = Shape(root, WorkTable, MeshKind::Cube, Color(0.62f, 0.43f, 0.27f, 1.0f), Vector3(0.0f, 0.45f, 0.75f),
                              Vector3(1.3f, 0.9f, 0.6f));
    Shape(table, "Top", MeshKind::Cube, Color(0.85f, 0.86f, 0.88f, 1.0f), Vector3(0.0f, 0.52f, 0.0f), Vector3(1.06f, 0.06f, 1.08f));
    Shape(table, "Board", MeshKind::Cube, Color(0.9f, 0.76f, 0.52f, 1.0f), Vector3(-0.28f, 0.58f, 0.0f), Vector3(0.32f, 0.04f, 0.6f));
    GameObject& bowl = Shape(root, Bowl, MeshKind::Cylinder, Color(0.3f, 0.55f, 0.85f, 1.0f), Vector3(0.3f, 1.02f, 0.75f),
                             Vector3(0.35f, 0.14f, 0.35f));
    GameObject& fish = Shape(root, Fish, MeshKind::Capsule, Color(0.95f, 0.5f, 0.45f, 1.0f), Vector3(-0.35f, 1.0f, 0.75f),
                             Vector3(0.5f, 0.2f, 0.3f));
    fish.transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
    GameObject& sculpt = Shape(root, SculptPiece, MeshKind::Cone, Color(0.9f, 0.85f, 0.4f, 1.0f), Vector3(0.0f, 1.07f, 0.75f),
                               Vector3(0.25f));
    table.AddComponent<VelmoraView::ChefTable>(animation, &bowl, &fish, &sculpt);

    GameObject* counter = GameObject::Create(Counter, &root.transform());
    counter->transform().SetLocalPosition(chef.counter);

    VelmoraView::ChefDialogView& dialogView = BuildDialog(root);

    VelmoraPresenter::ChefPresenter::Settings settings;
    settings.recipeData = recipes;
    settings.cookingTime = cookingTime;
    settings.animation = animation;
    settings.poofEffect = CookPoof();
    settings.queueContainer = &counter->transform();
    settings.metadata = VelmoraPresenter::ChefPresenter::Metadata(chef.name, chef.icon);
    auto* presenter = root.AddComponent<VelmoraPresenter::ChefPresenter>(std::move(settings));
    root.AddComponent<VelmoraPresenter::ChefDialog>(presenter, cookingTime, &dialogView);
    // What a tap on the chef hits.
    auto* collider = root.AddComponent<Platform::CapsuleCollider>();
    collider->center = Vector3(0.0f, 0.9f, 0.0f);
    collider->radius = 0.45f;
    collider->height = 1.8f;
  };
  return prefab;
}

PrefabPtr KitchenTemplates::BeltSlot() {
  static const PrefabPtr slot = [] {
    auto prefab = std::make_shared<Platform::Prefab>();
    prefab->name = "Slot";
    prefab->build = [](GameObject& root) {
      // A slat across the belt: the slats passing by show the belt moving.
      Shape(root, "Pad", MeshKind::Cube, Color(0.24f, 0.26f, 0.3f, 1.0f), Vector3(0.0f, -0.035f, 0.0f), Vector3(0.62f, 0.012f, 0.06f));
    };
    return prefab;
  }();
  return slot;
}

namespace {

// Where the ribbon's pieces start along the path: a new piece every half metre on the straights,
// and every few degrees of turn in the bends, so no piece turns far from the path it covers.
std::vector<float> RibbonBreaks(const Platform::BezierPath& path, float length) {
  constexpr float Probe = 0.02f, LongestPiece = 0.5f, LargestTurn = 0.99f;  // cos of about 8 degrees
  std::vector<float> breaks{0.0f};
  Vector3 heading = path.GetDirectionAtDistance(0.0f);
  for (float d = Probe; d < length - 0.5f * Probe; d += Probe) {
    const Vector3 direction = path.GetDirectionAtDistance(d);
    if (d - breaks.back() >= LongestPiece || glm::dot(direction, heading) < LargestTurn) {
      breaks.push_back(d);
      heading = direction;
    }
  }
  breaks.push_back(length);
  return breaks;
}

}  // namespace

void KitchenTemplates::BuildBeltRibbon(GameObject& part, const Platform::BezierPath& path) {
  // The belt: a band along the closed path with a raised rail on each side. Each strip is laid in
  // short straight pieces between points of its own edge line, so the rails on the outside of a bend
  // meet end to end instead of opening a seam, and the inside ones do not poke out.
  const float length = path.Length();
  if (!(length > 0.0f)) return;
  const std::vector<float> breaks = RibbonBreaks(path, length);
  struct Strip {
    const char* name;
    Color color;
    float offset;  // across the path
    float width;
    float height;
    float lift;
  };
  const Color band(0.36f, 0.38f, 0.44f, 1.0f), rail(0.78f, 0.8f, 0.84f, 1.0f);
  const float railOffset = BeltHalfWidth - 0.03f;
  const Strip strips[] = {{"Band", band, 0.0f, 2.0f * railOffset, 0.04f, -0.06f},
                          {"Rail", rail, -railOffset, 0.06f, 0.1f, -0.03f},
                          {"Rail", rail, railOffset, 0.06f, 0.1f, -0.03f}};
  GameObject* ribbon = GameObject::Create(BeltRibbon, &part.transform());
  const Vector3 up(0.0f, 1.0f, 0.0f);
  for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
    const Vector3 a = path.GetPointAtDistance(breaks[i]), b = path.GetPointAtDistance(breaks[i + 1]);
    const Vector3 sideA = glm::normalize(glm::cross(path.GetDirectionAtDistance(breaks[i]), up));
    const Vector3 sideB = glm::normalize(glm::cross(path.GetDirectionAtDistance(breaks[i + 1]), up));
    GameObject* piece = GameObject::Create("Piece", &ribbon->transform());
    for (const Strip& strip : strips) {
      const Vector3 from = a - sideA * strip.offset, to = b - sideB * strip.offset;
      const Vector3 along = to - from;
      const float span = glm::length(along);
      if (!(span > 1e-4f)) continue;
      // A little longer than the gap it bridges, by what the strip's own width needs in the turn.
      const float turn = std::acos(std::clamp(glm::dot(sideA, sideB), -1.0f, 1.0f));
      GameObject& made = Shape(*piece, strip.name, MeshKind::Cube, strip.color, Vector3(0.0f),
                               Vector3(strip.width, strip.height, span + strip.width * std::tan(0.5f * turn) + 0.01f));
      const Vector3 middle = 0.5f * (from + to) + Vector3(0.0f, strip.lift, 0.0f);
      made.transform().SetPosition(middle);
      made.transform().LookAt(middle + along);
      made.GetComponent<MeshRenderer>()->castShadows = false;
    }
  }
}

namespace {
PrefabPtr Burst(const char* name, Platform::ParticleSettings settings) {
  auto prefab = std::make_shared<Platform::Prefab>();
  prefab->name = name;
  prefab->build = [settings](GameObject& root) { root.AddComponent<Platform::ParticleSystem>(settings); };
  return prefab;
}
}  // namespace

PrefabPtr KitchenTemplates::BuyBurst() {
  static const PrefabPtr burst = Burst(LookData::BuyBurst, LookData::Shipped().Particles(LookData::BuyBurst));
  return burst;
}

PrefabPtr KitchenTemplates::CookPoof() {
  static const PrefabPtr poof = Burst(LookData::CookPoof, LookData::Shipped().Particles(LookData::CookPoof));
  return poof;
}

PrefabPtr KitchenTemplates::DiscardPuff() {
  static const PrefabPtr puff = [] {
    Platform::ParticleSettings settings;
    settings.count = 18;
    settings.lifetimeMin = 0.45f;
    settings.lifetimeMax = 0.8f;
    settings.speedMin = 0.6f;
    settings.speedMax = 1.4f;
    settings.sizeStart = 0.16f;
    settings.sizeEnd = 0.3f;  // smoke spreads as it fades
    settings.colorStart = Color(0.55f, 0.52f, 0.5f, 0.85f);
    settings.colorEnd = Color(0.8f, 0.78f, 0.76f, 0.0f);
    settings.gravity = Vector3(0.0f, 1.5f, 0.0f);  // and rises
    settings.drag = 1.5f;
    settings.shape = Platform::ParticleShape::Hemisphere;
    return Burst("DiscardPuff", settings);
  }();
  return puff;
}

}  // namespace VelmoraLevels
