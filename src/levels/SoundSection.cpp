// The sound button at the top left of every floor: the sound on and off for a player without a
// keyboard (SoundButton).
#include "levels/LevelSections.h"
#include "tools/InterfaceBar.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiObjects.h"
#include "services/SoundButton.h"

namespace VelmoraLevels {

namespace {

class SoundSection : public LevelSection {
public:
  std::vector<std::string> Members() const override { return {}; }
  void Validate(LevelContext& context) override { (void)context; }

  void Build(LevelContext& context) override {
    (void)context;
    Platform::Canvas* canvas = Platform::UiObjects::CreateScreenCanvas("Sound", 5);
    VelmoraPresenter::SoundButton::Create(canvas->transform())->gameObject().AddComponent<VelmoraUtils::InterfaceBar>();
  }
};

}  // namespace

std::unique_ptr<LevelSection> CreateSoundSection() { return std::make_unique<SoundSection>(); }

}  // namespace VelmoraLevels
