// The peer of the engine's dispatch, compiled on its own with nothing of the engine: 10,000 small
// objects, each made with `new`, called through one virtual call each in a plain loop. Prints the
// median time of one pass over all of them (of 2,000 passes) in microseconds:
//   plain_dispatch_loop        the objects of two classes mixed in an order the compiler cannot know
//                              (it depends on the command line), so each call stays a virtual call
//   plain_dispatch_loop one    all of one class: the compiler may guess the target and call it directly
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Updatable {
  virtual ~Updatable() = default;
  virtual void Update(float dt) = 0;
};

struct Empty : Updatable {
  void Update(float) override {}
};

struct Other : Updatable {
  void Update(float) override {}
};

}  // namespace

int main(int argc, char** argv) {
  const bool oneClass = argc > 1 && std::string(argv[1]) == "one";
  constexpr int Count = 10000, Passes = 2000;
  std::vector<std::unique_ptr<Updatable>> objects;
  objects.reserve(Count);
  for (int i = 0; i < Count; ++i) {
    if (!oneClass && (i * 7 + argc) % 3 == 0) {
      objects.push_back(std::unique_ptr<Updatable>(new Other()));
    } else {
      objects.push_back(std::unique_ptr<Updatable>(new Empty()));
    }
  }
  std::vector<double> micros;
  micros.reserve(Passes);
  for (int pass = 0; pass < Passes; ++pass) {
    const auto begin = std::chrono::steady_clock::now();
    for (const auto& object : objects) object->Update(1.0f / 60.0f);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
  }
  std::nth_element(micros.begin(), micros.begin() + Passes / 2, micros.end());
  std::printf("plain loop, %d objects: median %.2f us a pass\n", Count, micros[Passes / 2]);
  return 0;
}
