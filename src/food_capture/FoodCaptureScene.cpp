/*
 * Gathers the dishes that have an icon from the level files and sets up a scene that can
 * photograph them. ReadRecipes parses one file, and AllRecipes runs it over the whole database
 * with one shared set of icon names. Icons and Build both start from that list, so the names
 * reported match the dishes built as long as the files stay the same in between. Build then
 * creates the camera, stand, dishes and button and hands the controls to the presenter, which does
 * the capturing.
 */
#include "food_capture/FoodCaptureScene.h"

#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "food_capture/Screenshoter.h"
#include "food_capture/ScrenshotFoodPresenter.h"
#include "levels/IconPainter.h"
#include "levels/KitchenDesc.h"
#include "levels/KitchenTemplates.h"
#include "levels/LevelFileException.h"
#include "levels/LevelLimits.h"
#include "levels/LevelLoader.h"
#include "platform/core/FileAccess.h"
#include "platform/json/JsonReader.h"
#include "platform/physics/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "presenter/FoodPresenter.h"

namespace VelmoraUtils {

namespace {

// An icon's name becomes a file name in the capture's folder: letters, digits, '_', '-' and '.', and
// no leading '.', so no name reaches outside the folder.
bool IsPlainFileName(const std::string& name) {
  // For example, "soup-1.2" passes, "../soup" fails here on its first character, and "a/b" fails
  // in the loop on the slash.
  if (name.empty() || name.front() == '.') return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!plain) return false;
  }
  return true;
}

// The scene path is that of the level where the icon was first met; later recipes with the same
// icon are dropped.
struct CapturedDish {
  VelmoraLevels::RecipeDesc recipe;
  std::string scenePath;
};

// The dishes of one level file that have an icon, read from its chefs' recipes (the file is a checked
// level).
void ReadRecipes(const std::string& scenePath, std::set<std::string>& seen, std::vector<CapturedDish>& out) {
  std::string text;
  try {
    text = Platform::FileAccess::ReadRegular(VelmoraLevels::LevelLoader::Resolve(scenePath), VelmoraLevels::LevelLimits::MaxFileBytes);
  } catch (const Platform::FileAccessError& refused) {
    // A file error is rethrown as a level error, so the message also names the scene path it was
    // reached through.
    throw VelmoraLevels::LevelFileException(scenePath, std::string("expected a readable level file (") + refused.what() + ")");
  }
  const Platform::JsonValue level = Platform::JsonReader::Parse(text);
  const Platform::JsonValue* chefs = level.Find("chefs");
  // A level without a chefs array adds no dishes and is not an error.
  if (!chefs || !chefs->IsArray()) return;
  for (std::size_t c = 0; c < chefs->Size(); ++c) {
    const Platform::JsonValue& chef = chefs->Items()[c];
    const Platform::JsonValue* recipes = chef.IsObject() ? chef.Find("recipes") : nullptr;
    if (!recipes || !recipes->IsArray()) continue;
    for (std::size_t r = 0; r < recipes->Size(); ++r) {
      const Platform::JsonValue& recipe = recipes->Items()[r];
      VelmoraLevels::RecipeDesc desc;
      desc.itemID = recipe.Member("itemID").AsString();
      desc.name = recipe.Member("name").AsString();
      const Platform::JsonValue* icon = recipe.Find("icon");
      // An absent, non-string or empty icon skips the recipe before the name check, so only a name
      // that is really given can be refused.
      if (!icon || icon->GetKind() != Platform::JsonValue::Kind::String || icon->AsString().empty()) continue;
      desc.icon = icon->AsString();
      if (!IsPlainFileName(desc.icon)) {
        // The indices count from zero: the first recipe of the second chef is reported as
        // /chefs/1/recipes/0/icon.
        throw VelmoraLevels::LevelFileException(
            scenePath, "/chefs/" + std::to_string(c) + "/recipes/" + std::to_string(r) +
                           "/icon: expected a plain file name for the dish's picture (letters, digits, '_', '-', '.'), got \"" +
                           desc.icon + "\"");
      }
      // A missing, non-string or unknown shape leaves the default shape of the recipe description
      // in place.
      if (const Platform::JsonValue* shape = recipe.Find("shape"); shape && shape->GetKind() == Platform::JsonValue::Kind::String) {
        desc.shape = VelmoraLevels::IconPainter::ShapeNamed(shape->AsString()).value_or(desc.shape);
      }
      // At least three components are needed. A fourth is ignored and alpha is set to 1, so [1,
      // 0.5, 0, 0.2] gives an opaque colour.
      if (const Platform::JsonValue* color = recipe.Find("color"); color && color->IsArray() && color->Size() >= 3) {
        desc.color = Platform::Color(color->Items()[0].AsFloat(), color->Items()[1].AsFloat(), color->Items()[2].AsFloat(), 1.0f);
      }
      // Inserting reports false for a name already in the set, so the first dish with an icon
      // wins. Two dishes with one icon would otherwise write to the same file. The set takes its
      // own copy of the name before the description is moved into the list.
      if (seen.insert(desc.icon).second) out.push_back({std::move(desc), scenePath});
    }
  }
}

