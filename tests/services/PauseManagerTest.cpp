#include "services/PauseManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/scene/Engine.h"

using PauseManagerUtil::IPauseHandler;
using PauseManagerUtil::PauseManager;

namespace {

class Recorder : public IPauseHandler {
public:
  Recorder(std::string& log, char name) : _log(log), _name(name) {}
  void Pause() override {
    _log += _name;
    _log += 'P';
    if (onPause) onPause();
  }
  void Unpause() override {
    _log += _name;
    _log += 'U';
  }
  std::function<void()> onPause;

private:
  std::string& _log;
  char _name;
};

class PauseManagerTest : public ::testing::Test {
protected:
  // Every test is a new run of the engine, which starts unpaused and without handlers.
  void SetUp() override { Platform::Engine::Init(Platform::EngineConfig{}); }
  void TearDown() override { Platform::Engine::Shutdown(); }
  std::string log;
};

TEST_F(PauseManagerTest, FlagAloneWithoutSubscribersAndNoNesting) {
  EXPECT_FALSE(PauseManager::IsPaused());
  PauseManager::Pause();
  PauseManager::Pause();
  EXPECT_TRUE(PauseManager::IsPaused());
  PauseManager::Unpause();  // one resume after two pauses
  EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(PauseManagerTest, BroadcastsInOrderAndCountsDuplicates) {
  Recorder a(log, 'a'), b(log, 'b');
  bool pausedSeen = false;
  a.onPause = [&] { pausedSeen = PauseManager::IsPaused(); };
  PauseManager::Subscribe(&a);
  PauseManager::Subscribe(&b);
  PauseManager::Subscribe(&a);
  PauseManager::Pause();
  EXPECT_TRUE(pausedSeen);  // the flag is set before the handlers hear of it
  EXPECT_EQ(log, "aPbPaP");
  log.clear();
  PauseManager::UnSubscribe(&a);  // the first occurrence only
  PauseManager::Unpause();
  EXPECT_EQ(log, "bUaU");
  log.clear();
  PauseManager::UnSubscribe(&a);
  PauseManager::UnSubscribe(&a);  // absent: nothing
  PauseManager::Pause();
  EXPECT_EQ(log, "bP");
}

TEST_F(PauseManagerTest, HandlersMayLeaveOrJoinDuringABroadcast) {
  Recorder a(log, 'a'), b(log, 'b'), c(log, 'c'), late(log, 'l');
  a.onPause = [&] {
    PauseManager::UnSubscribe(&a);
    PauseManager::UnSubscribe(&b);
    PauseManager::Subscribe(&late);
  };
  PauseManager::Subscribe(&a);
  PauseManager::Subscribe(&b);
  PauseManager::Subscribe(&c);
  PauseManager::Pause();
  EXPECT_EQ(log, "aPcP");  // b left before its turn; late waits for the next broadcast
  log.clear();
  PauseManager::Unpause();
  EXPECT_EQ(log, "cUlU");
}

TEST_F(PauseManagerTest, AnEngineStartClearsTheFlagAndTheHandlersOfTheRunBefore) {
  Recorder a(log, 'a');
  PauseManager::Subscribe(&a);
  PauseManager::Pause();
  Platform::Engine::Init(Platform::EngineConfig{});
  EXPECT_FALSE(PauseManager::IsPaused());
  PauseManager::Pause();
  EXPECT_EQ(log, "aP");  // the handler of the run before is not called again
}

TEST_F(PauseManagerTest, ANullHandlerIsRefused) {
  EXPECT_ANY_THROW(PauseManager::Subscribe(nullptr));
}

}  // namespace
