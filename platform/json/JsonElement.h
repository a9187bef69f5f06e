/*
 * Maps each supported element type to the matching JsonWriter call and JsonValue accessor, so
 * generic code can handle an element knowing only its type T. Write adds one value at the writer's
 * current position. Read converts one value and lets the accessor's FormatException through when
 * the kind or range is wrong.
 */
#pragma once
// How one element type of a record is written and read: JsonElement<T>::Write and ::Read.
#include <string>

#include "platform/core/BigInteger.h"
#include "platform/json/JsonValue.h"
#include "platform/json/JsonWriter.h"

namespace Platform {

// Declared without a body, so an element type with no specialisation fails to compile.
template <class T>
struct JsonElement;

template <>
struct JsonElement<float> {
  static void Write(JsonWriter& writer, float value) { writer.Float(value); }
  static float Read(const JsonValue& value) { return value.AsFloat(); }
};

template <>
struct JsonElement<int> {
  static void Write(JsonWriter& writer, int value) { writer.Int(value); }
  static int Read(const JsonValue& value) { return value.AsInt(); }
};

template <>
struct JsonElement<bool> {
  static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
  static bool Read(const JsonValue& value) { return value.AsBool(); }
};

template <>
struct JsonElement<std::string> {
  static void Write(JsonWriter& writer, const std::string& value) { writer.String(value); }
  static std::string Read(const JsonValue& value) { return value.AsString(); }
};

template <>
struct JsonElement<BigInteger> {
  static void Write(JsonWriter& writer, const BigInteger& value) { writer.Integer(value); }
  static BigInteger Read(const JsonValue& value) { return value.AsBigInteger(); }
};

}  // namespace Platform
