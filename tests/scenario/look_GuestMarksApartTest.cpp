// On a full floor of each shipped restaurant (every zone bought, every chair taken by a seated guest
// with its dish bubble, every waiting slot holding a VIP guest with its pay tag, patience ring, dish
// bubble and chair-group bubble all showing) no mark of one guest covers a mark of another on the
// screen, at a phone's shapes and a monitor's, portrait and landscape. The same holds with a coin
// popup rising from every chair at once and every buy spot's price sign showing: no popup covers a
// guest's mark, a sign or another chair's popup, no sign covers a guest's mark, and the pass
// that keeps them apart allocates nothing from frame to frame.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "GuestScenario.h"
#include "levels/FloatingMark.h"
#include "levels/MarkLayout.h"
#include "platform/physics/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/CountingNew.h"
#include "support/TempDir.h"
#include "view/PayEffect.h"
#include "view/RequiredChairView.h"

namespace {

using GuestScenario::Fixture;
using VelmoraLevels::FloatingMark;
using VelmoraLevels::MarkLayout;

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The level with every guest a VIP that comes for many dishes, never runs out of patience and asks
// for no chair group (the test shows every waiting guest's chair bubble itself): the most marks a
// floor can show at once, and guests that stay where they are put.
std::string Crowded(std::string level) {
  const std::pair<const char*, const char*> curves[] = {
      {"vipChance", "1"}, {"foodCount", "40"}, {"guestTimeout", "3600"}, {"requiredChairRate", "0"}};
  for (const auto& [name, value] : curves) {
    const std::regex curve("\"" + std::string(name) + "\"\\s*:\\s*\\{[^{}]*\\}");
    const std::string constant = "\"" + std::string(name) + "\": {\"mode\": \"constant\", \"upper\": " + value + "}";
    EXPECT_TRUE(std::regex_search(level, curve)) << name;
    level = std::regex_replace(level, curve, constant);
  }
  return level;
}

struct Shape {
  int width, height;
};
const Shape Shapes[] = {{360, 800}, {390, 844}, {844, 390}, {1080, 1920}, {1920, 1080}};

class GuestMarksApart : public Fixture, public ::testing::WithParamInterface<const char*> {
protected:
  void TearDown() override {
    VelmoraLevels::LevelLoader::SetRunLevel({});
    Platform::Screen::SetSize(1080, 1920);
    Fixture::TearDown();
  }

  void StartFullyBought() {
    harness = std::make_unique<VelmoraTest::Harness>(7);
    const std::filesystem::path shipped = VelmoraLevels::LevelLoader::ContentRoot() / "levels" / GetParam();
    const std::filesystem::path file = std::filesystem::path(dir.Path()) / GetParam();
    std::ofstream(file) << Crowded(ReadText(shipped));
    Platform::Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);
    VelmoraLevels::LevelLoader::Install();
    VelmoraLevels::LevelLoader::SetRunLevel(file);
    const std::string scene = VelmoraLevels::LevelLoader::RunLevel();
    // Load once to learn the zones, then mark them all bought and load again.
    ASSERT_TRUE(Platform::SceneManager::LoadScene(scene));
    harness->Step(1);
    for (auto* zone : All<VelmoraBuyZone::BuyZonePresenter>(true)) Platform::Prefs::SetString(zone->GUID(), "0");
    ASSERT_TRUE(Platform::SceneManager::LoadScene(scene));
    harness->Step(2);
  }

