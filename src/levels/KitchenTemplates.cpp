#include "levels/KitchenTemplates.h"

#include "levels/IconPainter.h"
#include "levels/LookData.h"
#include "levels/TemplateParts.h"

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
#include "view/LookToCamera.h"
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

using TemplateParts::Shape;

// A pose that sways the figure about its rest place; the idle motions differ in rhythm and reach.
std::function<void(GameObject&, float)> Sway(float frequency, float lean, float bob) {
  // Writes the whole local position, so the 0.9 has to match the height at which Chef places the
  // figure. Taking the absolute value makes the body rise twice per sway and never sink below its
  // rest height, while the lean in degrees swings both ways.
  return [frequency, lean, bob](GameObject& object, float t) {
    const float phase = std::sin(t * frequency * 6.2831853f);
    object.transform().SetLocalPosition(Vector3(0.0f, 0.9f + bob * std::abs(phase), 0.0f));
    object.transform().SetLocalEulerAngles(Vector3(lean * phase, 0.0f, 0.0f));
  };
}

// Built once, on the first call, and then shared by every chef's Animator, which is why it is
// handed out as const.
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
    // Frequency times length gives the number of sways in a clip: 0.5 * 2.0 is one whole sway, so
    // the loop ends in the pose it began with. Cutting (2.0 * 0.5) and Mixing (1.25 * 0.8) keep to
    // the same rule.
    c->AddState("Idle", clip("Idle", 2.0f, true, Sway(0.5f, 2.0f, 0.01f)));
    c->AddState(ChefAnimation::Params::Cutting, clip("Cutting", 0.5f, true, Sway(2.0f, 12.0f, 0.0f)));
    c->AddState(ChefAnimation::Params::Mixing, clip("Mixing", 0.8f, true, Sway(1.25f, 6.0f, 0.02f)));
    c->AddState(ChefAnimation::Params::Sculpt, clip("Sculpt", 1.2f, true, Sway(0.8f, 8.0f, 0.01f)));
    // The one clip that does not loop, so that it has an end to raise its event at. A quarter
    // second in, the sine is 1 and the figure is at its highest, 0.9 + 0.15 = 1.05, leaning -15
    // degrees.
    auto cooked = clip("Cooked", 0.6f, false, Sway(1.0f, -15.0f, 0.15f));
    cooked->AddEndEvent(ChefAnimation::CookedEndEventName);
    c->AddState(ChefAnimation::Params::Cooked, cooked);
    // One string serves as trigger, condition and target state, so each state above must be added
    // under its trigger's name. Starting from any state lets one motion follow another without
    // passing through Idle.
    for (const std::string* trigger : {&ChefAnimation::Params::Cooked, &ChefAnimation::Params::Cutting,
                                       &ChefAnimation::Params::Mixing, &ChefAnimation::Params::Sculpt}) {
      c->AddAnyStateTransition(*trigger, {Platform::AnimatorCondition{Platform::AnimatorConditionMode::If, *trigger, 0.0f}},
                               true);
    }
    // No trigger leads to Idle, so this transition without conditions is the only way back; the
    // looping motions stay until another trigger comes.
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
  // Turned to the camera whichever way the chef stands and the camera looks.
  bubble->AddComponent<VelmoraView::LookToCamera>(true);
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

PrefabPtr KitchenTemplates::Dish(const RecipeDesc& recipe,
                                 std::shared_ptr<const VelmoraPresenter::FoodPresenter::Metadata> meta) {
  auto prefab = std::make_shared<Platform::Prefab>();
  prefab->name = "Dish " + recipe.itemID;
  const Color color = recipe.color;
  const DishShape shape = recipe.shape;
  // The icon of the wanted-dish bubbles and the upgrade rows, painted in the same shape and colour.
  IconPainter::Register(recipe.icon, [shape, color] { return IconPainter::Dish(shape, color); });
  // The plate and the food in the dish's form, as the looks give them, in the recipe's colour.
  const LookData& looks = LookData::Shipped();
  prefab->build = [meta, color, &plate = looks.Dish("plate"), &food = looks.Dish(IconPainter::NameOf(shape))](GameObject& root) {
    root.AddComponent<VelmoraPresenter::FoodPresenter>(meta);
    // What a chair's eating trigger over the belt notices.
    root.AddComponent<Platform::SphereCollider>(DishColliderRadius, Vector3(0.0f, DishColliderHeight, 0.0f));
    const auto recipeColor = [color](FigurePart::Paint) { return color; };
    TemplateParts::Figure(root, plate, false, recipeColor);
    TemplateParts::Figure(root, food, false, recipeColor);
  };
  return prefab;
}

