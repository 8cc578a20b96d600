#include <memory>

#include "engine/platform/CurlTransport.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/PublisherSettings.h"
#include "engine/platform/SystemInfo.h"
#include "engine/runtime/Modules.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/AdOverlayView.h"
#include "engine/services/DesktopAdMediation.h"
#include "engine/services/DesktopPublisherLibrary.h"
#include "engine/services/EventsJournal.h"
#include "engine/services/HapticsPlugin.h"
#include "engine/services/LocalAttribution.h"

namespace engine {

void InstallPlatformServices(Runtime& runtime) {
  Context& context = runtime.context();
  const RuntimeOptions& options = runtime.options();

  context.Require<SystemInfo>().Configure(options.dataDir, options.language);
  context.Require<PublisherSettings>() = PublisherSettings::Load(options.dataDir, options.configDir);

  auto* http = &runtime.Keep(std::make_shared<HttpClient>(std::make_shared<CurlTransport>()));
  context.SetService<HttpClient>(http);

  EventsJournal::MoveOldJournal(options.dataDir, options.stateDir);
  auto* journal = &runtime.Keep(std::make_shared<EventsJournal>(options.stateDir));
  auto* ads = &runtime.Keep(std::make_shared<DesktopAdMediation>());
  if (PublisherSettings::Instance().ConsentApplies()) ads->consentDialogState = ConsentDialogState::Applies;
  context.SetService<AdMediation>(ads);
  context.SetService<DesktopAdMediation>(ads);
  context.SetService<Attribution>(&runtime.Keep(std::make_shared<LocalAttribution>(*journal)));
  context.SetService<PublisherLibrary>(&runtime.Keep(std::make_shared<DesktopPublisherLibrary>(*journal)));
  context.SetService<HapticsPlugin>(&runtime.Keep(std::make_shared<DesktopHaptics>()));

  // Web answers and ad callbacks reach the game in the input phase; tests may
  // have swapped in other services, so they are looked up each frame.
  runtime.AddHook(FramePhase::Input, [&context] {
    if (auto* client = context.Find<HttpClient>()) client->Poll(context.time().realtimeSinceStartup);
    if (auto* sdk = context.Find<AdMediation>()) sdk->Update(context.time().unscaledDeltaTime);
  });

  // With a window, the ads are drawn and wait for the player's close button;
  // made on the first frame, once every subsystem is installed. Screenshot runs
  // draw them but nobody closes them.
  if (!options.headless) {
    bool playerCloses = options.screenshotPath.empty();
    runtime.AddHook(FramePhase::Input, [ads, playerCloses, made = false]() mutable {
      if (made) return;
      made = true;
      AdOverlayView::Create(*ads, playerCloses);
    });
  }
}

}  // namespace engine
