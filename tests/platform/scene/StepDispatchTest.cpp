// The frame loop passes over components that keep Component's empty Update or LateUpdate. Every way a
// class can bring its own step must still be called, once per frame, in order.
#include <string>
#include <vector>

#include "SceneTestSupport.h"

using namespace Platform;
using SceneTest::EngineFixture;
using SceneTest::Journal;

namespace {

void Note(const std::string& line) { Journal().push_back(line); }

class Silent : public Component {};

class ProtectedSteps : public Component {
protected:
  void Update() override { Note("protected.Update"); }
  void LateUpdate() override { Note("protected.LateUpdate"); }
};

class PublicStep : public Component {
public:
  void Update() override { Note("public.Update"); }
};

class PrivateStep : public Component {
private:
  void LateUpdate() override { Note("private.LateUpdate"); }
};

class InheritsSteps : public ProtectedSteps {};  // the override lives in its base

class ChainsToBase : public ProtectedSteps {
protected:
  void Update() override {
    ProtectedSteps::Update();
    Note("chained.Update");
  }
};

class Interface {
public:
  virtual ~Interface() = default;
  virtual void Update() = 0;  // a second Update from another base, overridden for both
};

class TwoBases : public Component, public Interface {
public:
  void Update() override { Note("twoBases.Update"); }
};

template <int N>
class TemplateStep : public Component {
protected:
  void Update() override { Note("template.Update"); }
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"  // the hiding is what this case is about
class HidesWithOtherSignature : public Component {
public:
  void Update(int) {}  // not the frame step: Component's empty one stays
};
#pragma GCC diagnostic pop

}  // namespace

class StepDispatchTest : public EngineFixture {};

TEST_F(StepDispatchTest, EveryOwnStepRunsEachFrameInOrder) {
  GameObject* go = GameObject::Create("steps");
  go->AddComponent<Silent>();
  go->AddComponent<ProtectedSteps>();
  go->AddComponent<Silent>();
  go->AddComponent<PublicStep>();
  go->AddComponent<PrivateStep>();
  go->AddComponent<InheritsSteps>();
  go->AddComponent<ChainsToBase>();
  go->AddComponent<TwoBases>();
  go->AddComponent<TemplateStep<3>>();
  go->AddComponent<HidesWithOtherSignature>();
  Frames(1);  // first frame: Start, then the first steps
  Journal().clear();
  Frames(2);
  const std::vector<std::string> oneFrame = {
      "protected.Update", "public.Update",   "protected.Update",   "protected.Update",
      "chained.Update",   "twoBases.Update", "template.Update",    "protected.LateUpdate",
      "private.LateUpdate", "protected.LateUpdate", "protected.LateUpdate"};
  std::vector<std::string> expected = oneFrame;
  expected.insert(expected.end(), oneFrame.begin(), oneFrame.end());
  EXPECT_EQ(TakeJournal(), expected);
}

TEST_F(StepDispatchTest, StepsFollowSwitchingAndTheListsStayInStepAfterRemovals) {
  // Components come and go around a stepping one; the flags kept beside the update list must stay
  // with their components when holes are closed at the end of a frame.
  GameObject* go = GameObject::Create("steps");
  std::vector<Component*> silent;
  for (int i = 0; i < 4; ++i) silent.push_back(go->AddComponent<Silent>());
  auto* stepping = go->AddComponent<PublicStep>();
  auto* late = go->AddComponent<PrivateStep>();
  Frames(1);
  Destroy(silent[0]);
  silent[2]->SetEnabled(false);
  Frames(1);  // holes closed at the end of this frame
  Journal().clear();
  Frames(1);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"public.Update", "private.LateUpdate"}));
  stepping->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"private.LateUpdate"}));
  stepping->SetEnabled(true);  // back at the end of the list, after the late one
  late->SetEnabled(false);
  go->AddComponent<Silent>();
  Frames(2);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"public.Update", "public.Update"}));
}
