/*
 * Flips flags in the save and brings the switches and the audio in line with them. The three
 * switch handlers change one flag and leave the rest to RefreshToggles, which redraws, applies and
 * saves in one pass. Showing the panel runs the same pass, so opening it also writes the save.
 */
#include "game/ui/screens/UISettings.h"

#include "engine/core/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sounds.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/publishing/GdprPopup.h"

namespace game {

namespace {
constexpr float kFade = 0.25f;
}  // namespace

void UISettings::Show() {
  UIPanel::Show();
  RefreshToggles();
  if (Sounds* sounds = SceneRefs::sounds()) sounds->MuffleMusic(kFade);
}

void UISettings::Hide() {
  UIPanel::Hide();
  if (Sounds* sounds = SceneRefs::sounds()) sounds->UnmuffleMusic(kFade);
}

void UISettings::OnSounds() {
  if (SaveData* save = GameManager::saveData()) save->settings.sounds_enabled = !save->settings.sounds_enabled;
  RefreshToggles();
}

void UISettings::OnMusic() {
  if (SaveData* save = GameManager::saveData()) save->settings.music_enabled = !save->settings.music_enabled;
  RefreshToggles();
}

void UISettings::OnHaptic() {
  if (SaveData* save = GameManager::saveData()) save->settings.taptic_enabled = !save->settings.taptic_enabled;
  RefreshToggles();
}

void UISettings::OnWithdraw() { GdprPopup::ShowPopup(); }

void UISettings::RefreshToggles() {
  SaveData* save = GameManager::saveData();
  // Without a save the vibration switch shows off.
  SetToggleVisual(hapticToggle.get(), save && save->settings.taptic_enabled);
  // Asked of GameManager after the handler has flipped its flag, so the looks and the audio get
  // the same two values.
  const bool music = GameManager::IsMusicEnabled();
  const bool sounds = GameManager::IsSoundEnabled();
  SetToggleVisual(musicToggle.get(), music);
  SetToggleVisual(soundsToggle.get(), sounds);
  ApplyAudioStates(sounds, music);
  // The handlers don't save on their own; a new switch must end in this method too, or its change
  // isn't written here.
  GameManager::SaveGame();
}

void UISettings::ApplyAudioStates(bool sounds, bool music) {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  audio->OnSoundStateChanged(sounds);
  audio->OnMusicStateChanged(music);
}

void UISettings::SetToggleVisual(engine::GameObject* node, bool on) {
  // A node without a second child is left as it is. If the second child holds a single look, that
  // one is shown when on and hidden when off.
  if (!node || node->transform()->childCount() < 2) return;
  engine::Transform* looks = node->transform()->GetChild(1);
  if (looks->childCount() > 0) looks->GetChild(0)->gameObject()->SetActive(on);
  if (looks->childCount() > 1) looks->GetChild(1)->gameObject()->SetActive(!on);
}

}  // namespace game