  // Seats waiting guests until every chair is taken, then waits for every slot to hold a guest again
  // and everyone to stand or sit still.
  void FillTheFloor() {
    auto allTaken = [&] {
      for (auto* chair : Chairs()) {
        if (!chair->IsBinded()) return false;
      }
      return true;
    };
    ASSERT_TRUE(StepUntil([&] {
      if (allTaken()) return true;
      SeatOneWaitingGuest();
      return false;
    }, 900.0f)) << "every chair takes a guest";
    ASSERT_TRUE(StepUntil([&] {
      std::size_t waiting = 0;
      for (auto* guest : Guests()) {
        if (!AtRest(*guest)) return false;
        if (guest->IsWaiting()) ++waiting;
      }
      return waiting == Slots().size();
    }, 600.0f)) << "every slot holds a waiting guest and nobody walks";
    for (auto* guest : Guests()) {
      if (!guest->IsWaiting()) continue;
      if (auto* bubble = guest->GetComponentInChildren<VelmoraView::RequiredChairView>(true)) bubble->Render("group_river");
    }
    PauseManagerUtil::PauseManager::Pause();  // everyone stays as they are while the screen changes
    // A guest that has just arrived may still turn or settle into place by a tween, which the pause
    // does not hold: wait until no figure moves from one frame to the next.
    std::vector<Platform::Vector3> last;
    ASSERT_TRUE(StepUntil([&] {
      std::vector<Platform::Vector3> now;
      for (auto* guest : Guests()) now.push_back(guest->transform().position());
      const bool still = now == last;
      last = std::move(now);
      return still;
    }, 60.0f)) << "every guest stands or sits still";
  }

  // A shown mark on the screen and whose it is: a guest's mark, a chair's coin popup or a buy spot's
  // price sign (its plate, badge or word), each taken from the interface's own layout.
  enum class Kind { Guest, Popup, Sign };
  struct Seen {
    Kind kind;
    const Platform::Transform* owner;
    std::string name;
    MarkLayout::ScreenRect rect;
  };

  static bool OnScreen(const Platform::RectTransform& element, MarkLayout::ScreenRect& rect) {
    if (!element.isLaidOut()) return false;
    Platform::Vector3 corners[4];
    element.GetWorldCorners(corners);
    const Platform::Camera& camera = *Platform::Camera::main();
    for (int i = 0; i < 4; ++i) {
      const Platform::Vector3 p = camera.WorldToScreenPoint(corners[i]);
      if (p.z <= 0.0f) return false;
      if (i == 0) rect = MarkLayout::ScreenRect{p.x, p.y, p.x, p.y};
      rect.left = std::min(rect.left, p.x);
      rect.right = std::max(rect.right, p.x);
      rect.bottom = std::min(rect.bottom, p.y);
      rect.top = std::max(rect.top, p.y);
    }
    return rect.right > rect.left && rect.top > rect.bottom;
  }

  std::vector<Seen> ShownMarks() {
    std::vector<Seen> seen;
    const Platform::Camera& camera = *Platform::Camera::main();
    for (auto* mark : All<FloatingMark>()) {
      MarkLayout::ScreenRect rect;
      if (mark->Shows() && MarkLayout::OnScreen(*mark, camera, rect)) {
        seen.push_back({Kind::Guest, mark->Figure(), mark->gameObject().Name(), rect});
      }
    }
    for (auto* chair : Chairs()) {
      auto* pay = chair->GetComponent<VelmoraView::PayEffect>();
      Platform::Text* label = pay ? pay->Label() : nullptr;
      MarkLayout::ScreenRect rect;
      if (label && label->isActiveAndEnabled() && label->transform().parent()->localScale().x > 0.0f &&
          OnScreen(*label->rectTransform(), rect)) {
        seen.push_back({Kind::Popup, &chair->transform(), "coin popup " + label->text(), rect});
      }
    }
    for (auto* zone : All<VelmoraBuyZone::BuyZonePresenter>()) {
      Platform::Transform* sign = zone->transform().Find("Sign");
      auto* canvas = sign ? sign->gameObject().GetComponent<Platform::Canvas>() : nullptr;
      if (!canvas || !canvas->isActiveAndEnabled()) continue;
      MarkLayout::ScreenRect rect;
      if (OnScreen(*sign->gameObject().GetComponent<Platform::RectTransform>(), rect)) {
        seen.push_back({Kind::Sign, sign, zone->gameObject().Name() + " sign", rect});
      }
      for (int i = 0; i < sign->childCount(); ++i) {
        const auto* part = sign->GetChild(i)->gameObject().GetComponent<Platform::RectTransform>();
        if (part && part->gameObject().ActiveInHierarchy() && OnScreen(*part, rect)) {
          seen.push_back({Kind::Sign, sign, zone->gameObject().Name() + " sign's " + part->gameObject().Name(), rect});
        }
      }
    }
    return seen;
  }

