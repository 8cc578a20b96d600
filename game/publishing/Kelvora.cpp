#include "game/publishing/Kelvora.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

namespace game {

struct Kelvora::State {
  RemoteGameConfig remoteConfig;
  bool initialized = false;
  bool hold = false;
  engine::Ref<engine::GameObject> object;
};

namespace {
// Finishes the start-up on the first frame.
class KelvoraStartUp : public engine::Behaviour {
 public:
  void Update() override {
    if (!Kelvora::state().hold) Kelvora::SetInitialized(true);
  }
};
}  // namespace

void Kelvora::StartUp() {
  State& s = state();
  if (s.object) return;
  auto* go = engine::GameObject::Create("[Kelvora]");
  go->AddComponent<KelvoraStartUp>();
  engine::DontDestroyOnLoad(go);
  s.object = go;
}

void Kelvora::HoldInitialization(bool hold) { state().hold = hold; }

Kelvora::State& Kelvora::state() { return engine::Context::Current().Extension<State>(); }

RemoteGameConfig& Kelvora::remoteConfig() { return state().remoteConfig; }
void Kelvora::ApplyRemoteConfig(const RemoteGameConfig& config) { state().remoteConfig = config; }

bool Kelvora::initialized() { return state().initialized; }
void Kelvora::SetInitialized(bool value) { state().initialized = value; }

void Kelvora::ShowBanner() {}
void Kelvora::ShowInterstitial(const std::string&) {}
bool Kelvora::RewardedAvailable(const std::string&) { return false; }
void Kelvora::ShowRewarded(const std::string&, std::function<void(bool)>) {}

void Kelvora::LevelStart(int, const std::string&) {}
void Kelvora::LevelComplete(int, const std::string&) {}
void Kelvora::LevelFail(int, const std::string&) {}
void Kelvora::FirebaseLevelEnd(long long) {}
void Kelvora::StageStart(int, int, const std::string&) {}
void Kelvora::StageComplete(int, int, const std::string&) {}
void Kelvora::SendEvent(const std::string&, int, int, const std::string&) {}
void Kelvora::SendEvent(const std::string&, const std::string&) {}

}  // namespace game
