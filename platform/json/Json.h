#pragma once
// The record writer and reader in one include.
#include "platform/json/JsonElement.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"
#include "platform/json/JsonWriter.h"
