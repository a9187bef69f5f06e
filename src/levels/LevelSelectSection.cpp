// "levelSelect": the button that opens the level selection, shown once a share of the chair zones is
// bought and calling attention from a coin amount on.
//   "levelSelect": {"progressToShow": 0.5, "costToAttention": "1k"}
#include "levels/BootScene.h"
#include "levels/LevelContext.h"
#include "levels/LevelFormat.h"
#include "levels/LevelJson.h"
#include "levels/LevelSelectTemplates.h"
#include "levels/MetaSections.h"
#include "tools/InterfaceBar.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "presenter/LevelProgress.h"
#include "levels/SelectLevelsPresenter.h"

namespace VelmoraLevels {

namespace {

// Validate fills the two fields from the file and Build hands them to the presenter, so both must
// run on the same object, Validate first.
class LevelSelectSection : public LevelSection {
public:
  std::vector<std::string> Members() const override { return {"levelSelect"}; }

  // A level without "levelSelect" is no fault: the method returns early and both fields keep their
  // defaults.
  void Validate(LevelContext& context) override {
    const Platform::JsonValue* select = context.Level().Find("levelSelect");
    if (!select) return;  // the defaults
    if (!LevelJson::ExpectObject(*select, "/levelSelect", context.Faults(), LevelFormat::Members("/levelSelect"))) return;
    // The share is bounded to 0 to 1, so half of the zones is written 0.5 and not 50.
    LevelJson::Float(*select, "/levelSelect", "progressToShow", _progressToShow, context.Faults(), false, 0.0f, 1.0f);
    // Price is called only when the member is present, so a level that leaves it out keeps "1k".
    if (select->Find("costToAttention")) {
      LevelJson::Price(*select, "/levelSelect", "costToAttention", _costToAttention, context.Faults(), false,
                       "an amount in the suffix form (0 or more)");
    }
  }

  void Build(LevelContext& context) override {
    Platform::Canvas* canvas = Platform::UiObjects::CreateScreenCanvas("LevelSelect", 5);
    Platform::Button* button = Platform::UiObjects::CreateButton("OpenLevels", canvas->transform(), Platform::Vector2(190.0f));
    button->targetGraphic()->SetColor(Platform::Color(0.95f, 0.75f, 0.2f, 1.0f));
    auto* rect = button->gameObject().GetComponent<Platform::RectTransform>();
    // Anchors and pivot are all the top right corner, so the offset below puts the button's right
    // edge 30 units in from the canvas's right edge and its top 40 units down.
    rect->SetAnchors(Platform::Vector2(1.0f, 1.0f), Platform::Vector2(1.0f, 1.0f));
    rect->SetPivot(Platform::Vector2(1.0f, 1.0f));
    rect->SetAnchoredPosition(Platform::Vector2(-30.0f, -40.0f));
    button->gameObject().AddComponent<VelmoraUtils::InterfaceBar>();
    Platform::UiObjects::CreateText("Caption", button->transform(), Platform::Vector2(180.0f, 80.0f), "MAP")->SetFontSize(48.0f);
    // Only the scale hides the button; its object stays active. The animator's clips write this
    // same scale, so a size set here does not last once they play.
    button->transform().SetLocalScale(Platform::Vector3(0.0f, 0.0f, 1.0f));  // hidden until shown
    auto* animator = button->gameObject().AddComponent<Platform::Animator>(LevelSelectTemplates::OpenButtonController());

    VelmoraPresenter::SelectLevelsPresenter::Settings s;
    s.progressToShow = _progressToShow;
    s.costToAttentionButton = VelmoraCurrency::Utils::SerializableBigInteger(_costToAttention);
    auto found = context.objects.find("levelProgress");
    // The progress object is looked up by name, so whatever stores "levelProgress" has to be built
    // before this section. A missing entry, or an object of another type, gives null.
    s.progress = found == context.objects.end() ? nullptr : dynamic_cast<VelmoraPresenter::LevelProgress*>(found->second);
    s.currency = context.wallet;
    s.canvasTemplate = LevelSelectTemplates::Screen(BootScene::Levels());
    s.openLevelsButton = button;
    s.buttonAnimator = animator;
    canvas->gameObject().AddComponent<VelmoraPresenter::SelectLevelsPresenter>(std::move(s));
  }

private:
  float _progressToShow = 0.5f;
  std::string _costToAttention = "1k";
};

}  // namespace

std::unique_ptr<LevelSection> CreateLevelSelectSection() { return std::make_unique<LevelSelectSection>(); }

}  // namespace VelmoraLevels
