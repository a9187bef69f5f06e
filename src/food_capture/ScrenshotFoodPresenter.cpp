/*
 * Photographs the scene's dishes one at a time. Start collects them once, and a click starts a
 * coroutine that shows each dish alone and captures it at the end of a frame. The run handle,
 * shared by the click handler and the coroutine, keeps two runs from switching the same dishes on
 * and off. The dishes are held as references that are tested before use, because the run is spread
 * over many frames.
 */
#include "food_capture/ScrenshotFoodPresenter.h"

#include "platform/core/Exceptions.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace VelmoraUtils {

ScrenshotFoodPresenter::ScrenshotFoodPresenter(Settings settings)
    : _savePath(std::move(settings.savePath)),
      _screenshoter(settings.screenshoter),
      _makeButton(settings.makeButton),
      _hidingMesh(settings.hidingMesh) {}

void ScrenshotFoodPresenter::OnEnable() {
  if (_makeButton) _click = _makeButton->onClick().Connect([this] { OnMakeButtonClicked(); });
}

void ScrenshotFoodPresenter::OnDisable() { _click.Reset(); }

void ScrenshotFoodPresenter::Start() {
  if (_hidingMesh) {
    // Copy first: switching a renderer off changes the list of drawn renderers.
    const std::vector<Platform::MeshRenderer*> renderers = Platform::MeshRenderer::all();
    for (Platform::MeshRenderer* renderer : renderers) {
      if (renderer->mesh == *_hidingMesh) renderer->SetEnabled(false);
    }
  }
  std::vector<VelmoraPresenter::FoodPresenter*> found;
  Platform::FindObjectsOfType<VelmoraPresenter::FoodPresenter>(found);
  _foods.assign(found.begin(), found.end());
}

void ScrenshotFoodPresenter::OnMakeButtonClicked() {
  if (_captureRun.IsRunning()) throw Platform::InvalidOperationException("Capture process not finished");
  _captureRun = StartCoroutine(CaptureAllFoods());
}

Platform::Coroutine ScrenshotFoodPresenter::CaptureAllFoods() {
  if (!_screenshoter) throw Platform::NullReferenceException("The food capture has no screenshoter");
  for (auto& food : _foods) {
    if (food) food->gameObject().SetActive(false);
  }
  Platform::Ref<VelmoraPresenter::FoodPresenter> previous;
  for (auto& food : _foods) {
    // Comes before the test of the current dish, so the last one shown is hidden even if the
    // current one is gone.
    if (previous) previous->gameObject().SetActive(false);
    if (!food) continue;
    food->gameObject().SetActive(true);
    previous = food;
    co_await Platform::WaitForEndOfFrame{};
    // Tested again because the dish may have been destroyed during the wait.
    if (!food) continue;
    _screenshoter->CaptureScreenshot(_savePath + food->gameObject().Name() + ".png");
  }
  for (auto& food : _foods) {
    if (food) food->gameObject().SetActive(true);
  }
  // Clears the handle once all dishes are visible again, so the next click can start a new run.
  _captureRun = Platform::RoutineHandle();
}

}  // namespace VelmoraUtils
