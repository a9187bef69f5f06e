/*
 * Checks the rules for seating and feeding guests. A chair takes one guest at a time and passes
 * served food on to it, while the guest decides what it eats, counts its meals and may limit which
 * chairs it accepts. That count stays with the guest after the chair is freed, which is why a
 * guest who has eaten cannot be seated again. Refusals are compared by exception type and exact
 * message, so a change of wording breaks these tests. The food storage is tested on its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/BindRequiredChairException.h"
#include "model/Chair.h"
#include "model/ChairBindException.h"
#include "model/FoodStorage.h"
#include "model/Guest.h"
#include "platform/core/Exceptions.h"

using VelmoraModel::BindRequiredChairException;
using VelmoraModel::Chair;
using VelmoraModel::ChairBindException;
using VelmoraModel::FoodStorage;
using VelmoraModel::Guest;

namespace {

// Returns the message of the Error that call throws. An exception of an unrelated type is not
// caught and fails the test, and a call that throws nothing gives "<no error>", which matches no
// expected message.
template <class Error, class Call>
std::string MessageOf(Call call) {
  try {
    call();
  } catch (const Error& error) {
    return error.what();
  }
  return "<no error>";
}

TEST(Guest, CountAndCapacityMustBePositive) {
  for (int bad : {0, -1}) {
    EXPECT_EQ(MessageOf<Platform::ArgumentOutOfRangeException>([&] { Guest(bad, ""); }),
              "targetFoodCount must be greater then zero");
    // The braces matter: FoodStorage(bad); would declare a new variable called bad instead of
    // passing the number.
    EXPECT_EQ(MessageOf<Platform::ArgumentOutOfRangeException>([&] { FoodStorage{bad}; }),
              "capacity must be greater then zero");
  }
}

TEST(Guest, RequiredFoodIsMatchedExactly) {
  const Guest any(1, "");
  // An empty required food accepts everything, whereas a named one is compared as is: case and a
  // trailing space both count.
  const Guest picky(1, "Soup");
  const std::pair<const char*, bool> cases[] = {{"Soup", true}, {"soup", false}, {"Soup ", false}, {"", false}};
  for (const auto& [food, expected] : cases) {
    EXPECT_TRUE(any.CanEat(food));
    EXPECT_EQ(picky.CanEat(food), expected) << food;
  }
}

TEST(Chair, ServesUntilTheGuestIsFedUp) {
  auto guest = std::make_shared<Guest>(2, "tea");
  std::vector<std::pair<std::string, int>> meals;
  // Reads the count inside the callback, so the pairs {tea, 1} and {tea, 2} prove that it is
  // raised before the event. The refused servings add no pair.
  guest->Eated().Subscribe([&](const std::string& food) { meals.emplace_back(food, guest->EatenCount()); });
  Chair chair("c1");
  chair.Bind(guest);
  EXPECT_EQ(MessageOf<Platform::InvalidOperationException>([&] { chair.Serve("cake"); }), "Guest can't eat food cake");
  chair.Serve("tea");
  chair.Serve("tea");
  EXPECT_TRUE(chair.CanServe("tea"));  // does not look at how much was eaten
  EXPECT_EQ(MessageOf<Platform::InvalidOperationException>([&] { chair.Serve("tea"); }), "Guest is fed up");
  EXPECT_EQ(meals, (std::vector<std::pair<std::string, int>>{{"tea", 1}, {"tea", 2}}));
  EXPECT_EQ(guest->EatenCount(), 2);
}

TEST(Chair, FreeChairServesNothing) {
  Chair chair("c1");
  EXPECT_FALSE(chair.IsBinded());
  EXPECT_FALSE(chair.CanServe("tea"));
  EXPECT_EQ(MessageOf<Platform::InvalidOperationException>([&] { chair.Serve("tea"); }), "Guest not binded");
}

TEST(Chair, BindChecksInOrder) {
  Chair chair("c1");
  auto first = std::make_shared<Guest>(1, "");
  chair.Bind(first);
  // Already bound wins over every other fault of the newcomer.
  auto dirtyOutsider = std::make_shared<Guest>(2, "");
  dirtyOutsider->SetRequiredChairGroup(std::vector<std::string>{"elsewhere"});
  EXPECT_EQ(MessageOf<ChairBindException>([&] { chair.Bind(dirtyOutsider); }), "Guest already binded");
  chair.Serve("x");  // first has eaten
  chair.Free();
  EXPECT_FALSE(chair.IsBinded());
  EXPECT_EQ(MessageOf<Platform::InvalidOperationException>([&] { chair.Bind(first); }), "Binded guest is dirty");
  // This guest has eaten nothing, so only its chair group stands in the way now that the chair is
  // free.
  EXPECT_EQ(MessageOf<BindRequiredChairException>([&] { chair.Bind(dirtyOutsider); }),
            "Guest required chair group not contains chair with id: c1");
  EXPECT_FALSE(chair.IsBinded());
  auto fresh = std::make_shared<Guest>(1, "");
  chair.Bind(fresh);
  EXPECT_TRUE(chair.IsBinded());
  EXPECT_THROW(Chair("c2").Bind(nullptr), Platform::NullReferenceException);
}

TEST(Chair, ChairGroupsAdmitOnlyTheirChairs) {
  struct Case {
    // No group means no restriction, but an empty group admits no chair at all.
    std::optional<std::vector<std::string>> group;
    std::vector<bool> admits;  // for chairs a, b, c
  };
  const Case cases[] = {
      {std::nullopt, {true, true, true}},
      {std::vector<std::string>{"a", "c"}, {true, false, true}},
      {std::vector<std::string>{}, {false, false, false}},
      {std::vector<std::string>{"A"}, {false, false, false}},
  };
  for (const auto& c : cases) {
    const char* ids[] = {"a", "b", "c"};
    for (std::size_t i = 0; i < 3; ++i) {
      Chair chair(ids[i]);
      auto guest = std::make_shared<Guest>(1, "");
      guest->SetRequiredChairGroup(c.group);
      bool bound = true;
      try {
        chair.Bind(guest);
      } catch (const BindRequiredChairException&) {
        bound = false;
      }
      EXPECT_EQ(bound, c.admits[i]) << ids[i];
      // Checked apart from the exception: a refused Bind must also leave the chair free.
      EXPECT_EQ(chair.IsBinded(), c.admits[i]);
    }
  }
}

TEST(FoodStorage, HoldsUpToCapacityInOrderWithDuplicates) {
  FoodStorage storage(3);
  storage.Add("tea");
  storage.Add("tea");
  storage.Add("pie");
  // Duplicates use up capacity too: tea, tea and pie fill all three places. The refused cake fits
  // further down, once Remove has freed one.
  EXPECT_EQ(MessageOf<Platform::InvalidOperationException>([&] { storage.Add("cake"); }), "Storage is full");
  EXPECT_EQ(storage.Foods(), (std::vector<std::string>{"tea", "tea", "pie"}));
  EXPECT_FALSE(storage.Remove("cake"));
  EXPECT_EQ(storage.Foods().size(), 3u);
  EXPECT_TRUE(storage.Remove("tea"));  // the first one
  EXPECT_EQ(storage.Foods(), (std::vector<std::string>{"tea", "pie"}));
  storage.Add("cake");
  EXPECT_TRUE(storage.Contains("cake"));
  EXPECT_FALSE(storage.Contains("Cake"));
}

}  // namespace
