// velmora_layout FILE...: checks that levels read and play well on screen, in a tall phone window
// (1080 x 1920) and a wide one (1920 x 1080), or in the sizes given with --size WxH. A FILE is a level
// file or a level list (content/levels.json), whose levels are all checked. Prints one line per
// fault; exits 0 when every level passes, 1 when some fault was found, 2 when a file could not be
// read or built. --touch adds what a phone needs: every price at least 11 px high and every tap
// target at least 44 px each way (the shape's pixels taken as CSS pixels).
// --interface checks the screens instead of the floor (InterfaceTour: the floor's interface, every
// chef's upgrade screen; and the map of the game's own restaurants) at the eight shapes a player uses, or the sizes given:
// every text at least 11 px high, every button at least 44 px across, nothing cut or overlapping.
// --pictures DIR (with --interface) also draws the floor's interface, the first chef's screen and
// the map of each level at each size into DIR, as <level>-<W>x<H>-hud.png, -chef.png and -map.png.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "layout/InterfaceTour.h"
#include "layout/LayoutCheck.h"
#include "layout/LevelStage.h"
#include "levels/LevelLimits.h"
#include "levels/LevelLoader.h"
#include "platform/core/FileAccess.h"
#include "platform/json/JsonReader.h"

namespace {

namespace fs = std::filesystem;

struct Size {
  int width, height;
};

bool ReadSize(const std::string& text, Size& out) {
  char x = 0;
  std::istringstream in(text);
  return (in >> out.width >> x >> out.height) && x == 'x' && in.peek() == EOF && out.width > 0 && out.height > 0 &&
         out.width <= 8192 && out.height <= 8192;
}

// A level list names its levels by scene path ("content/levels/a.json") from the content folder it
// sits in; any other file is one level.
std::vector<fs::path> LevelFiles(const fs::path& file) {
  const Platform::JsonValue json =
      Platform::JsonReader::Parse(Platform::FileAccess::ReadRegular(file, VelmoraLevels::LevelLimits::MaxFileBytes));
  const Platform::JsonValue* levels = json.IsObject() ? json.Find("levels") : nullptr;
  if (!levels) return {file};
  std::vector<fs::path> files;
  for (const Platform::JsonValue& level : levels->Items()) {
    const Platform::JsonValue* scene = level.IsObject() ? level.Find("scene") : nullptr;
    if (!scene || scene->GetKind() != Platform::JsonValue::Kind::String || scene->AsString().rfind("content/", 0) != 0) {
      throw std::runtime_error(file.string() + ": expected every level to have a scene path content/levels/<name>.json");
    }
    files.push_back(file.parent_path() / scene->AsString().substr(std::string("content/").size()));
  }
  return files;
}

// The level file's own faults, each beginning with the file's path instead of its bare name.
std::vector<std::string> FileFaults(const fs::path& file) {
  std::vector<std::string> faults = VelmoraLevels::LevelLoader::CheckFile(file);
  const std::string name = file.filename().string() + ": ";
  for (std::string& fault : faults) {
    if (fault.rfind(name, 0) == 0) fault = file.string() + ": " + fault.substr(name.size());
  }
  return faults;
}

}  // namespace

constexpr const char* Usage =
    "usage: velmora_layout [--touch | --interface [--pictures DIR]] [--size WIDTHxHEIGHT]... LEVEL.json|levels.json...\n";

// The phone and window shapes the interface is checked at, portrait and landscape.
const std::vector<Size> PlayerShapes = {{360, 800}, {390, 844}, {412, 915}, {820, 1180},
                                        {844, 390}, {540, 960}, {1080, 1920}, {1920, 1080}};

int CheckInterface(const std::vector<fs::path>& inputs, const std::vector<Size>& sizes, const fs::path& pictures) {
  const VelmoraApp::InterfaceCheck::Minimums phone;
  int faults = 0;
  bool drawn = true;
  if (!pictures.empty()) fs::create_directories(pictures);
  auto report = [&faults](const std::vector<std::string>& found) {
    for (const std::string& fault : found) std::cout << fault << "\n";
    faults += static_cast<int>(found.size());
    return found.empty();
  };
  for (const fs::path& input : inputs) {
    const std::vector<fs::path> files = LevelFiles(input);
    // A level list has a restaurant map: pictured once, with its first level.
    const bool list = files.size() != 1 || files.front() != input;
    bool loaded = true;
    for (const fs::path& file : files) {
      if (!report(FileFaults(file))) {
        loaded = false;
        continue;
      }
      bool fits = true;
      for (const Size& size : sizes) {
        fits = report(VelmoraApp::InterfaceTour::Run(file, size.width, size.height, phone)) && fits;
        if (!pictures.empty()) {
          const std::string stem =
              file.stem().string() + "-" + std::to_string(size.width) + "x" + std::to_string(size.height);
          const fs::path map = list && file == files.front() ? input : fs::path();
          drawn = VelmoraApp::InterfaceTour::Pictures(file, map, size.width, size.height, pictures, stem, std::cerr) && drawn;
        }
      }
      if (fits) std::cout << file.filename().string() << ": the interface fits\n";
    }
    if (!list || !loaded) continue;
    bool fits = true;
    for (const Size& size : sizes) fits = report(VelmoraApp::InterfaceTour::RunMap(input, size.width, size.height, phone)) && fits;
    if (fits) std::cout << input.filename().string() << ": the restaurant map fits\n";
  }
  if (!drawn) return 2;
  return faults == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
  std::vector<Size> sizes;
  bool touch = false;
  bool interface = false;
  fs::path pictures;
  const VelmoraApp::LayoutCheck::Touch phone;
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    Size size{};
    if (arg == "--size" && i + 1 < argc && ReadSize(argv[i + 1], size)) {
      sizes.push_back(size);
      ++i;
    } else if (arg == "--touch") {
      touch = true;
    } else if (arg == "--interface") {
      interface = true;
    } else if (arg == "--pictures" && i + 1 < argc) {
      pictures = argv[++i];
    } else if (!arg.empty() && arg[0] != '-') {
      inputs.emplace_back(arg);
    } else {
      std::cerr << Usage;
      return 2;
    }
  }
  if (inputs.empty()) {
    std::cerr << Usage;
    return 2;
  }
  if (interface) {
    try {
      return CheckInterface(inputs, sizes.empty() ? PlayerShapes : sizes, pictures);
    } catch (const std::exception& e) {
      std::cerr << e.what() << "\n";
      return 2;
    }
  }
  if (sizes.empty()) sizes = {{1080, 1920}, {1920, 1080}};

  int faults = 0;
  try {
    for (const fs::path& input : inputs) {
      for (const fs::path& file : LevelFiles(input)) {
        // A level that does not load has no layout to look at: its faults once, named by the file
        // as given (the stage plays a copy of it elsewhere).
        if (const std::vector<std::string> broken = FileFaults(file); !broken.empty()) {
          for (const std::string& fault : broken) std::cout << fault << "\n";
          faults += static_cast<int>(broken.size());
          continue;
        }
        int found = 0;
        for (const Size& size : sizes) {
          VelmoraApp::LevelStage stage(VelmoraApp::StageSettings{file, size.width, size.height, true});
          for (const std::string& fault : VelmoraApp::LayoutCheck::Run(stage, touch ? &phone : nullptr)) {
            std::cout << fault << "\n";
            ++found;
          }
        }
        if (found == 0) std::cout << file.filename().string() << ": the layout fits\n";
        faults += found;
      }
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
  return faults == 0 ? 0 : 1;
}
