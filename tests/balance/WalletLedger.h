#pragma once
// WalletLedger: the wallet only falls through purchases. Before a frame it notes the coins and the
// price of everything on sale (zones on the floor, each chef's next cooking-time level and recipe
// levels, the restaurants of the level list); after the frame it sees what was bought and checks that
// the coins fell by no more than those prices. Check() returns the broken rule as a sentence, or an
// empty string.
#include <map>
#include <string>
#include <vector>

#include "platform/core/BigInteger.h"

namespace VelmoraPresenter {
class ChefPresenter;
}

namespace BalanceTest {

class WalletLedger {
public:
  // Call before stepping a frame.
  void Note();
  // Call after the frame.
  std::string Check() const;

  int purchasesSeen() const { return _purchases; }

private:
  struct Offers {
    std::string scene;
    bool wallet = false;
    Platform::BigInteger coins;
    std::map<std::string, Platform::BigInteger> zones;      // unbought zone GUID -> its price
    std::map<std::string, int> levels;                      // chef row -> current level (-1: locked)
    std::map<std::string, Platform::BigInteger> nextPrice;  // chef row -> the price of its next level
    std::vector<std::string> owned;                         // restaurants bought
  };
  static Offers Read();
  static void ReadChef(const VelmoraPresenter::ChefPresenter& chef, Offers& into);

  Offers _before;
  mutable int _purchases = 0;
};

}  // namespace BalanceTest
