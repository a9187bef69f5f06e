/*
 * Builds the prefabs a level's guests need: the guest itself (plain or VIP), the chair, the
 * waiting slot and the angry burst. A guest, chair or slot prefab is a name plus a build function
 * that fills a root object later, so descriptions are captured by value and must hold whatever the
 * build reads. Inside a build the order matters: the figure comes first, then the components, with
 * views and colliders made before the presenters that take pointers to them. The animator
 * controllers, the slot and the burst are function-local statics shared by their users, while
 * guest and chair prefabs are made anew on each call. The helpers at the top make the floating
 * panels, the animation clips and the colour turns that the builds draw on.
 */
#include "levels/GuestTemplates.h"

#include <cmath>
#include <memory>
#include <utility>

#include "levels/FloatingMark.h"
#include "levels/PopupMark.h"
#include "levels/LookData.h"
#include "levels/TemplateParts.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presenter/AIMovement.h"
#include "presenter/ChairPresenter.h"
#include "presenter/EatingMediator.h"
#include "presenter/GuestPayer.h"
#include "presenter/GuestPresenter.h"
#include "presenter/GuestTimeout.h"
#include "presenter/RequiredChairPresenter.h"
#include "presenter/RequiredFoodsPresenter.h"
#include "presenter/Trigger.h"
#include "presenter/WaitingSlot.h"
#include "tools/WorldCanvasInitializer.h"
#include "view/GuestAngryEffect.h"
#include "view/GuestAnimation.h"
#include "view/LookToCamera.h"
#include "services/TapTarget.h"
#include "view/PayEffect.h"
#include "view/PayRateCanvas.h"
#include "view/RequiredChairView.h"
#include "view/RequiredFoodsView.h"
#include "view/RotationTriggerMarker.h"
#include "view/TimeoutView.h"
#include "view/VipCanvas.h"