// Needs at least one recipe, since front() on an empty vector is undefined behaviour; ReadRecipes
// asks for that minimum.
std::shared_ptr<const VelmoraPresenter::RecipeData> KitchenTemplates::Recipes(const ChefDesc& chef) {
  using VelmoraPresenter::PriceData;
  using VelmoraPresenter::RecipeData;
  std::vector<RecipeData::RecipeItemData> items;
  for (const RecipeDesc& recipe : chef.recipes) {
    // One metadata object goes both into the dish prefab and beside it in the template, so the two
    // agree on name and icon.
    auto meta = std::make_shared<const VelmoraPresenter::FoodPresenter::Metadata>(recipe.name, recipe.icon);
    std::vector<PriceData<SerializableBigInteger>> levels;
    for (const auto& [price, value] : recipe.levels) {
      levels.emplace_back(SerializableBigInteger(price), SerializableBigInteger(value));
    }
    items.emplace_back(recipe.itemID, RecipeData::FoodTemplate{Dish(recipe, meta), meta}, std::move(levels));
  }
  // The default is moved out before its emptied place is erased: from A, B, C the default becomes
  // A and the list B, C. Erasing first would lose A.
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

    // The chef's figure as the looks give it, in the level's coat colour.
    GameObject& figure = TemplateParts::Figure(root, LookData::Shipped().Chefs().figure, false,
                                               [coat = chef.color](FigurePart::Paint) { return coat; });
    figure.AddComponent<Platform::Animator>(ChefController());
    auto* animation = figure.AddComponent<VelmoraView::ChefAnimation>();

    // The work table with its board, and the three props its motions show.
    GameObject& table = TemplateParts::Figure(root, LookData::Shipped().Furniture("workTable"), false,
                                              [](FigurePart::Paint) { return Color(1.0f); });
    // The looks file has each of these on the table's root (LookData::WorkTableProps).
    auto prop = [&root](const char* name) { return &root.transform().Find(name)->gameObject(); };
    GameObject* bowl = prop(Bowl);
    GameObject* fish = prop(Fish);
    GameObject* sculpt = prop(SculptPiece);
    table.AddComponent<VelmoraView::ChefTable>(animation, bowl, fish, sculpt);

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

// All callers get the same prefab, made on the first call, so a change to it would show in every
// slot.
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
  // Stopping half a probe short of the end keeps the last piece from becoming a sliver: it is
  // longer than 0.01.
  for (float d = Probe; d < length - 0.5f * Probe; d += Probe) {
    const Vector3 direction = path.GetDirectionAtDistance(d);
    // Compares with the heading at the last break, not at the last probe, so a gentle bend adds up
    // until it counts. On a bend of radius 1 each probe turns about 1.15 degrees; seven make 8.02,
    // still under the limit of about 8.11, so the break comes at the eighth, 0.16 along.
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
  // Written this way round so that a NaN length also ends here, before any object is made.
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
  // The rails are 0.06 wide, so with their middle 0.03 inside the edge their outer face lies
  // exactly at BeltHalfWidth. The band, twice this offset wide, ends under the middle of each rail
  // and leaves no gap.
  const float railOffset = BeltHalfWidth - 0.03f;
  // Band and rails share an underside at -0.08. The band's top is at -0.04 and the rails' at 0.02,
  // so the thin pad of BeltSlot, around -0.035, rests on the band between them.
  const Strip strips[] = {{"Band", band, 0.0f, 2.0f * railOffset, 0.04f, -0.06f},
                          {"Rail", rail, -railOffset, 0.06f, 0.1f, -0.03f},
                          {"Rail", rail, railOffset, 0.06f, 0.1f, -0.03f}};
  GameObject* ribbon = GameObject::Create(BeltRibbon, &part.transform());
  const Vector3 up(0.0f, 1.0f, 0.0f);
  for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
    const Vector3 a = path.GetPointAtDistance(breaks[i]), b = path.GetPointAtDistance(breaks[i + 1]);
    // The level direction across the path at this break. It needs a path that never runs straight
    // up or down, where the cross product is zero and cannot be normalized.
    const Vector3 sideA = glm::normalize(glm::cross(path.GetDirectionAtDistance(breaks[i]), up));
    const Vector3 sideB = glm::normalize(glm::cross(path.GetDirectionAtDistance(breaks[i + 1]), up));
    GameObject* piece = GameObject::Create("Piece", &ribbon->transform());
    for (const Strip& strip : strips) {
      // The end of one piece and the start of the next use the same break, point and side vector,
      // so each strip's edge line runs on without a step.
      const Vector3 from = a - sideA * strip.offset, to = b - sideB * strip.offset;
      const Vector3 along = to - from;
      const float span = glm::length(along);
      // On the inside of a tight bend the edge can shrink to almost nothing, and LookAt would then
      // have no direction to turn to.
      if (!(span > 1e-4f)) continue;
      // A little longer than the gap it bridges, by what the strip's own width needs in the turn.
      const float turn = std::acos(std::clamp(glm::dot(sideA, sideB), -1.0f, 1.0f));
      GameObject& made = Shape(*piece, strip.name, MeshKind::Cube, strip.color, Vector3(0.0f),
                               Vector3(strip.width, strip.height, span + strip.width * std::tan(0.5f * turn) + 0.01f));
      const Vector3 middle = 0.5f * (from + to) + Vector3(0.0f, strip.lift, 0.0f);
      // Position and target are set in world space, so the path must be given in world
      // coordinates; the scale stays local, which calls for a part that is not scaled itself.
      made.transform().SetPosition(middle);
      made.transform().LookAt(middle + along);
      made.GetComponent<MeshRenderer>()->castShadows = false;
    }
  }
}

PrefabPtr KitchenTemplates::BuyBurst() {
  static const PrefabPtr burst = TemplateParts::Burst(LookData::BuyBurst, LookData::Shipped().Particles(LookData::BuyBurst));
  return burst;
}

PrefabPtr KitchenTemplates::CookPoof() {
  static const PrefabPtr poof = TemplateParts::Burst(LookData::CookPoof, LookData::Shipped().Particles(LookData::CookPoof));
  return poof;
}

PrefabPtr KitchenTemplates::DiscardPuff() {
  static const PrefabPtr puff =
      TemplateParts::Burst(LookData::DiscardPuff, LookData::Shipped().Particles(LookData::DiscardPuff));
  return puff;
}

}  // namespace VelmoraLevels
