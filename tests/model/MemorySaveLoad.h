#pragma once
// An in-memory record handler that remembers what was saved and in which order.
#include <map>
#include <string>
#include <vector>

#include "model/ISaveLoadHandler.h"

class MemorySaveLoad : public VelmoraModel::ISaveLoadHandler {
public:
  void Save(const std::string& guid, const std::string& json) override {
    texts[guid] = json;
    saved.push_back(guid);
  }
  std::string Load(const std::string& guid) override {
    loaded.push_back(guid);
    const auto found = texts.find(guid);
    return found == texts.end() ? std::string() : found->second;
  }

  std::map<std::string, std::string> texts;
  std::vector<std::string> saved;
  std::vector<std::string> loaded;
};
