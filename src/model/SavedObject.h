#pragma once
// Base of every persisted model record. T is the record type itself: it writes its members with
// WriteJson, builds a separate T from a read document with the static T::FromJson, and copies the
// persisted state of such a T into the live object in OnLoad.
#include <optional>
#include <string>

#include "model/ISaveLoadHandler.h"
#include "platform/core/Exceptions.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"
#include "platform/json/JsonWriter.h"

namespace VelmoraModel {

template <class T>
class SavedObject {
public:
  // The record's key in the store; loading never changes it.
  std::string GUID;

  explicit SavedObject(std::string guid) : GUID(std::move(guid)) {}
  virtual ~SavedObject() = default;

  void Save(ISaveLoadHandler& handler) const { handler.Save(GUID, ToJson()); }

  // No stored text keeps this object as it is. Text that is not a valid record, or a record whose
  // values break the rules its designer values must meet (Unplayable), leaves this object unchanged
  // and goes to the handler's DiscardUnreadable, which either deals with it or lets the reading
  // error (FormatException) propagate.
  void Load(ISaveLoadHandler& handler) {
    const std::string text = handler.Load(GUID);
    if (text.empty()) return;
    std::optional<T> loaded;
    try {
      loaded.emplace(T::FromJson(Platform::JsonReader::Parse(text)));
      const std::string fault = Unplayable(*loaded);
      if (!fault.empty()) throw Platform::FormatException(fault);
    } catch (const Platform::FormatException& error) {
      handler.DiscardUnreadable(GUID, text, error.what());
      return;
    }
    OnLoad(*loaded);
  }

  std::string ToJson() const {
    Platform::JsonWriter writer;
    WriteJson(writer);
    return writer.Take();
  }

  // Writes this record as one JSON object.
  virtual void WriteJson(Platform::JsonWriter& writer) const = 0;

protected:
  SavedObject(const SavedObject&) = default;
  SavedObject& operator=(const SavedObject&) = default;

  virtual void OnLoad(const T& loadedObject) = 0;

  // Why a well-formed record read from the store cannot be played (a dish price of zero, a cooking
  // time of 1e30 seconds), or "" when it can.
  virtual std::string Unplayable(const T& loadedObject) const {
    (void)loadedObject;
    return {};
  }

  // The "GUID" member of a read record (null reads as empty).
  static std::string ReadGUID(const Platform::JsonValue& record) {
    const Platform::JsonValue* guid = record.Find("GUID");
    if (guid == nullptr || guid->IsNull()) return std::string();
    return guid->AsString();
  }
};

}  // namespace VelmoraModel
