#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "support/EngineHarness.h"

using namespace engine;

namespace {

class PauseRecorder : public Behaviour {
 public:
  std::vector<bool> pauses;
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// Every way the loop can end leaves the application paused once, so what a
// pause keeps is kept; a quit signal ends the loop instead of the process.
TEST(RunLoop, EveryWayOutEndsWithTheApplicationPaused) {
  enum class Way { FramesUsedUp, Quit, Terminate, Interrupt };
  struct Case {
    Way way;
    const char* name;
  } cases[] = {{Way::FramesUsedUp, "frames used up"},
               {Way::Quit, "quit"},
               {Way::Terminate, "SIGTERM"},
               {Way::Interrupt, "SIGINT"}};
  for (const Case& c : cases) {
    testing_support::EngineHarness h;
    auto* rec = GameObject::Create("app")->AddComponent<PauseRecorder>();
    h.runtime().AddHook(FramePhase::Update, [way = c.way] {
      if (Time::frameCount() != 3) return;
      if (way == Way::Quit) Application::Quit();
      if (way == Way::Terminate) std::raise(SIGTERM);
      if (way == Way::Interrupt) std::raise(SIGINT);
    });
    const int start = Time::frameCount();
    h.runtime().Run(c.way == Way::FramesUsedUp ? 5 : 100);
    EXPECT_EQ(rec->pauses, std::vector<bool>{true}) << c.name;
    EXPECT_EQ(Time::frameCount() - start, c.way == Way::FramesUsedUp ? 5 : 3) << c.name;
    EXPECT_TRUE(Application::isPaused()) << c.name;
  }
  // Paused earlier (a minimised window) and run on: the way out still ends in a pause.
  {
    testing_support::EngineHarness h;
    auto* rec = GameObject::Create("app")->AddComponent<PauseRecorder>();
    h.runtime().AddHook(FramePhase::Update, [&h] {
      if (Time::frameCount() == 2) h.runtime().SetApplicationPaused(true);
    });
    h.runtime().Run(5);
    ASSERT_FALSE(rec->pauses.empty());
    EXPECT_GT(rec->pauses.size(), 1u) << "a pause at the end, after the earlier one";
    EXPECT_TRUE(rec->pauses.back());
  }
  // The handlers are the process's own again once the loop is over.
  struct sigaction now{};
  sigaction(SIGTERM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

}  // namespace
