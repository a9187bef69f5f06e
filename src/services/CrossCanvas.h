#pragma once
// CrossCanvas: the screen canvas the tap-error crosses appear on. Made from the template "CrossCanvas"
// on first use, it survives scene loads for the rest of the application.
#include <mutex>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace VelmoraPresenter {

class CrossCanvas : public Platform::Component {
public:
  static constexpr const char* LoadPath = "CrossCanvas";

  // The live canvas; made from its template when there is none. nullptr once the application has
  // begun to quit. A missing template is a NullReferenceException "Resource by path 'CrossCanvas' not
  // found"; nothing is cached then and the next call tries again.
  static CrossCanvas* Instance();

  // Shows a cross (a copy of the template "CrossAnimation") on this canvas with its pivot at the screen
  // point (pixels, z ignored). The cross removes itself when its animation ends.
  void CreateCross(Platform::Vector3 screenPosition);
  // A cross where the pointer last touched the screen: the answer to a refused tap on a button.
  // Nothing once the application has begun to quit.
  static void CrossAtPointer();

protected:
  void Awake() override;
  void OnApplicationQuit() override;

private:
  static bool Quitting();

  // The engine world's canvas.
  struct Kept {
    std::recursive_mutex lock;  // re-entrant: the copy's creation step caches itself
    Platform::Ref<CrossCanvas> instance;
    std::uint64_t quittingRun = 0;  // the engine run in which quitting began
  };
  static Kept& World();
};

}  // namespace VelmoraPresenter