  // Every pair of marks of different owners that cover each other, but two signs (the buy spots
  // stand apart by the level's own layout).
  static int CountCovered(const std::vector<Seen>& seen) {
    int covered = 0;
    for (std::size_t a = 0; a < seen.size(); ++a) {
      for (std::size_t b = a + 1; b < seen.size(); ++b) {
        if (seen[a].owner == seen[b].owner || (seen[a].kind == Kind::Sign && seen[b].kind == Kind::Sign)) continue;
        if (!seen[a].rect.Overlaps(seen[b].rect)) continue;
        if (++covered > 6) continue;
        const auto& r = seen[a].rect;
        const auto& s = seen[b].rect;
        ADD_FAILURE() << seen[a].name << " at (" << r.left << ", " << r.bottom << ")-(" << r.right << ", " << r.top
                      << ") covers " << seen[b].name << " at (" << s.left << ", " << s.bottom << ")-(" << s.right << ", "
                      << s.top << ")";
      }
    }
    return covered;
  }

  static std::size_t CountOf(const std::vector<Seen>& seen, Kind kind) {
    return static_cast<std::size_t>(std::count_if(seen.begin(), seen.end(), [kind](const Seen& s) { return s.kind == kind; }));
  }

  VelmoraTest::TempDir dir;
};

TEST_P(GuestMarksApart, NoGuestsMarkCoversAnothersOnAFullFloorAtAnyShape) {
  StartFullyBought();
  FillTheFloor();
  const std::size_t guests = Chairs().size() + Slots().size();
  for (const Shape& shape : Shapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    Platform::Screen::SetSize(shape.width, shape.height);
    harness->Step(2);
    const std::vector<Seen> seen = ShownMarks();
    // Every seated guest's dish bubble, and over every waiting guest its VIP and pay tags and its chair
    // bubble (and the patience ring, once its countdown runs).
    EXPECT_GE(CountOf(seen, Kind::Guest), Chairs().size() + 3 * Slots().size()) << "marks shown for " << guests << " guests";
    EXPECT_EQ(CountCovered(seen), 0);
  }
}

TEST_P(GuestMarksApart, NoPopupOrSignCoversAGuestsMarkOnAFullFloorAtAnyShape) {
  StartFullyBought();
  FillTheFloor();
  // Every buy spot's sign shows as if still for sale, beside the seated and waiting guests.
  for (auto* zone : All<VelmoraBuyZone::BuyZonePresenter>()) {
    Platform::Transform* sign = zone->transform().Find("Sign");
    ASSERT_NE(sign, nullptr) << zone->gameObject().Name();
    sign->gameObject().GetComponent<Platform::Canvas>()->SetEnabled(true);
  }
  for (const Shape& shape : Shapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    Platform::Screen::SetSize(shape.width, shape.height);
    // Every chair pays at once, its popup starting to rise; looked at on its way up.
    for (auto* chair : Chairs()) chair->GetComponent<VelmoraView::PayEffect>()->Play(Platform::BigInteger(5400));
    for (int frame = 0; frame < 30; frame += 10) {
      harness->Step(10);
      SCOPED_TRACE("frame " + std::to_string(frame + 10) + " of the popups");
      const std::vector<Seen> seen = ShownMarks();
      EXPECT_EQ(CountOf(seen, Kind::Popup), Chairs().size());
      EXPECT_GT(CountOf(seen, Kind::Sign), 0u) << "signs shown";
      EXPECT_GE(CountOf(seen, Kind::Guest), Chairs().size() + 3 * Slots().size());
      EXPECT_EQ(CountCovered(seen), 0);
    }
    // The pass with every popup and sign taking part leaves the heap alone.
    EXPECT_EQ(CountingNew::Count([&] { harness->Step(5); }), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, GuestMarksApart,
                         ::testing::Values("restaurant1.json", "restaurant2.json", "restaurant3.json"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::filesystem::path(info.param).stem().string();
                         });

}  // namespace
