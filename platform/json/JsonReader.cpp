/*
 * Turns nlohmann's SAX events into a JsonValue tree, without building nlohmann's own document in
 * between. A scalar event goes straight to Attach; a container waits on a stack until its end
 * event and is then attached to its parent the same way. A handler that returns false stops the
 * parse and leaves its reason in _error, which Parse turns into a FormatException.
 */
#include "platform/json/JsonReader.h"

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"

namespace Platform {
namespace {

// A parser's message quotes the text it last read, which may be a whole megabyte of one number:
// kept to a line's length.
std::string Shortened(const std::string& message) {
  constexpr std::size_t Most = 240;
  if (message.size() <= Most) return message;
  return message.substr(0, Most) + "... (" + std::to_string(message.size() - Most) + " more characters)";
}

// Builds the document from nlohmann's SAX events. Integers that fit 64 bits come as numbers and are
// turned back into their (canonical) text; longer ones come through number_float with their raw text.
class DocumentBuilder {
public:
  using json = nlohmann::json;

  bool null() { return Attach(JsonValue::MakeNull()); }
  bool boolean(bool value) { return Attach(JsonValue::MakeBool(value)); }
  bool number_integer(json::number_integer_t value) { return Attach(JsonValue::MakeNumber(std::to_string(value))); }
  bool number_unsigned(json::number_unsigned_t value) { return Attach(JsonValue::MakeNumber(std::to_string(value))); }
  // Fractions and exponents arrive here too. The converted double is ignored and the raw literal
  // kept, so 1.50 stays "1.50".
  bool number_float(json::number_float_t, const json::string_t& raw) { return Attach(JsonValue::MakeNumber(raw)); }
  bool string(json::string_t& value) { return Attach(JsonValue::MakeString(std::move(value))); }
  bool binary(json::binary_t&) {
    _error = "Binary values are not JSON";
    return false;
  }
  bool start_object(std::size_t) { return Open(JsonValue::MakeObject()); }
  bool key(json::string_t& name) {
    // Fills the slot Open pushed for this object; it waits there, even while a nested container is
    // read, until Attach takes it.
    _keys.back() = std::move(name);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(JsonValue::MakeArray()); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    _error = error.what();
    return false;
  }

  JsonValue TakeRoot() { return std::move(_root); }
  const std::string& Error() const { return _error; }

private:
  bool Open(JsonValue container) {
    // Checked before the push: with MaxDepth at 128 the 128th nested container still opens and the
    // 129th ends the parse.
    if (static_cast<int>(_open.size()) >= JsonReader::MaxDepth) {
      _error = "JSON nested deeper than " + std::to_string(JsonReader::MaxDepth) + " levels";
      return false;
    }
    _open.push_back(std::move(container));
    _keys.emplace_back();
    return true;
  }

  bool Close() {
    JsonValue done = std::move(_open.back());
    _open.pop_back();
    // Popped before Attach, so that _keys.back() there is the parent's slot, holding the name this
    // container belongs under.
    _keys.pop_back();
    return Attach(std::move(done));
  }

  bool Attach(JsonValue value) {
    // With no container open the value is the whole document, be it a lone scalar or the outermost
    // container just closed.
    if (_open.empty()) {
      _root = std::move(value);
      return true;
    }
    JsonValue& parent = _open.back();
    if (parent.IsArray()) {
      parent.Append(std::move(value));
    } else {
      parent.AddMember(std::move(_keys.back()), std::move(value));
      _keys.back().clear();
    }
    return true;
  }

  std::vector<JsonValue> _open;
  std::vector<std::string> _keys;
  JsonValue _root;
  std::string _error;
};

}  // namespace

JsonValue JsonReader::Parse(std::string_view text) {
  DocumentBuilder builder;
  bool ok = false;
  try {
    // The last argument makes the parse strict: anything but whitespace after the document is an
    // error.
    ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true);
  } catch (const nlohmann::json::exception& error) {
    throw FormatException("Invalid JSON: " + Shortened(error.what()));
  }
  if (!ok) throw FormatException("Invalid JSON: " + Shortened(builder.Error().empty() ? std::string("unreadable text") : builder.Error()));
  return builder.TakeRoot();
}

}  // namespace Platform
