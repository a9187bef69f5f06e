/*
 * Builds in code what the level selection shows: the animator of the button that opens it, the
 * screen and the rows of its list. The screen and the row are prefabs that hold a build function,
 * which creates the child elements, collects pointers to them in a Settings struct and adds the
 * component that works them last. The screen passes the row prefab on as the template for its
 * list. The animator and the row are made once and shared, while each call for a screen makes a
 * new prefab around the given level list.
 */
#include "levels/LevelSelectTemplates.h"

#include <cmath>

#include "levels/ButtonMask.h"
#include "levels/IconPainter.h"
#include "levels/LevelItemView.h"
#include "levels/LevelsCanvasHandler.h"
#include "levels/SelectLevelsCanvas.h"
#include "platform/animation/AnimationClip.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/TapOutside.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/OrientationLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "levels/SelectLevelsPresenter.h"

namespace VelmoraLevels {

namespace {

using Platform::Color;
using Platform::Vector2;

// One name for both registering the painter and setting the sprite in BuildRow; the two have to
// match for the padlock to be found.
constexpr const char* PadlockSprite = "Padlock";
// Canvas units: on the smallest phone (a third of a pixel each) a button of 140 is 46 px across.
constexpr float ButtonWidth = 260.0f;
constexpr float ButtonHeight = 140.0f;
constexpr float CloseSize = 140.0f;
constexpr const char* YouHereText = "YOU ARE\nHERE";  // two lines: as large as the buttons' captions

// Makes a clip whose pose is a function of time instead of stored keys. The scale is a plain
// function pointer, so only lambdas without captures can be passed. It sets x and y alike and
// leaves z at 1.
std::shared_ptr<const Platform::AnimationClip> ScaleClip(const char* name, float length, bool loop, float (*scale)(float)) {
  auto clip = std::make_shared<Platform::AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->loop = loop;
  clip->pose = [scale](Platform::GameObject& object, float time) {
    object.transform().SetLocalScale(Platform::Vector3(scale(time), scale(time), 1.0f));
  };
  return clip;
}

// Uses one point as anchor and pivot, so the position is the distance between that point of the
// parent and the same point of the element. Anchor (1, 0.5) with position (-30, 0) centres the
// element vertically with its right edge 30 units inside the parent's.
void Place(Platform::RectTransform* rect, Vector2 anchor, Vector2 position) {
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(position);
}

// The place is fixed, so the "BUY" and "GO" buttons of a row lie exactly on each other, and on the
// "YOU ARE HERE" plate, whenever more than one of them is shown.
Platform::Button* RowButton(const char* name, Platform::Transform& parent, Color color, const char* caption) {
  Platform::Button* button = Platform::UiObjects::CreateButton(name, parent, Vector2(ButtonWidth, ButtonHeight));
  button->targetGraphic()->SetColor(color);
  Place(button->gameObject().GetComponent<Platform::RectTransform>(), Vector2(1.0f, 0.5f), Vector2(-30.0f, 0.0f));
  Platform::UiObjects::CreateText("Caption", button->transform(), Vector2(ButtonWidth - 20.0f, 90.0f), caption)->SetFontSize(44.0f);
  return button;
}

// Fills the settings piece by piece and adds the view at the end, because the view takes them when
// it is added. A new element has to be created before that last line.
void BuildRow(Platform::GameObject& root) {
  root.SetLayer(Platform::UiObjects::Layer);
  root.AddComponent<Platform::RectTransform>()->SetSizeDelta(Vector2(940.0f, 240.0f));
  root.AddComponent<Platform::Image>()->SetColor(Color(0.96f, 0.92f, 0.84f, 1.0f));
  Platform::Transform& t = root.transform();
  View::LevelItemView::Settings s;
  s.icon = Platform::UiObjects::CreateImage("Icon", t, Vector2(160.0f), Color(1.0f));
  Place(s.icon->rectTransform(), Vector2(0.0f, 0.5f), Vector2(20.0f, 0.0f));
  // The name between the icon and the button; a long one ("Skyline Noodle Palace") is drawn smaller.
  s.name = Platform::UiObjects::CreateText("Name", t, Vector2(430.0f, 70.0f), "");
  // The name starts at 200, right of the icon that ends at 180, and is 430 wide, so it ends at
  // 630. In a row of 940 the button starts at 940 - 30 - 260 = 650, which leaves a gap of 20.
  Place(s.name->rectTransform(), Vector2(0.0f, 1.0f), Vector2(200.0f, -30.0f));
  s.name->SetFontSize(48.0f);
  s.name->SetShrinkToFit(true);
  s.name->SetColor(Platform::Color(0.3f, 0.2f, 0.14f, 1.0f));
  s.price = Platform::UiObjects::CreateText("Price", t, Vector2(300.0f, 60.0f), "");
  Place(s.price->rectTransform(), Vector2(0.0f, 0.0f), Vector2(200.0f, 30.0f));
  s.price->SetFontSize(40.0f);
  s.price->SetColor(Platform::Color(0.3f, 0.2f, 0.14f, 1.0f));
  // The size of 0 is only a start: Stretch makes the shade cover the whole row. It is no raycast
  // target, so it does not take the taps meant for the buttons.
  s.lockMask = Platform::UiObjects::CreateImage("LockMask", t, Vector2(0.0f), Color(0.0f, 0.0f, 0.0f, 0.35f));
  s.lockMask->rectTransform()->Stretch();
  s.lockMask->SetRaycastTarget(false);
  // A padlock where the buttons would be: this restaurant is out of reach for now.
  IconPainter::Register(PadlockSprite, [] { return IconPainter::Padlock(); });
  s.lockedImage = Platform::UiObjects::CreateImage("Locked", t, Vector2(110.0f), Color(1.0f));
  s.lockedImage->SetSprite(PadlockSprite);
  Place(s.lockedImage->rectTransform(), Vector2(1.0f, 0.5f), Vector2(-95.0f, 0.0f));
  s.lockedImage->SetRaycastTarget(false);
  s.lockedImage->SetEnabled(false);
  s.youHereImage = Platform::UiObjects::CreateImage("YouHere", t, Vector2(ButtonWidth, ButtonHeight), Color(0.3f, 0.7f, 0.9f, 1.0f));
  Place(s.youHereImage->rectTransform(), Vector2(1.0f, 0.5f), Vector2(-30.0f, 0.0f));
  s.youHereImage->SetRaycastTarget(false);
  s.youHereImage->SetEnabled(false);
  s.youHereLabel = Platform::UiObjects::CreateText("YouHereLabel", s.youHereImage->transform(), Vector2(ButtonWidth - 10.0f, ButtonHeight - 10.0f),
                                                   YouHereText);
  s.youHereLabel->SetFontSize(36.0f);
  s.youHereLabel->SetBold(true);
  // The plate and its label are disabled separately, so showing "YOU ARE HERE" means enabling
  // both.
  s.youHereLabel->SetEnabled(false);
  s.unlockButton = RowButton("UnlockButton", t, Color(0.95f, 0.62f, 0.18f, 1.0f), "BUY");
  s.selectButton = RowButton("SelectButton", t, Color(0.30f, 0.72f, 0.35f, 1.0f), "GO");
  Platform::Image* veil = Platform::UiObjects::CreateImage("Mask", s.unlockButton->transform(), Vector2(ButtonWidth, ButtonHeight),
                                                           Color(0.0f, 0.0f, 0.0f, 0.45f));
  // Without this the dimming image, which is as large as the button, would catch the taps meant
  // for the unlock button under it.
  veil->SetRaycastTarget(false);
  veil->gameObject().AddComponent<ButtonMask>(s.unlockButton);
  root.AddComponent<View::LevelItemView>(s);
}

}  // namespace

// The controller is built on the first call and shared by later ones. No transition leads back to
// "Hidden", so a button once shown stays shown. Attention that is set while the button is hidden
// waits, since only the show trigger leads out of "Hidden".
std::shared_ptr<const Platform::AnimatorController> LevelSelectTemplates::OpenButtonController() {
  static const std::shared_ptr<const Platform::AnimatorController> controller = [] {
    using Platform::AnimatorConditionMode;
    auto c = std::make_shared<Platform::AnimatorController>();
    c->AddParameter(VelmoraPresenter::SelectLevelsPresenter::ShowButtonTrigger, Platform::AnimatorParameterType::Trigger);
    c->AddParameter(VelmoraPresenter::SelectLevelsPresenter::AttentionParameter, Platform::AnimatorParameterType::Bool);
    c->AddState("Hidden", ScaleClip("Hidden", 0.1f, true, [](float) { return 0.0f; }));
    c->AddState("Shown", ScaleClip("Shown", 0.1f, true, [](float) { return 1.0f; }));
    // One full sine wave per 0.8 seconds: the scale is 1.12 at 0.2, 0.88 at 0.6 and 1 again at
    // 0.8, so the loop restarts without a jump. A changed length has to be changed in the divisor
    // too.
    c->AddState("Attention", ScaleClip("Attention", 0.8f, true, [](float t) {
      return 1.0f + 0.12f * std::sin(t / 0.8f * 6.2831853f);
    }));
    c->AddTransition("Hidden", "Shown", {{AnimatorConditionMode::If, VelmoraPresenter::SelectLevelsPresenter::ShowButtonTrigger}});
    c->AddTransition("Shown", "Attention", {{AnimatorConditionMode::If, VelmoraPresenter::SelectLevelsPresenter::AttentionParameter}});
    c->AddTransition("Attention", "Shown", {{AnimatorConditionMode::IfNot, VelmoraPresenter::SelectLevelsPresenter::AttentionParameter}});
    return c;
  }();
  return controller;
}

// The row depends on no argument, so a single prefab serves every screen.
Platform::PrefabPtr LevelSelectTemplates::Row() {
  static const Platform::PrefabPtr prefab = [] {
    auto p = std::make_shared<Platform::Prefab>();
    p->name = "LevelItemView";
    p->layer = Platform::UiObjects::Layer;
    p->build = BuildRow;
    return p;
  }();
  return prefab;
}

Platform::PrefabPtr LevelSelectTemplates::Screen(std::shared_ptr<const Data::LevelsDataBase> levels) {
  auto p = std::make_shared<Platform::Prefab>();
  p->name = "SelectLevelsCanvas";
  p->layer = Platform::UiObjects::Layer;
  // The list is captured as a shared pointer by value, so it lives as long as the prefab, even
  // when the caller has let go of it.
  p->build = [levels](Platform::GameObject& root) {
    root.SetLayer(Platform::UiObjects::Layer);
    root.AddComponent<Platform::RectTransform>()->Stretch();
    root.AddComponent<Platform::Canvas>()->SetSortingOrder(30);
    Platform::Transform& t = root.transform();
    // Unlike the shades in the rows, this veil stays a raycast target: it has to receive the taps
    // that land beside the panel.
    Platform::Image* veil = Platform::UiObjects::CreateImage("Veil", t, Vector2(0.0f), Color(0.0f, 0.0f, 0.0f, 0.55f));
    veil->rectTransform()->Stretch();
    Platform::Image* panel = Platform::UiObjects::CreateImage("Panel", t, Vector2(1000.0f, 1120.0f), Color(0.99f, 0.97f, 0.92f, 1.0f));
    Platform::Transform& panelTransform = panel->transform();
    // A landscape window's canvas is about 1080 units high: there the panel is wider and lower,
    // which its three rows fit.
    root.AddComponent<Platform::OrientationLayout>()->Add(
        panel->rectTransform(), Platform::OrientationLayout::Placement::At(Vector2(0.5f), Vector2(0.0f), Vector2(1200.0f, 1040.0f)));
    Platform::Text* title = Platform::UiObjects::CreateText("Title", panelTransform, Vector2(700.0f, 100.0f), "Restaurants");
    Place(title->rectTransform(), Vector2(0.5f, 1.0f), Vector2(0.0f, -30.0f));
    title->SetFontSize(64.0f);
    title->SetColor(Platform::Color(0.3f, 0.2f, 0.14f, 1.0f));
    // Created ahead of the components below because the tap outside and the screen's settings both
    // need a pointer to it.
    Platform::Button* close = Platform::UiObjects::CreateButton("CloseButton", panelTransform, Vector2(CloseSize));
    close->targetGraphic()->SetColor(Color(0.85f, 0.25f, 0.2f, 1.0f));
    Place(close->gameObject().GetComponent<Platform::RectTransform>(), Vector2(1.0f, 1.0f), Vector2(-20.0f, -20.0f));
    Platform::UiObjects::CreateText("X", close->transform(), Vector2(CloseSize - 10.0f), "X")->SetFontSize(72.0f);
    close->gameObject().AddComponent<Platform::BackAction>();  // Escape closes the screen too
    veil->gameObject().AddComponent<Platform::TapOutside>(close);  // and so does a tap beside the panel
    Platform::RectTransform* list = Platform::UiObjects::CreateElement("Levels", panelTransform, Vector2(0.0f));
    list->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    // The list is the panel less 60 in width and 220 in height: 940 by 900 in the 1000 by 1120
    // panel, 1140 by 820 in the landscape one. Three rows of 240 with two gaps of 24 take 768, so
    // they fit both.
    list->SetSizeDelta(Vector2(-60.0f, -220.0f));
    list->SetAnchoredPosition(Vector2(0.0f, -80.0f));
    list->gameObject().AddComponent<Platform::VerticalLayoutGroup>()->SetSpacing(24.0f);

    // Added before the canvas component, whose settings carry a pointer to it.
    auto* handler = root.AddComponent<LevelsCanvasHandler>();
    SelectLevelsCanvas::Settings s;
    s.dataBase = levels;
    s.viewTemplate = Row();
    s.container = &list->transform();
    s.handlerRef = handler;
    s.closeButton = close;
    root.AddComponent<SelectLevelsCanvas>(std::move(s));
  };
  return p;
}

}  // namespace VelmoraLevels
