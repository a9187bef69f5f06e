// A level's crowd is sized from the places its guests walk to: on a generated floor of many chairs a
// walker bound for every chair and every waiting slot is taken at once, while the first restaurant
// keeps the smallest crowd.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FloorGenerator.h"
#include "levels/LevelLoader.h"
#include "levels/LookData.h"
#include "levels/LevelsDataBase.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "presenter/ChairPresenter.h"
#include "presenter/ChairPresenterList.h"
#include "presenter/WaitingSlot.h"
#include "support/Harness.h"
#include "tutorial/Tutorial.h"

namespace {

namespace fs = std::filesystem;

class BigFloor : public ::testing::Test {
protected:
  void TearDown() override {
    harness.reset();  // takes its data directory, and the content folder in it, away
    VelmoraLevels::LevelLoader::SetContentRoot({});
    VelmoraLevels::LookData::SetContentRoot({});
  }

  // Loads the generated level as the game loads a level file.
  void Load(int chairs) {
    const fs::path content = fs::path(harness->dataDir()) / "content";
    fs::create_directories(content / "levels");
    std::ofstream(content / "levels" / "generated.json") << VelmoraProofBench::FloorGenerator::Make(chairs).text;
    std::ofstream(content / VelmoraLevels::Data::LevelsDataBase::FileName)
        << R"({"levels": [{"id": "generated", "name": "Generated", "icon": "", "price": "0", )"
           R"("scene": "content/levels/generated.json"}]})";
    // The generated floor, with the game's own looks.
    VelmoraLevels::LookData::SetContentRoot(VelmoraLevels::LevelLoader::ContentRoot());
    VelmoraLevels::LevelLoader::SetContentRoot(content);
    Platform::Prefs::SetInt(VelmoraTutorial::Tutorial::SaveKey, 1);
    VelmoraLevels::LevelLoader::Install();
    ASSERT_TRUE(Platform::SceneManager::LoadScene("content/levels/generated.json"));
    harness->Step(2);
  }

  static std::vector<Platform::Vector3> GuestPlaces() {
    std::vector<Platform::Vector3> places;
    for (auto* chair : Platform::FindObjectOfType<VelmoraPresenter::ChairPresenterList>()->ChairPresenters()) {
      places.push_back(chair->transform().position());
    }
    std::vector<VelmoraPresenter::WaitingSlot*> slots;
    Platform::FindObjectsOfType(slots);
    for (auto* slot : slots) places.push_back(slot->transform().position());
    return places;
  }

  std::unique_ptr<VelmoraTest::Harness> harness = std::make_unique<VelmoraTest::Harness>(11);
};

TEST_F(BigFloor, AWalkerForEveryChairAndSlotIsTakenAtOnce) {
  Load(150);
  const std::vector<Platform::Vector3> places = GuestPlaces();
  ASSERT_EQ(places.size(), 155u);
  // Guests leaving while others come: twice the places, far beyond the smallest crowd.
  EXPECT_EQ(Platform::NavMesh::crowdCapacity(), 2 * 155);
  int refused = 0;
  for (const Platform::Vector3& place : places) {
    Platform::GameObject* walker = Platform::GameObject::Create("walker");
    walker->transform().SetPosition(Platform::Vector3(place.x, 0.0f, -9.0f));
    auto* agent = walker->AddComponent<Platform::NavMeshAgent>();
    refused += agent->SetDestination(place) ? 0 : 1;
  }
  EXPECT_EQ(refused, 0);
}

TEST_F(BigFloor, ASmallFloorKeepsTheSmallestCrowd) {
  Load(10);
  EXPECT_EQ(GuestPlaces().size(), 15u);
  EXPECT_EQ(Platform::NavMesh::crowdCapacity(), Platform::NavMeshBuildSource{}.maxAgents);
}

}  // namespace
