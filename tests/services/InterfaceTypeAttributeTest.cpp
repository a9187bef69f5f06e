/*
 * Checks that an object held by its base type converts to an interface it implements, that null
 * stays null, and that an object lacking the interface is refused with an error.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "services/InterfaceTypeAttribute.h"

using namespace Platform;

namespace {

struct ITableProvider {
  virtual ~ITableProvider() = default;
  virtual int Tables() const = 0;
};

// Component and ITableProvider are unrelated bases, so getting from an Object pointer to the
// interface needs a check at run time.
class Belt : public Component, public ITableProvider {
public:
  int Tables() const override { return 3; }
};

class Unrelated : public Component {};

}  // namespace

TEST(InterfaceTypeAttributeTest, ConvertsTheDesignerReferenceOrNamesTheWrongObject) {
  Engine::Init(EngineConfig{"", 1, 1080, 1920});
  Object* good = GameObject::Create("belt")->AddComponent<Belt>();
  Object* wrong = GameObject::Create("lamp")->AddComponent<Unrelated>();

  ITableProvider* provider = InterfaceTypeAttribute::Convert<ITableProvider>(good);
  ASSERT_NE(provider, nullptr);
  EXPECT_EQ(provider->Tables(), 3);
  EXPECT_EQ(InterfaceTypeAttribute::Convert<ITableProvider>(nullptr), nullptr);
  try {
    InterfaceTypeAttribute::Convert<ITableProvider>(wrong);
    ADD_FAILURE() << "a wrong target must be refused";
  } catch (const InvalidOperationException& e) {
    // The message has to quote the game object's name, which is what a designer can look for in
    // the scene.
    EXPECT_NE(std::string(e.what()).find("'lamp'"), std::string::npos) << e.what();
  }
  EXPECT_EQ(InterfaceTypeAttribute::Of<ITableProvider>().type, std::type_index(typeid(ITableProvider)));
  Engine::Shutdown();
}
