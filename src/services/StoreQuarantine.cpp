/*
 * Reads entries of the key-value store as text and moves damaged ones aside. The two Require
 * functions check the kind of an entry and pass a wrong one to Quarantine, which picks a side key,
 * copies the text there and removes the original.
 */
#include "services/StoreQuarantine.h"

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

namespace VelmoraPresenter {

namespace {

// Prefs answers the default for an entry of the other kind, so an entry is an integer exactly when
// GetInt does not fall back to either of two different defaults.
bool IsIntegerEntry(const std::string& key) {
  // A text entry answers 0 and then 1, which differ; an integer entry such as 7 answers 7 both
  // times.
  return Platform::Prefs::GetInt(key, 0) == Platform::Prefs::GetInt(key, 1);
}

// One line of at most MaxReasonLength characters: control characters become spaces.
std::string ShortReason(std::string_view reason) {
  if (reason.empty()) return "unreadable";
  const bool cut = reason.size() > StoreQuarantine::MaxReasonLength;
  std::string line(cut ? reason.substr(0, StoreQuarantine::MaxReasonLength) : reason);
  // The cast keeps bytes above 0x7F, as in UTF-8 letters, from counting as negative where char is
  // signed and being blanked.
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  if (cut) line += "...";
  return line;
}

}  // namespace

std::optional<std::string> StoreQuarantine::StoredText(const std::string& key) {
  // Absence is settled first, because IsIntegerEntry can only tell the two kinds apart.
  if (!Platform::Prefs::HasKey(key)) return std::nullopt;
  if (IsIntegerEntry(key)) return std::to_string(Platform::Prefs::GetInt(key));
  return Platform::Prefs::GetString(key);
}

bool StoreQuarantine::RequireInteger(const std::string& key) {
  if (!Platform::Prefs::HasKey(key)) return false;
  if (IsIntegerEntry(key)) return true;
  Quarantine(key, Platform::Prefs::GetString(key), "text where an integer belongs");
  return false;
}

bool StoreQuarantine::RequireText(const std::string& key) {
  if (!Platform::Prefs::HasKey(key)) return false;
  if (!IsIntegerEntry(key)) return true;
  Quarantine(key, std::to_string(Platform::Prefs::GetInt(key)), "an integer where a text belongs");
  return false;
}

std::string StoreQuarantine::SideKeyFor(const std::string& key, const std::string& text) {
  std::string side = key + std::string(SideKeySuffix);
  for (int n = 2;; ++n) {
    const std::optional<std::string> held = StoredText(side);
    // Reusing a side key with the same text keeps repeated damage from piling up copies. The loop
    // ends at the first key that is free or matches.
    if (!held || *held == text) return side;
    side = key + std::string(SideKeySuffix) + "." + std::to_string(n);
  }
}

std::string StoreQuarantine::Quarantine(const std::string& key, const std::string& text, std::string_view reason) {
  const std::string side = SideKeyFor(key, text);
  // Written before the delete, so the text is in the store under one key or the other throughout.
  Platform::Prefs::SetString(side, text);
  Platform::Prefs::DeleteKey(key);
  Platform::Log::Warning("Stored value \"" + key + "\" is damaged (" + ShortReason(reason) + "); its text is kept under \"" +
                         side + "\" and it starts over");
  return side;
}

}  // namespace VelmoraPresenter