// The set lives outside the loop, so a repeated icon is dropped across levels as well as within
// one.
std::vector<CapturedDish> AllRecipes(const VelmoraLevels::Data::LevelsDataBase& levels) {
  std::set<std::string> seen;
  std::vector<CapturedDish> recipes;
  for (const auto& level : levels.Data()) ReadRecipes(level.GetSceneReference().ScenePath(), seen, recipes);
  return recipes;
}

}  // namespace

std::vector<DishIcon> FoodCaptureScene::Icons(const VelmoraLevels::Data::LevelsDataBase& levels) {
  std::vector<DishIcon> icons;
  // Uses the same list as Build but creates no scene objects, so the icons can be listed without
  // setting up a capture.
  for (const auto& dish : AllRecipes(levels)) icons.push_back({dish.recipe.icon, dish.scenePath, dish.recipe.itemID});
  return icons;
}

ScrenshotFoodPresenter& FoodCaptureScene::Build(const VelmoraLevels::Data::LevelsDataBase& levels, const std::string& savePath) {
  Platform::GameObject* cameraObject = Platform::GameObject::Create("Capture Camera");
  cameraObject->SetTag(Platform::Camera::MainCameraTag);
  cameraObject->transform().SetPosition(Platform::Vector3(0.0f, 0.55f, -0.55f));
  // From 0.55 up and 0.55 back, the camera aims at a point 0.1 above the origin: a drop of 0.45
  // over 0.55, or about 39 degrees downwards.
  cameraObject->transform().LookAt(Platform::Vector3(0.0f, 0.1f, 0.0f));
  auto* camera = cameraObject->AddComponent<Platform::Camera>();
  camera->fieldOfView = 40.0f;
  // Zero alpha keeps the area around the dish transparent in the written picture.
  camera->backgroundColor = Platform::Color(0.0f, 0.0f, 0.0f, 0.0f);
  // A texture of its own fixes the picture's size, whatever the size of the game's window.
  camera->targetTexture = std::make_shared<Platform::RenderTexture>(Platform::RenderTexture{PictureSize, PictureSize});
  auto* screenshoter = cameraObject->AddComponent<Screenshoter>(camera);

  // The stand the dishes were modelled on; the capture hides it so each icon shows the dish alone.
  Platform::GameObject* stand = Platform::GameObject::Create("Stand");
  stand->transform().SetLocalScale(Platform::Vector3(3.0f, 1.0f, 3.0f));
  stand->AddComponent<Platform::MeshRenderer>(Platform::MeshKind::Plane, Platform::Color(0.8f, 0.75f, 0.7f, 1.0f));

  Platform::GameObject* dishes = Platform::GameObject::Create("Dishes");
  for (const CapturedDish& captured : AllRecipes(levels)) {
    const VelmoraLevels::RecipeDesc& recipe = captured.recipe;
    auto meta = std::make_shared<const VelmoraPresenter::FoodPresenter::Metadata>(recipe.name, recipe.icon);
    Platform::GameObject* dish = Platform::Instantiate(*VelmoraLevels::KitchenTemplates::Dish(recipe, meta), &dishes->transform());
    dish->SetName(recipe.icon);  // the file is named after the object: the icon's name
  }

  Platform::Canvas* canvas = Platform::UiObjects::CreateScreenCanvas("Capture UI");
  Platform::Button* make = Platform::UiObjects::CreateButton("Make", canvas->transform(), Platform::Vector2(320.0f, 140.0f));
  auto* rect = make->gameObject().GetComponent<Platform::RectTransform>();
  rect->SetAnchors(Platform::Vector2(0.5f, 0.0f), Platform::Vector2(0.5f, 0.0f));
  rect->SetAnchoredPosition(Platform::Vector2(0.0f, 150.0f));
  Platform::UiObjects::CreateText("Caption", make->transform(), Platform::Vector2(300.0f, 120.0f), "Capture")->SetFontSize(52.0f);

  ScrenshotFoodPresenter::Settings settings;
  settings.savePath = savePath;
  settings.screenshoter = screenshoter;
  settings.makeButton = make;
  // Has to match the stand's mesh kind above. The presenter switches off every mesh renderer of
  // this kind that it finds when it starts, so a dish part made from a plane would disappear from
  // its icon too.
  settings.hidingMesh = Platform::MeshKind::Plane;
  Platform::GameObject* presenterObject = Platform::GameObject::Create("Food Capture");
  // The presenter belongs to the object created above; the caller gets only a reference to it.
  return *presenterObject->AddComponent<ScrenshotFoodPresenter>(std::move(settings));
}

}  // namespace VelmoraUtils
