/*
 * Builds the chef upgrade screen in code: the screen itself, its two kinds of row, a dividing line
 * and the burst of a clicked button. Each template is made on the first request and shared from
 * then on. The build functions follow one pattern: create the widgets, collect their pointers in a
 * Settings struct, and add the view component last, when the struct is complete. The templates
 * refer to one another: the screen hands the row templates to its canvas component, and the price
 * buttons in the rows use the burst.
 */
#include "view/UpgradeScreenTemplates.h"

#include <memory>

#include "platform/particles/ParticleSystem.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/TapOutside.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/OrientationLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "view/ChefUpgradeCanvas.h"
#include "view/CookTimeUpgradeView.h"
#include "view/EventButton.h"
#include "view/EventButtonMask.h"
#include "view/RecipeItemView.h"
#include "view/UIButtonEffect.h"

namespace VelmoraView {

namespace {

using Platform::Color;
using Platform::Vector2;
using Placement = Platform::OrientationLayout::Placement;

// Sizes in canvas units. The smallest phone (360 px wide) draws a unit at a third of a pixel, so a
// text of 36 units is 12 px high there and a button of 140 units 46 px across: readable, and wide
// enough for a finger.
constexpr float ButtonWidth = 270.0f;
constexpr float ButtonHeight = 140.0f;
constexpr float CloseSize = 140.0f;
constexpr float SmallText = 36.0f;

// The anchor serves as the pivot too, so position is the offset between a point of the element and
// the same point of its parent. Anchor (1, 0) with (-25, 20) puts the element's lower right corner
// 25 units left of and 20 above the parent's. Offsets from a right or top edge must therefore be
// negative to stay inside.
Platform::RectTransform* Place(Platform::RectTransform* rect, Vector2 anchor, Vector2 position) {
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(position);
  return rect;
}

// The label starts empty: its text comes from the caller or, later, from the view. The colour is a
// default that a caller may replace, as the lock hint does.
Platform::Text* Label(const char* name, Platform::Transform& parent, Vector2 size, Vector2 anchor, Vector2 position,
                      float fontSize) {
  Platform::Text* text = Platform::UiObjects::CreateText(name, parent, size, "");
  Place(text->rectTransform(), anchor, position);
  text->SetFontSize(fontSize);
  text->SetColor(Color(0.3f, 0.2f, 0.14f, 1.0f));  // dark brown on the cream panel
  return text;
}

// A button saying what it does over its price, a veil shown while it cannot be used, and a burst on
// every click.
EventButton* PriceButton(const char* name, Platform::Transform& parent, Vector2 anchor, Vector2 position, Color color,
                         const char* caption, Platform::Text** priceLabel) {
  Platform::Image* image = Platform::UiObjects::CreateImage(name, parent, Vector2(ButtonWidth, ButtonHeight), color);
  Place(image->rectTransform(), anchor, position);
  auto* button = image->gameObject().AddComponent<EventButton>();
  button->SetTargetGraphic(image);
  Platform::Text* what = Platform::UiObjects::CreateText("Caption", image->transform(), Vector2(ButtonWidth - 20.0f, 48.0f), caption);
  // The caption takes the units from 10 to 58 below the top edge. The price, 66 high and 10 above
  // the bottom, begins at 140 - 76 = 64, so the two lines keep 6 units apart.
  Place(what->rectTransform(), Vector2(0.5f, 1.0f), Vector2(0.0f, -10.0f));
  what->SetFontSize(SmallText);
  what->SetBold(true);
  Platform::Text* price = Platform::UiObjects::CreateText("Price", image->transform(), Vector2(ButtonWidth - 20.0f, 66.0f), "");
  Place(price->rectTransform(), Vector2(0.5f, 0.0f), Vector2(0.0f, 10.0f));
  price->SetFontSize(48.0f);
  price->SetBold(true);
  // A long price gets smaller instead of running out of its 250 units.
  price->SetShrinkToFit(true);
  *priceLabel = price;
  Platform::Image* veil = Platform::UiObjects::CreateImage("Mask", image->transform(), Vector2(ButtonWidth, ButtonHeight),
                                                           Color(0.0f, 0.0f, 0.0f, 0.45f));
  // The veil covers the whole button, so it must let taps through: the button itself has to
  // receive them to report a refused click.
  veil->SetRaycastTarget(false);
  veil->gameObject().AddComponent<EventButtonMask>(button);
  // The burst's copies go under the button's own transform, so they appear at the button and move
  // with it when the list moves.
  image->gameObject().AddComponent<UIButtonEffect>(button, UpgradeScreenTemplates::ClickBurst(), &image->transform());
  return button;
}

// A sign of the same size as a price button, so it can stand in the button's place. It starts
// hidden, waiting for the view to switch it on, and takes no taps unless the caller turns that on
// again.
Platform::GameObject* Group(const char* name, Platform::Transform& parent, Vector2 anchor, Vector2 position, Color color,
                            const char* caption) {
  Platform::Image* image = Platform::UiObjects::CreateImage(name, parent, Vector2(ButtonWidth, ButtonHeight), color);
  Place(image->rectTransform(), anchor, position);
  image->SetRaycastTarget(false);
  Platform::UiObjects::CreateText("Caption", image->transform(), Vector2(ButtonWidth - 20.0f, 90.0f), caption)->SetFontSize(44.0f);
  image->gameObject().SetActive(false);
  return &image->gameObject();
}

// The width of 940 is that of the list in portrait: the panel's 1000 less 60.
void RowBackground(Platform::GameObject& root, float height) {
  root.SetLayer(Platform::UiObjects::Layer);
  root.AddComponent<Platform::RectTransform>()->SetSizeDelta(Vector2(940.0f, height));
  auto* background = root.AddComponent<Platform::Image>();
  background->SetColor(Color(0.96f, 0.92f, 0.84f, 1.0f));
}

// The two price buttons and the MAX and LOCKED signs share one spot at the lower right, and
// RecipeItemView switches them on and off. Moving one of them means moving all four.
void BuildRecipeRow(Platform::GameObject& root) {
  RowBackground(root, 230.0f);
  Platform::Transform& t = root.transform();
  RecipeItemView::Settings s;
  s.icon = Platform::UiObjects::CreateImage("Icon", t, Vector2(170.0f), Color(1.0f));
  Place(s.icon->rectTransform(), Vector2(0.0f, 0.5f), Vector2(25.0f, 0.0f));
  // The name runs from 215 to 635, just short of the buttons, whose left edge is at 940 - 25 - 270
  // = 645.
  s.name = Label("Name", t, Vector2(420.0f, 60.0f), Vector2(0.0f, 1.0f), Vector2(215.0f, -20.0f), 44.0f);
  s.name->SetShrinkToFit(true);  // a long dish name stays on its line, clear of the price below
  s.costInfo = Label("CostInfo", t, Vector2(300.0f, 50.0f), Vector2(0.0f, 0.5f), Vector2(215.0f, 0.0f), SmallText);
  s.level = Label("Level", t, Vector2(200.0f, 50.0f), Vector2(0.0f, 0.0f), Vector2(215.0f, 20.0f), SmallText);
  // Ends 62 units below the row's top, 8 above the buttons, which begin at 230 - 20 - 140 = 70.
  s.differencePrice = Label("Difference", t, Vector2(ButtonWidth, 50.0f), Vector2(1.0f, 1.0f), Vector2(-25.0f, -12.0f), SmallText);
  s.unlockButton = PriceButton("UnlockButton", t, Vector2(1.0f, 0.0f), Vector2(-25.0f, 20.0f),
                               Color(0.95f, 0.62f, 0.18f, 1.0f), RecipeItemView::UnlockCaption, &s.unlockPrice);
  s.upgradeButton = PriceButton("UpgradeButton", t, Vector2(1.0f, 0.0f), Vector2(-25.0f, 20.0f),
                                Color(0.30f, 0.72f, 0.35f, 1.0f), RecipeItemView::UpgradeCaption, &s.upgradePrice);
  s.completeGroup = Group("Complete", t, Vector2(1.0f, 0.0f), Vector2(-25.0f, 20.0f), Color(0.45f, 0.45f, 0.5f, 1.0f), "MAX");
  s.lockGroup = Group("Locked", t, Vector2(1.0f, 0.0f), Vector2(-25.0f, 20.0f), Color(0.35f, 0.35f, 0.4f, 1.0f), "LOCKED");
  // A tap on LOCKED answers with what opens the row.
  auto* lockImage = s.lockGroup->GetComponent<Platform::Image>();
  // Group turned taps off for this image; without this line the lock button would never be
  // clicked.
  lockImage->SetRaycastTarget(true);
  s.lockButton = s.lockGroup->AddComponent<Platform::Button>();
  s.lockButton->SetTargetGraphic(lockImage);
  // Lies over the earnings and level labels, which the view hides while the hint shows. Its top,
  // 10 + 140 = 150 units above the row's bottom, just meets the lower edge of the name at 230 - 80
  // = 150, so the name stays readable.
  s.lockHint = Label("LockHint", t, Vector2(420.0f, 140.0f), Vector2(0.0f, 0.0f), Vector2(215.0f, 10.0f), SmallText);
  s.lockHint->SetText(RecipeItemView::LockHint);
  s.lockHint->SetColor(Color(0.75f, 0.2f, 0.12f, 1.0f));
  s.lockHint->SetAlignment(Platform::TextAnchor::MiddleLeft);
  // Only the text is switched off, not its object, to match the view, which shows the hint with
  // SetEnabled.
  s.lockHint->SetEnabled(false);
  // The view takes its pointers from the settings on construction, so a widget put into s after
  // this line would not reach it.
  root.AddComponent<RecipeItemView>(s);
}

// Has no unlock button and no lock sign, only the upgrade button and the MAX sign at one spot. The
// title is written here once, as the settings have no field for it.
void BuildCookTimeRow(Platform::GameObject& root) {
  RowBackground(root, 220.0f);
  Platform::Transform& t = root.transform();
  Label("Title", t, Vector2(380.0f, 60.0f), Vector2(0.0f, 1.0f), Vector2(25.0f, -20.0f), 44.0f)->SetText("Cooking speed");
  CookTimeUpgradeView::Settings s;
  s.timeInfo = Label("TimeInfo", t, Vector2(300.0f, 50.0f), Vector2(0.0f, 0.0f), Vector2(25.0f, 30.0f), 38.0f);
  s.difference = Label("Difference", t, Vector2(ButtonWidth, 50.0f), Vector2(1.0f, 1.0f), Vector2(-25.0f, -12.0f), SmallText);
  s.upgradeButton = PriceButton("UpgradeButton", t, Vector2(1.0f, 0.0f), Vector2(-25.0f, 20.0f),
                                Color(0.30f, 0.72f, 0.35f, 1.0f), RecipeItemView::UpgradeCaption, &s.price);
  s.completeGroup = Group("Complete", t, Vector2(1.0f, 0.0f), Vector2(-25.0f, 20.0f), Color(0.45f, 0.45f, 0.5f, 1.0f), "MAX");
  root.AddComponent<CookTimeUpgradeView>(s);
}

void BuildScreen(Platform::GameObject& root) {
  root.SetLayer(Platform::UiObjects::Layer);
  root.AddComponent<Platform::RectTransform>()->Stretch();
  auto* canvas = root.AddComponent<Platform::Canvas>();
  canvas->SetSortingOrder(20);
  Platform::Transform& t = root.transform();
  // A veil over the whole floor: no tap passes the open screen.
  Platform::Image* veil = Platform::UiObjects::CreateImage("Veil", t, Vector2(0.0f), Color(0.0f, 0.0f, 0.0f, 0.55f));
  // Created with no size of its own; stretching makes it cover the canvas whatever the window's
  // shape.
  veil->rectTransform()->Stretch();
  Platform::Image* panel = Platform::UiObjects::CreateImage("Panel", t, Vector2(1000.0f, 1440.0f), Color(0.99f, 0.97f, 0.92f, 1.0f));
  Platform::Transform& p = panel->transform();
  // A landscape window's canvas is about 1080 units high: the portrait panel (header over the list)
  // would be cut, so there the header becomes a column left of the list.
  auto* turn = root.AddComponent<Platform::OrientationLayout>();
  // At 1040 units high the landscape panel leaves 20 above and below on a canvas of 1080.
  turn->Add(panel->rectTransform(), Placement::At(Vector2(0.5f), Vector2(0.0f), Vector2(1640.0f, 1040.0f)));

  ChefUpgradeCanvas::Settings s;
  s.chefImage = Platform::UiObjects::CreateImage("ChefImage", p, Vector2(200.0f), Color(1.0f));
  Place(s.chefImage->rectTransform(), Vector2(0.0f, 1.0f), Vector2(30.0f, -30.0f));
  turn->Add(s.chefImage->rectTransform(), Placement::At(Vector2(0.0f, 1.0f), Vector2(80.0f, -60.0f), Vector2(200.0f)));
  // In portrait the name begins 30 units right of the picture, which ends at 230, and stops at
  // 780, short of the close button's left edge at 1000 - 20 - 140 = 840.
  s.chefName = Label("ChefName", p, Vector2(520.0f, 90.0f), Vector2(0.0f, 1.0f), Vector2(260.0f, -80.0f), 56.0f);
  s.chefName->SetBold(true);
  s.chefName->SetShrinkToFit(true);
  // In landscape the name goes under the picture, which ends at 60 + 200 = 260. It spans 20 to 340
  // across, so the list can begin at 360.
  turn->Add(s.chefName->rectTransform(), Placement::At(Vector2(0.0f, 1.0f), Vector2(20.0f, -290.0f), Vector2(320.0f, 90.0f)));
  s.closeButton = Platform::UiObjects::CreateButton("CloseButton", p, Vector2(CloseSize));
  s.closeButton->targetGraphic()->SetColor(Color(0.85f, 0.25f, 0.2f, 1.0f));
  Place(s.closeButton->gameObject().GetComponent<Platform::RectTransform>(), Vector2(1.0f, 1.0f), Vector2(-20.0f, -20.0f));
  Platform::UiObjects::CreateText("X", s.closeButton->transform(), Vector2(CloseSize - 10.0f), "X")->SetFontSize(72.0f);
  s.closeButton->gameObject().AddComponent<Platform::BackAction>();  // Escape closes the screen too
  veil->gameObject().AddComponent<Platform::TapOutside>(s.closeButton);  // and so does a tap beside the panel

  Platform::RectTransform* list = Platform::UiObjects::CreateElement("Items", p, Vector2(0.0f));
  list->SetAnchors(Vector2(0.0f), Vector2(1.0f));
  // With stretched anchors the size is relative to the panel: 1000 - 60 = 940 wide and 1440 - 300
  // = 1140 high. About a centred pivot, the shift of -120 turns the equal margins of 150 into 270
  // at the top, below the picture that ends at 230, and 30 at the bottom.
  list->SetSizeDelta(Vector2(-60.0f, -300.0f));
  list->SetAnchoredPosition(Vector2(0.0f, -120.0f));
  // Landscape: the list beside the header column, clear of the close button at the top right.
  turn->Add(list, Placement{Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(360.0f, -20.0f),
                            Vector2(1000.0f, 1000.0f)});
  auto* layout = list->gameObject().AddComponent<Platform::VerticalLayoutGroup>();
  layout->SetSpacing(16.0f);
  s.itemContainer = &list->transform();

  // These calls return the shared templates, not rows: the canvas component receives them together
  // with the container.
  s.recipeTemplate = UpgradeScreenTemplates::RecipeRow();
  s.cookTimeUpgradeTemplate = UpgradeScreenTemplates::CookTimeRow();
  s.spaceLineTemplate = UpgradeScreenTemplates::SpaceLine();
  // The settings are moved from here, so s must not be read afterwards.
  root.AddComponent<ChefUpgradeCanvas>(std::move(s));
}

// Stores the build function without running it, so making a template creates no scene objects.
// Being a template, it takes plain functions and lambdas alike.
template <class Build>
Platform::PrefabPtr Make(const char* name, Build build) {
  auto prefab = std::make_shared<Platform::Prefab>();
  prefab->name = name;
  prefab->layer = Platform::UiObjects::Layer;
  prefab->build = build;
  return prefab;
}

}  // namespace

// The local static is initialised on the first call only, so later calls return the same prefab.
// The other getters work the same way.
Platform::PrefabPtr UpgradeScreenTemplates::Screen() {
  static const Platform::PrefabPtr prefab = Make("ChefUpgradeCanvas", BuildScreen);
  return prefab;
}

Platform::PrefabPtr UpgradeScreenTemplates::RecipeRow() {
  static const Platform::PrefabPtr prefab = Make("RecipeItemView", BuildRecipeRow);
  return prefab;
}

Platform::PrefabPtr UpgradeScreenTemplates::CookTimeRow() {
  static const Platform::PrefabPtr prefab = Make("CookTimeUpgradeView", BuildCookTimeRow);
  return prefab;
}

// A plain strip without a view component, 900 units wide against the rows' 940, so it stays a
// little shorter than they are.
Platform::PrefabPtr UpgradeScreenTemplates::SpaceLine() {
  static const Platform::PrefabPtr prefab = Make("SpaceLine", [](Platform::GameObject& root) {
    root.SetLayer(Platform::UiObjects::Layer);
    root.AddComponent<Platform::RectTransform>()->SetSizeDelta(Vector2(900.0f, 8.0f));
    root.AddComponent<Platform::Image>()->SetColor(Color(0.8f, 0.75f, 0.65f, 1.0f));
  });
  return prefab;
}

// Nothing here starts the particles: UIButtonEffect plays a fresh copy if it is not playing
// already.
Platform::PrefabPtr UpgradeScreenTemplates::ClickBurst() {
  static const Platform::PrefabPtr prefab = Make("ClickBurst", [](Platform::GameObject& root) {
    root.SetLayer(Platform::UiObjects::Layer);
    Platform::ParticleSettings settings;
    settings.count = 12;
    settings.lifetimeMin = 0.3f;
    settings.lifetimeMax = 0.5f;
    settings.colorStart = Color(1.0f, 0.9f, 0.4f, 1.0f);
    settings.useUnscaledTime = true;  // the screen pauses the world; its bursts still play
    root.AddComponent<Platform::ParticleSystem>(settings);
  });
  return prefab;
}

}  // namespace VelmoraView
