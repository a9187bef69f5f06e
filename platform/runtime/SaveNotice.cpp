/*
 * Builds a dark red strip with a centred bold message the first time a problem is shown, then
 * keeps it and only changes its text and switches it on or off.
 */
#include "platform/runtime/SaveNotice.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"

namespace Platform {

namespace {

// Above every canvas of a level, below nothing.
constexpr int SortingOrder = 1000;

}  // namespace

void SaveNotice::Show(const std::string& problem) {
  if (!_root) {
    Canvas* canvas = UiObjects::CreateScreenCanvas("SaveNotice", SortingOrder);
    Image* strip = UiObjects::CreateImage("Strip", canvas->transform(), Vector2(1000.0f, 96.0f),
                                          Color(0.55f, 0.08f, 0.08f, 0.9f));
    auto* rect = strip->gameObject().GetComponent<RectTransform>();
    rect->SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f));
    // With anchor and pivot both at the bottom centre, the offset of 36 below is the gap between
    // the parent's bottom edge and the strip's.
    rect->SetPivot(Vector2(0.5f, 0.0f));
    rect->SetAnchoredPosition(Vector2(0.0f, 36.0f));
    Text* label = UiObjects::CreateText("Message", strip->transform(), Vector2(1000.0f, 96.0f), "");
    label->gameObject().GetComponent<RectTransform>()->Stretch();
    label->SetFontSize(40.0f);
    label->SetBold(true);
    label->SetAlignment(TextAnchor::MiddleCenter);
    canvas->gameObject().DontDestroyOnLoad();
    // Both references are set together, so a set _root stands for a finished strip and guards the
    // use of _label below.
    _root = &canvas->gameObject();
    _label = label;
  }
  _label->SetText(Prefix + problem);
  _root->SetActive(true);
}

void SaveNotice::Hide() {
  if (_root) _root->SetActive(false);
}

}  // namespace Platform
