/*
 * Defines the language type used to choose texts and converts between it and the engine's system
 * language. The conversions are plain casts, which hold because each shared enumerator takes its
 * number from the engine's. Hindi has no engine counterpart, so the functions that call into the
 * engine answer it themselves first.
 */
#pragma once
#include <string>

#include "engine/platform/SystemLanguage.h"

namespace game {

// The engine's system languages under the same names and values, plus Hindi,
// which the engine cannot tell from the system.
enum class LocalizationLanguage {
  // Values are taken from the engine by name rather than written as numbers, so a renumbering
  // there carries over at the next build. A language listed here need not have texts:
  // LocalizationData holds far fewer.
  Afrikaans = static_cast<int>(engine::SystemLanguage::Afrikaans),
  Arabic = static_cast<int>(engine::SystemLanguage::Arabic),
  Basque = static_cast<int>(engine::SystemLanguage::Basque),
  Belarusian = static_cast<int>(engine::SystemLanguage::Belarusian),
  Bulgarian = static_cast<int>(engine::SystemLanguage::Bulgarian),
  Catalan = static_cast<int>(engine::SystemLanguage::Catalan),
  // Chinese, ChineseSimplified and ChineseTraditional are three distinct values, although
  // LocalizationData has the single member "zh"; code that picks Chinese texts has to consider all
  // three.
  Chinese = static_cast<int>(engine::SystemLanguage::Chinese),
  Czech = static_cast<int>(engine::SystemLanguage::Czech),
  Danish = static_cast<int>(engine::SystemLanguage::Danish),
  Dutch = static_cast<int>(engine::SystemLanguage::Dutch),
  English = static_cast<int>(engine::SystemLanguage::English),
  Estonian = static_cast<int>(engine::SystemLanguage::Estonian),
  Faroese = static_cast<int>(engine::SystemLanguage::Faroese),
  Finnish = static_cast<int>(engine::SystemLanguage::Finnish),
  French = static_cast<int>(engine::SystemLanguage::French),
  German = static_cast<int>(engine::SystemLanguage::German),
  Greek = static_cast<int>(engine::SystemLanguage::Greek),
  Hebrew = static_cast<int>(engine::SystemLanguage::Hebrew),
  Hungarian = static_cast<int>(engine::SystemLanguage::Hungarian),
  Icelandic = static_cast<int>(engine::SystemLanguage::Icelandic),
  Indonesian = static_cast<int>(engine::SystemLanguage::Indonesian),
  Italian = static_cast<int>(engine::SystemLanguage::Italian),
  Japanese = static_cast<int>(engine::SystemLanguage::Japanese),
  Korean = static_cast<int>(engine::SystemLanguage::Korean),
  Latvian = static_cast<int>(engine::SystemLanguage::Latvian),
  Lithuanian = static_cast<int>(engine::SystemLanguage::Lithuanian),
  Norwegian = static_cast<int>(engine::SystemLanguage::Norwegian),
  Polish = static_cast<int>(engine::SystemLanguage::Polish),
  Portuguese = static_cast<int>(engine::SystemLanguage::Portuguese),
  Romanian = static_cast<int>(engine::SystemLanguage::Romanian),
  Russian = static_cast<int>(engine::SystemLanguage::Russian),
  SerboCroatian = static_cast<int>(engine::SystemLanguage::SerboCroatian),
  Slovak = static_cast<int>(engine::SystemLanguage::Slovak),
  Slovenian = static_cast<int>(engine::SystemLanguage::Slovenian),
  Spanish = static_cast<int>(engine::SystemLanguage::Spanish),
  Swedish = static_cast<int>(engine::SystemLanguage::Swedish),
  Thai = static_cast<int>(engine::SystemLanguage::Thai),
  Turkish = static_cast<int>(engine::SystemLanguage::Turkish),
  Ukrainian = static_cast<int>(engine::SystemLanguage::Ukrainian),
  Vietnamese = static_cast<int>(engine::SystemLanguage::Vietnamese),
  ChineseSimplified = static_cast<int>(engine::SystemLanguage::ChineseSimplified),
  ChineseTraditional = static_cast<int>(engine::SystemLanguage::ChineseTraditional),
  Unknown = static_cast<int>(engine::SystemLanguage::Unknown),
  // Takes the value of Unknown plus one, so it has to stay directly after Unknown, and no engine
  // language may have that number. Otherwise the two would be equal and that language would be
  // reported as Hindi.
  Hindi,
};

// Keeps the number, so German stays German and Unknown stays Unknown. It yields Hindi for no named
// engine language, so Hindi has to be selected by other means.
inline LocalizationLanguage FromSystemLanguage(engine::SystemLanguage language) {
  return static_cast<LocalizationLanguage>(static_cast<int>(language));
}

// "Dutch", "Hindi".
inline std::string ToString(LocalizationLanguage language) {
  // Answered before the cast, which would hand the engine a number it has no name for.
  if (language == LocalizationLanguage::Hindi) return "Hindi";
  return engine::ToString(static_cast<engine::SystemLanguage>(static_cast<int>(language)));
}

// The ISO 639-1 code whose case rules the language's texts follow: "tr", "hi";
// "" for Unknown.
inline std::string LanguageCode(LocalizationLanguage language) {
  // The same exception as in ToString. The code reaches engine::TextCase through
  // KelvoraLocalizationText::Transform; Devanagari has no upper or lower case, so it matters only
  // for other letters within a Hindi text.
  if (language == LocalizationLanguage::Hindi) return "hi";
  return engine::LanguageCode(static_cast<engine::SystemLanguage>(static_cast<int>(language)));
}

}  // namespace game
