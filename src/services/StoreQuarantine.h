#pragma once
// Damaged entries of the key-value store. A stored value that cannot be read (a wallet that is not a
// decimal amount, a record that is not JSON or has the wrong members, ...) is never thrown away and
// never stops the game: its text moves to a side key, the entry itself is removed so its owner starts
// from its starting state, and one log line names the key, what was wrong and where the text went.
//
// Side keys: "<key>.damaged"; when that one already holds a different text, "<key>.damaged.2",
// "<key>.damaged.3", ... so a second damage never overwrites the first.
//
//   std::optional<LevelInventory> read = StoreQuarantine::Read(key, &LevelInventory::FromJson);
//   if (read) use *read;  else  keep the starting state
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace VelmoraPresenter {

class StoreQuarantine {
public:
  static constexpr std::string_view SideKeySuffix = ".damaged";
  // The longest reason a log line quotes; longer ones are cut (a damaged text can be megabytes).
  static constexpr std::size_t MaxReasonLength = 160;

  // The text under `key`: a string entry as stored, an integer entry as its decimal text; nothing
  // when the key is absent.
  static std::optional<std::string> StoredText(const std::string& key);

  // Keeps `text` under the first free side key of `key` (or the one that already holds the same text),
  // deletes `key`, and logs one warning. Answers the side key used. The change is flushed with the
  // store's next commit.
  static std::string Quarantine(const std::string& key, const std::string& text, std::string_view reason);

  // Reads the text under `key` with `read`, which throws a FormatException (or an
  // ArgumentOutOfRangeException) for text it cannot take. Absent key: nothing. Text `read` refuses:
  // quarantined, nothing.
  template <class Reader>
  static auto Read(const std::string& key, Reader&& read) -> std::optional<decltype(read(std::string()))> {
    const std::optional<std::string> text = StoredText(key);
    if (!text) return std::nullopt;
    try {
      return std::forward<Reader>(read)(*text);
    } catch (const std::invalid_argument& error) {  // FormatException
      Quarantine(key, *text, error.what());
    } catch (const std::out_of_range& error) {  // ArgumentOutOfRangeException
      Quarantine(key, *text, error.what());
    }
    return std::nullopt;
  }

  // For keys the game writes as integers: a text entry under `key` is quarantined. True when `key`
  // holds an integer afterwards, false when it is absent (now or after the quarantine).
  static bool RequireInteger(const std::string& key);
  // For keys the game writes as text: an integer entry under `key` is quarantined. True when `key`
  // holds a text afterwards.
  static bool RequireText(const std::string& key);

  // The side key that Quarantine would use for `text` now.
  static std::string SideKeyFor(const std::string& key, const std::string& text);
};

}  // namespace VelmoraPresenter