namespace VelmoraLevels {

using Platform::Color;
using Platform::GameObject;
using Platform::MeshKind;
using Platform::PrefabPtr;
using Platform::Vector2;
using Platform::Vector3;

namespace {

using TemplateParts::Burst;
using TemplateParts::Shape;

// Where a mark floats over the figure: its height, then a move along the camera's up and right.
struct MarkPlace {
  float rise = 2.0f;
  // Not part of the panel's starting position: Panel hands it to FloatingMark, because a move
  // along the camera's up depends on the view and can't be fixed as a local offset.
  float lift = 0.0f;
  float side = 0.0f;
};

// A world-space panel over a figure; decoration only, it never catches a tap. One panel unit is a
// hundredth of a world unit unless `unitScale` says otherwise.
GameObject& Panel(GameObject& parent, const char* name, MarkPlace place, Vector2 size, Platform::Canvas*& canvas,
                  float unitScale = 0.01f) {
  // The object is parented to the figure from the start, so the local position set next is
  // relative to the figure's root.
  GameObject* panel = GameObject::Create(name, &parent.transform());
  panel->transform().SetLocalPosition(Vector3(place.side, place.rise, 0.0f));
  // Sizes are given in panel units and shrunk here: a 56-unit ring at the default 0.01 is 0.56
  // world units across.
  panel->transform().SetLocalScale(Vector3(unitScale));
  panel->AddComponent<FloatingMark>(place.rise, place.lift, place.side);
  panel->AddComponent<Platform::RectTransform>()->SetSizeDelta(size);
  // The canvas goes back through the reference parameter, since the return value is already the
  // panel object that callers hang images, texts and views on.
  canvas = panel->AddComponent<Platform::Canvas>();
  canvas->SetRenderMode(Platform::RenderMode::WorldSpace);
  canvas->SetReceivesRaycasts(false);
  panel->AddComponent<VelmoraUtils::WorldCanvasInitializer>();
  panel->AddComponent<VelmoraView::LookToCamera>(true);
  return *panel;
}

// The image is a child of the panel with its own size, so several of them can be layered on one
// panel. A null sprite leaves the image's sprite unset, which the two bubble icons rely on: their
// views receive the image and no picture is chosen here.
Platform::Image& PanelImage(GameObject& panel, const char* name, Color color, Vector2 size, const char* sprite = nullptr) {
  GameObject* object = GameObject::Create(name, &panel.transform());
  object->AddComponent<Platform::RectTransform>()->SetSizeDelta(size);
  auto* image = object->AddComponent<Platform::Image>();
  image->SetColor(color);
  if (sprite) image->SetSprite(sprite);
  image->SetRaycastTarget(false);
  return *image;
}

// The text takes no size of its own: it stretches over its parent, so the parent needs its size
// set for the text to have room.
Platform::Text& PanelText(GameObject& panel, const char* name, float fontSize) {
  GameObject* object = GameObject::Create(name, &panel.transform());
  object->AddComponent<Platform::RectTransform>()->Stretch();
  auto* text = object->AddComponent<Platform::Text>();
  text->SetFontSize(fontSize);
  return *text;
}

// Packs a pose function as a clip: the pose gets the animated object and a time, and writes the
// transform directly, so there are no keyframes to keep in step with the figure.
std::shared_ptr<Platform::AnimationClip> Clip(const char* name, float length, bool loop,
                                              std::function<void(GameObject&, float)> pose) {
  auto clip = std::make_shared<Platform::AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->loop = loop;
  clip->pose = std::move(pose);
  return clip;
}

// Poses of the figure's body: a bob while walking, lower while seated, a nod while eating.
std::function<void(GameObject&, float)> BodyPose(float height, float bob, float frequency, float nod) {
  // The numbers are captured by value because the returned function outlives this call inside a
  // clip.
  return [height, bob, frequency, nod](GameObject& object, float t) {
    // The body is the figure's first part (see Guest below).
    if (object.transform().childCount() == 0) return;
    // Index 0 is the body only because Guest runs TemplateParts::Figure before it creates any
    // panel or effect point under the same root. A child added ahead of the figure would be bobbed
    // instead.
    Platform::Transform* body = object.transform().GetChild(0);
    // One full sine cycle takes 1 / frequency seconds. Walk has frequency 2 and length 0.5, so
    // exactly one cycle fits and the loop closes without a jump; Idle does the same with 0.5 over
    // 2 seconds.
    const float phase = std::sin(t * frequency * 6.2831853f);
    // The absolute value keeps the body at or above `height` and gives two bobs per cycle. For
    // Walk at t = 0.125 the phase is sin(pi / 2) = 1, so the body stands at 0.9 + 0.06 = 0.96, and
    // it is back at 0.9 at t = 0.25.
    body->SetLocalPosition(Vector3(0.0f, height + bob * std::abs(phase), 0.0f));
    body->SetLocalEulerAngles(Vector3(nod * phase, 0.0f, 0.0f));
  };
}

std::shared_ptr<const Platform::AnimatorController> GuestController() {
  // Built on the first call and then shared by all guests. It is handed out as const, so nothing
  // that belongs to one guest may be stored in it.
  static const std::shared_ptr<const Platform::AnimatorController> controller = [] {
    using Params = VelmoraView::GuestAnimation::Params;
    using Platform::AnimatorCondition;
    using Platform::AnimatorConditionMode;
    auto c = std::make_shared<Platform::AnimatorController>();
    // The names come from GuestAnimation::Params, so the component that drives the animator and
    // this graph can't drift apart on spelling.
    c->AddParameter(Params::Speed, Platform::AnimatorParameterType::Float);
    c->AddParameter(Params::Sitting, Platform::AnimatorParameterType::Bool);
    c->AddParameter(Params::Eat, Platform::AnimatorParameterType::Bool);
    c->AddState("Idle", Clip("Idle", 2.0f, true, BodyPose(0.9f, 0.01f, 0.5f, 0.0f)));
    c->AddState("Walk", Clip("Walk", 0.5f, true, BodyPose(0.9f, 0.06f, 2.0f, 0.0f)));
    // The seated states put the body at 0.7 instead of 0.9 and have no bob; Eat differs from Sit
    // by its nod of up to 10 degrees either way.
    c->AddState("Sit", Clip("Sit", 1.0f, true, BodyPose(0.7f, 0.0f, 0.5f, 0.0f)));
    c->AddState("Eat", Clip("Eat", 0.6f, true, BodyPose(0.7f, 0.0f, 1.6f, 10.0f)));
    const AnimatorCondition sitting{AnimatorConditionMode::If, Params::Sitting, 0.0f};
    const AnimatorCondition standing{AnimatorConditionMode::IfNot, Params::Sitting, 0.0f};
    const AnimatorCondition eating{AnimatorConditionMode::If, Params::Eat, 0.0f};
    const AnimatorCondition notEating{AnimatorConditionMode::IfNot, Params::Eat, 0.0f};
    // Sitting is reachable from both standing states, so a guest that sits down while its speed is
    // still above the threshold doesn't have to pass through Idle first. Eat is entered from Sit
    // alone.
    c->AddTransition("Idle", "Sit", {sitting});
    c->AddTransition("Walk", "Sit", {sitting});
    // Both speed transitions also ask for standing, so they don't compete with the move to Sit.
    // Greater and Less leave a speed of exactly 0.1 in the state it is in.
    c->AddTransition("Idle", "Walk", {standing, AnimatorCondition{AnimatorConditionMode::Greater, Params::Speed, 0.1f}});
    c->AddTransition("Walk", "Idle", {standing, AnimatorCondition{AnimatorConditionMode::Less, Params::Speed, 0.1f}});
    c->AddTransition("Sit", "Eat", {eating});
    c->AddTransition("Eat", "Sit", {notEating});
    c->AddTransition("Sit", "Idle", {standing});
    // Lets a guest stand up straight from eating even if the Eat flag is still set; without it the
    // figure would stay in the eating pose until that flag was cleared.
    c->AddTransition("Eat", "Idle", {standing});
    return c;
  }();
  return controller;
}

std::shared_ptr<const Platform::AnimatorController> CoinLabelController() {
  static const std::shared_ptr<const Platform::AnimatorController> controller = [] {
    auto c = std::make_shared<Platform::AnimatorController>();
    c->AddParameter(VelmoraView::PayEffect::ShowText, Platform::AnimatorParameterType::Trigger);
    // Scale zero hides the label without disabling its object, so the animator on that same object
    // stays able to react to the trigger.
    c->AddState("Hidden", Clip("Hidden", 0.0f, false, [](GameObject& object, float) {
                  object.transform().SetLocalScale(Vector3(0.0f));
                }));
    c->AddState("Show", Clip("Show", 1.2f, false, [](GameObject& object, float t) {
                  // The label shows at the panel scale of 0.01 for the first second and vanishes
                  // for the last 0.2 of the 1.2-second clip. Meanwhile it rises from 1.6: at t =
                  // 0.5 it is at 1.8 and still visible, at t = 1 it is at 2.0 and hidden.
                  const float s = t < 1.0f ? 0.01f : 0.0f;
                  object.transform().SetLocalPosition(Vector3(0.0f, 1.6f + 0.4f * t, 0.0f));
                  object.transform().SetLocalScale(Vector3(s));
                }));
    const Platform::AnimatorCondition show{Platform::AnimatorConditionMode::If, VelmoraView::PayEffect::ShowText, 0.0f};
    // Starting from any state lets a payment bring up the label whether it is hidden or not.
    c->AddAnyStateTransition("Show", {show}, true);
    // The condition list is empty, so the way back to Hidden needs no second parameter from
    // PayEffect.
    c->AddTransition("Show", "Hidden", {}, true, 1.0f);
    return c;
  }();
  return controller;
}

// The marks stack over the head: the patience ring, the wanted-dish bubble above it, the chair-group
// bubble above that; on the ring's right the pay rate, with the VIP tag on top of it, both below the
// bubble. A guest's marks reach 0.35 m to its left and 0.7 m to its right, so the marks of guests in
// neighbouring waiting slots (1.2 m apart and more) never meet; where the view brings two guests'
// marks together all the same (side chairs, guests walking by), MarkLayout lifts the one behind.
constexpr float MarkRise = 2.0f;
// Tags are 40 units wide, 0.4 in the world, so they span 0.3 to 0.7 to the side. That clears the
// countdown ring, whose half width is 0.28; a wider tag or ring needs a larger value here.
constexpr float TagSide = 0.5f;
constexpr float TagLift = 0.14f;

void BuildCountdown(GameObject& root, Platform::Canvas*& canvas, VelmoraView::TimeoutView*& view) {
  GameObject& panel = Panel(root, GuestTemplates::Countdown, MarkPlace{MarkRise, 0.0f, 0.0f}, Vector2(56.0f), canvas);
  Platform::Image& background = PanelImage(panel, "Background", Color(0.12f, 0.12f, 0.16f, 0.75f), Vector2(56.0f), "Circle");
  // The fill is 4 units smaller than the background, leaving a dark rim of 2 units around it.
  Platform::Image& fill = PanelImage(panel, "Fill", Color(0.0f, 1.0f, 0.0f, 1.0f), Vector2(52.0f), "Ring");
  fill.SetType(Platform::Image::Type::Filled);
  fill.SetFillMethod(Platform::FillMethod::Radial360);
  view = panel.AddComponent<VelmoraView::TimeoutView>(&background, &fill);
}

VelmoraView::RequiredChairView* BuildChairBubble(GameObject& root) {
  Platform::Canvas* canvas = nullptr;
  // Lift 1.3 puts this bubble above the food bubble, whose centre is at 0.66; changing either size
  // or lift means checking the other.
  GameObject& panel = Panel(root, GuestTemplates::ChairBubble, MarkPlace{MarkRise, 1.3f, 0.0f}, Vector2(64.0f), canvas);
  Platform::Image& background = PanelImage(panel, "Bubble", Color(1.0f), Vector2(64.0f), "Bubble");
  Platform::Image& icon = PanelImage(panel, "Icon", Color(1.0f), Vector2(44.0f));
  icon.GetComponent<Platform::RectTransform>()->SetAnchoredPosition(Vector2(0.0f, 4.0f));
  return panel.AddComponent<VelmoraView::RequiredChairView>(canvas, &background, &icon);
}

VelmoraView::RequiredFoodsView* BuildFoodBubble(GameObject& root) {
  Platform::Canvas* canvas = nullptr;
  // The bubble turns its tail towards the middle of the floor by mirroring the dialog with the panel's
  // own scale, so this panel keeps a scale of one and its contents carry the hundredth themselves.
  constexpr float Width = 0.7f;
  // With a unit scale of 1 the size is in world units. The bubble reaches 0.35 below its centre at
  // lift 0.66, so its lower edge is at 0.31, just over the ring's top at 0.28.
  GameObject& panel = Panel(root, GuestTemplates::FoodBubble, MarkPlace{MarkRise, 0.66f, 0.0f}, Vector2(Width), canvas, 1.0f);
  VelmoraView::RequiredFoodsView::Settings settings;
  settings.dialog = &PanelImage(panel, "Dialog", Color(1.0f), Vector2(Width), "Bubble");
  GameObject* content = GameObject::Create("Content", &panel.transform());
  // 0.7 * 100 = 70 units, scaled by 0.01 on the next line, covers the same 0.7 world units as the
  // dialog. The contents are thus laid out in the same units as the other panels.
  content->AddComponent<Platform::RectTransform>()->SetSizeDelta(Vector2(Width * 100.0f));
  content->transform().SetLocalScale(Vector3(0.01f));
  settings.timer = &PanelImage(*content, "Timer", Color(0.25f, 0.75f, 0.35f, 1.0f), Vector2(58.0f), "Ring");
  settings.timer->SetType(Platform::Image::Type::Filled);
  settings.timer->SetFillMethod(Platform::FillMethod::Radial360);
  // Starts empty, so no ring shows until the view gives it an amount.
  settings.timer->SetFillAmount(0.0f);
  settings.icon = &PanelImage(*content, "Icon", Color(1.0f), Vector2(50.0f));
  // Ring and icon are moved by the same 5 units so they stay concentric; the ring is 58 wide and
  // the icon 50, which leaves 4 units visible all round. The count below gets the same shift.
  for (Platform::Image* part : {settings.timer, settings.icon}) {
    part->GetComponent<Platform::RectTransform>()->SetAnchoredPosition(Vector2(0.0f, 5.0f));
  }
  settings.valueText = &PanelText(*content, "Count", 40.0f);
  settings.valueText->SetBold(true);
  settings.valueText->SetColor(Color(0.15f, 0.15f, 0.2f, 1.0f));
  settings.valueText->GetComponent<Platform::RectTransform>()->SetAnchoredPosition(Vector2(0.0f, 5.0f));
  return panel.AddComponent<VelmoraView::RequiredFoodsView>(settings);
}

// Furniture has colours of its own only.
Color NoPaint(FigurePart::Paint) { return Color(1.0f); }

// The colour of the guest's turn `index` in `colors`; the shirts' turns start with the guests' own.
Color InTurn(const std::vector<Color>& colors, unsigned index) { return colors[index % colors.size()]; }

// The cycle is one longer than the list, with the own colour at its start. With three others,
// indexes 0 to 4 give own, others[0], others[1], others[2], own. An empty list gives the own
// colour each time, whereas InTurn needs at least one colour because it divides by the size.
Color ShirtColor(const std::vector<Color>& others, Color own, unsigned index) {
  const auto count = static_cast<unsigned>(others.size());
  return index % (count + 1) == 0 ? own : others[index % (count + 1) - 1];
}

}  // namespace

// Each call makes a separate template with its own copies of the descriptions and its own turn
// counter. The counter sits behind a shared_ptr because a lambda's captures are const when it is
// called, and so that copies of the build function keep counting together.
PrefabPtr GuestTemplates::Guest(const GuestLookDesc& look, const PayTableDesc& pay, bool vip) {
  auto prefab = std::make_shared<Platform::Prefab>();
  prefab->name = vip ? "VipGuest" : "Guest";
  // Guests of one template take turns through a few shirt and hair colours (a counter of the template,
  // not the game's random draws, so a new level starts the turns again); a VIP wears the level's VIP
  // colour, a gold sash and a crown.
  prefab->build = [look, pay, vip, looks = LookData::Shipped().Guests(), made = std::make_shared<unsigned>(0)](GameObject& root) {
    // The value before the increment is used, so a template's first guest has index 0 and, unless
    // it is a VIP, wears the guests' own shirt colour.
    const unsigned index = (*made)++;
    struct Paints {
      Color shirt, skin, hair, gold;
    };
    // Hair moves three places per guest so it doesn't run in step with the skins: with four hair
    // colours the turns go 0, 3, 2, 1. A list length divisible by three would not be covered in
    // full. The VIP's extra 1 starts its turns at another colour.
    const Paints paints{vip ? looks.vipShirt : ShirtColor(looks.shirts, looks.shirt, index), InTurn(looks.skins, index),
                        InTurn(looks.hair, index * 3u + (vip ? 1u : 0u)), looks.vipGold};
    // One reference captured: the painter fits inside the std::function, so a guest's arrival
    // allocates nothing for it.
    TemplateParts::Figure(root, looks.figure, vip, [&paints](FigurePart::Paint paint) {
      switch (paint) {
        case FigurePart::Paint::Shirt: return paints.shirt;
        case FigurePart::Paint::Skin: return paints.skin;
        case FigurePart::Paint::Hair: return paints.hair;
        default: return paints.gold;
      }
    });

    auto* outline = root.AddComponent<Platform::Outline>(Color(1.0f, 0.85f, 0.2f, 1.0f));
    // Off until the presenter, which receives it through settings.outlines, switches it on.
    outline->SetEnabled(false);
    auto* collider = root.AddComponent<Platform::CapsuleCollider>();
    // The centre is at half the height of 1.8, so the capsule stands on the root's floor level.
    collider->center = Vector3(0.0f, 0.9f, 0.0f);
    collider->radius = 0.3f;
    collider->height = 1.8f;

    auto* agent = root.AddComponent<Platform::NavMeshAgent>();
    // Speed comes from the look passed to this template, while the other agent values come from
    // the look data shared by all guests.
    agent->speed = look.speed;
    agent->acceleration = looks.acceleration;
    agent->angularSpeed = looks.angularSpeed;
    agent->radius = looks.radius;
    agent->stoppingDistance = looks.stoppingDistance;
    auto* movement = root.AddComponent<VelmoraPresenter::AIMovement>();

    Platform::Canvas* countdownCanvas = nullptr;
    VelmoraView::TimeoutView* countdown = nullptr;
    // Must run before GuestTimeout is added, which takes the view this call writes to `countdown`.
    // The canvas is filled in as well but not needed further here.
    BuildCountdown(root, countdownCanvas, countdown);
    auto* timeout = root.AddComponent<VelmoraPresenter::GuestTimeout>(countdown);

    VelmoraPresenter::GuestPresenter::Settings settings;
    settings.movement = movement;
    settings.timeout = timeout;
    settings.outlines = {outline};
    // Added after movement and timeout because its settings point to both. The tap target,
    // animation, bubbles and pay rate below all take this pointer in turn.
    auto* guest = root.AddComponent<VelmoraPresenter::GuestPresenter>(std::move(settings));
    // A tap beside a guest selects it only while it waits to be seated.
    root.AddComponent<VelmoraPresenter::TapTarget>([guest] { return guest->IsWaiting(); });
    auto* payer = root.AddComponent<VelmoraPresenter::GuestPayer>(pay.rates, pay.chance);

    root.AddComponent<Platform::Animator>(GuestController());
    root.AddComponent<VelmoraView::GuestAnimation>(agent, guest);
    root.AddComponent<VelmoraView::RotationTriggerMarker>();
    // The argument is evaluated first, so the bubble exists by the time the presenter is
    // constructed; the presenter sits on the root and the view on the panel below it.
    root.AddComponent<VelmoraPresenter::RequiredChairPresenter>(guest, BuildChairBubble(root));
    root.AddComponent<VelmoraPresenter::RequiredFoodsPresenter>(guest, BuildFoodBubble(root));

    GameObject* burstPoint = GameObject::Create("AngryPoint", &root.transform());
    burstPoint->transform().SetLocalPosition(Vector3(0.0f, 1.8f, 0.0f));
    // The burst point is at the top of the capsule, 1.8 up. AngryBurst returns the same prefab for
    // each guest, so the effect isn't built again per arrival.
    root.AddComponent<VelmoraView::GuestAngryEffect>(timeout, AngryBurst(), &burstPoint->transform());

    Platform::Canvas* rateCanvas = nullptr;
    GameObject& rate = Panel(root, PayRateMark, MarkPlace{MarkRise, -TagLift, TagSide}, Vector2(40.0f, 26.0f), rateCanvas);
    PanelImage(rate, "Badge", Color(0.1f, 0.42f, 0.18f, 0.92f), Vector2(40.0f, 26.0f), "RoundedRect");
    Platform::Text& rateText = PanelText(rate, "Value", 24.0f);
    rateText.SetBold(true);
    rateText.SetShrinkToFit(true);
    rateText.SetColor(Color(0.85f, 1.0f, 0.6f, 1.0f));
    // Takes the payer made above, so the label and the payment work from the same component rather
    // than from two copies of the rates.
    rate.AddComponent<VelmoraView::PayRateCanvas>(&rateText, payer, guest);

    if (vip) {
      Platform::Canvas* vipCanvas = nullptr;
      GameObject& mark = Panel(root, VipMark, MarkPlace{MarkRise, TagLift, TagSide}, Vector2(40.0f, 24.0f), vipCanvas);
      PanelImage(mark, "Badge", Color(0.45f, 0.15f, 0.55f, 0.95f), Vector2(40.0f, 24.0f), "RoundedRect");
      Platform::Text& label = PanelText(mark, "Label", 18.0f);
      label.SetText("VIP");
      label.SetBold(true);
      label.SetShrinkToFit(true);
      label.SetColor(Color(1.0f, 0.85f, 0.2f, 1.0f));
      mark.AddComponent<VelmoraView::VipCanvas>(guest);
    }
  };
  return prefab;
}

// Made per call because the reach of the food trigger differs by chair zone; the description is
// copied into the build function, so the caller's object need not outlive this call.
PrefabPtr GuestTemplates::Chair(const ChairZoneDesc& chair) {
  auto prefab = std::make_shared<Platform::Prefab>();
  prefab->name = "Chair";
  prefab->build = [chair](GameObject& root) {
    // A stool-height chair with a cushion and a low back, low enough that the seated guest shows.
    TemplateParts::Figure(root, LookData::Shipped().Furniture("chair"), false, NoPaint);
    auto* outline = root.AddComponent<Platform::Outline>(Color(0.3f, 1.0f, 0.4f, 1.0f));
    outline->SetEnabled(false);
    root.AddComponent<Platform::BoxCollider>(Vector3(0.7f, 1.0f, 0.7f), Vector3(0.0f, 0.5f, 0.0f));
    // No condition is passed here, unlike the guest's target, which answers only while the guest
    // waits.
    root.AddComponent<VelmoraPresenter::TapTarget>();
    auto* presenter = root.AddComponent<VelmoraPresenter::ChairPresenter>(std::vector<Platform::Outline*>{outline});

    // The reach gets a child object of its own so its collider and Trigger stay apart from the
    // root's box, which has the chair's size. The description's centre goes into the child's
    // position, so the box itself is centred on zero.
    GameObject* reach = GameObject::Create(FoodTrigger, &root.transform());
    reach->transform().SetLocalPosition(chair.reachCenter);
    reach->AddComponent<Platform::BoxCollider>(chair.reachSize, Vector3(0.0f));
    auto* trigger = reach->AddComponent<VelmoraPresenter::Trigger>();

    // An empty holder 0.95 up and 0.55 in front along local z; the mediator receives it below as
    // the food container.
    GameObject* plate = GameObject::Create(Plate, &root.transform());
    plate->transform().SetLocalPosition(Vector3(0.0f, 0.95f, 0.55f));

    GameObject* coins = GameObject::Create(CoinLabel, &root.transform());
    coins->transform().SetLocalPosition(Vector3(0.0f, 1.6f, 0.0f));
    // Starts at scale zero, like the Hidden clip, so the label isn't seen at full size before the
    // animator's first pose. Shown at 0.01, its 160 by 60 units become 1.6 by 0.6.
    coins->transform().SetLocalScale(Vector3(0.0f));
    coins->AddComponent<Platform::RectTransform>()->SetSizeDelta(Vector2(160.0f, 60.0f));
    auto* coinCanvas = coins->AddComponent<Platform::Canvas>();
    coinCanvas->SetRenderMode(Platform::RenderMode::WorldSpace);
    coinCanvas->SetReceivesRaycasts(false);
    coins->AddComponent<VelmoraUtils::WorldCanvasInitializer>();
    coins->AddComponent<VelmoraView::LookToCamera>(true);
    Platform::Text& amount = PanelText(*coins, "Amount", 56.0f);
    amount.SetBold(true);
    amount.SetColor(Color(1.0f, 0.85f, 0.2f, 1.0f));
    auto* animator = coins->AddComponent<Platform::Animator>(CoinLabelController());
    GameObject* sparkle = GameObject::Create("Coins", &root.transform());
    sparkle->transform().SetLocalPosition(Vector3(0.0f, 1.2f, 0.3f));
    auto* effect = sparkle->AddComponent<Platform::ParticleSystem>(LookData::Shipped().Particles(LookData::PaySparkle));
    auto* payEffect = root.AddComponent<VelmoraView::PayEffect>(&amount, animator, effect);
    coins->AddComponent<PopupMark>(payEffect);

    VelmoraPresenter::EatingMediator::Settings settings;
    settings.selfChair = presenter;
    settings.foodTrigger = trigger;
    settings.payEffect = payEffect;
    settings.foodContainer = &plate->transform();
    // Comes last because its settings refer to the presenter, trigger, pay effect and plate, all
    // of which must exist by now.
    root.AddComponent<VelmoraPresenter::EatingMediator>(settings);
  };
  return prefab;
}

PrefabPtr GuestTemplates::WaitingSlot() {
  // The slot takes no parameters, so a single prefab made on first use serves all callers.
  static const PrefabPtr slot = [] {
    auto prefab = std::make_shared<Platform::Prefab>();
    prefab->name = "WaitingSlot";
    prefab->build = [](GameObject& root) {
      // A ring on the floor with two footprints: where a guest stands and waits.
      TemplateParts::Figure(root, LookData::Shipped().Furniture("waitingSlot"), false, NoPaint);
      root.AddComponent<VelmoraPresenter::WaitingSlot>();
    };
    return prefab;
  }();
  return slot;
}

PrefabPtr GuestTemplates::AngryBurst() {
  // The particle settings are read on the first call only and kept in the static prefab from then
  // on.
  static const PrefabPtr burst = Burst(LookData::AngryBurst, LookData::Shipped().Particles(LookData::AngryBurst));
  return burst;
}

}  // namespace VelmoraLevels
