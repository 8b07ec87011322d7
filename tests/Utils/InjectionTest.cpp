/*
 * Checks how a service container passes registered objects to the members that a type lists in its
 * Describe method. The fixture owns the container and makes it the default, which Resolve uses
 * when it is given only a target. A test registers objects, resolves a target, then looks at what
 * the Injected members point to. The market's two purses hold 1 and 2 coins, so a coin count tells
 * which one arrived.
 */
#include "Utils/LightweightDI/Injection.h"

#include <memory>
#include <tuple>
#include <vector>

#include "Engine/Scene/ComponentRegistry.h"
#include "Support/EngineTest.h"
#include "Utils/CodeGeneration/InjectionExtensionsGenerator.h"
#include "Utils/LightweightDI/DI.h"
#include "Utils/LightweightDI/InjectComponent.h"

namespace InjectionSamples {

using namespace Engine;
using namespace Utils::LightweightDI;

struct IWallet {
  virtual ~IWallet() = default;
  virtual int Coins() const = 0;
};

/// Stands before the interface, so that the object and its interface differ in address.
struct Stitching {
  virtual ~Stitching() = default;
};

struct Purse : Stitching, IWallet {
  using Interfaces = Implements<IWallet>;
  explicit Purse(int coins) : coins(coins) {}
  int Coins() const override { return coins; }
  int coins;
};

namespace Elsewhere {
// Shares only its short name with the other Purse, to show that lookup goes by type and not by
// name.
struct Purse {};
}  // namespace Elsewhere

struct Shopper {
  virtual ~Shopper() = default;
  virtual void Describe(MemberTable& members) {
    members.Inject("wallet", wallet);
    members.Inject("main_purse", purse);
    // Passing the object lets the table see its run-time class: spare is filled in a Shopper but
    // stays empty in a Tourist, which inherits this method.
    members.InjectPrivate(*this, "spare_purse", spare);
  }
  Injected<IWallet> wallet;
  Injected<Purse> purse;
  Injected<Purse> spare;
};

struct Tourist : Shopper {
  std::vector<InjectionExtensionsGenerator::InjectedMethod> InjectedMethods() const {
    return {{"Arrive", {{"map", "Map"}, {"wallet", "IWallet"}}}};
  }
};

struct Market {
  // Order matters: Second follows First and so takes over as the service for Purse and IWallet.
  // Absent is null and must be passed over.
  auto PublicMembers() { return std::tie(First, Absent, Second, Customer); }
  void Describe(MemberTable& members) { members.Inject("till", till); }

  Purse First{1};
  std::shared_ptr<Purse> Absent;
  std::unique_ptr<Purse> Second = std::make_unique<Purse>(2);
  Shopper Customer;
  Injected<Purse> till;
};

struct Cashier final : Component {
  void Describe(MemberTable& members) override { members.Inject("wallet", wallet); }
  // Dereferences wallet without a check, so injection has to be finished before waking.
  void OnWake() override { coinsAtWake = wallet->Coins(); }
  Injected<IWallet> wallet;
  int coinsAtWake = 0;
};

class InjectionTest : public EngineTest {
 protected:
  InjectionTest() { DI::SetDefault(services); }

  std::shared_ptr<DI> services = std::make_shared<DI>();
  Market market;
};

TEST_F(InjectionTest, TheLastPublicMemberOfATypeServesItsClassAndItsInterfaces) {
  RegisterPublicMembers(*services, market);
  ResolveMembers(market);

  EXPECT_EQ(market.Customer.wallet->Coins(), 2);
  EXPECT_EQ(market.Customer.purse.Get(), market.Second.get());
  EXPECT_FALSE(market.till) << "the holder itself is not injected";

  // Second has already replaced First, so removing First must not take away the registration of
  // Second.
  services->Remove(market.First);
  EXPECT_NE(services->GetService<Purse>(), nullptr);
  services->Remove(*market.Second);
  EXPECT_EQ(services->GetService<Purse>(), nullptr);
  EXPECT_EQ(services->GetService<IWallet>(), nullptr);
}

TEST_F(InjectionTest, AServiceIsRegisteredUnderItsRunTimeClass) {
  // The reference points at the IWallet part, which lies behind Stitching, yet the lookup has to
  // give the address of the whole Purse.
  services->RegisterService(static_cast<IWallet&>(market.First));
  EXPECT_EQ(services->GetService<Purse>(), &market.First);
  EXPECT_EQ(services->GetService<IWallet>(), nullptr);

  services->RegisterService<Purse, IWallet>(market.First);
  EXPECT_EQ(services->GetService<IWallet>(), &market.First);
}

TEST_F(InjectionTest, AMemberKeepsItsValueWhenItsServiceIsMissingOrANamesake) {
  Elsewhere::Purse namesake;
  services->RegisterService(namesake);
  Shopper shopper;
  // A value set beforehand shows that a failed lookup leaves the member untouched instead of
  // clearing it.
  shopper.purse = &market.First;
  Resolve(shopper);

  EXPECT_EQ(shopper.purse.Get(), &market.First);
  EXPECT_FALSE(shopper.wallet);
  EXPECT_EQ(services->GetService<Purse>(), nullptr);
}

TEST_F(InjectionTest, APrivateMemberStaysEmptyOnASubclass) {
  std::vector<Purse*> purses{&market.First, nullptr};
  RegisterCollectionMembers(*services, purses);
  Shopper shopper;
  Tourist tourist;
  EXPECT_TRUE(Resolve(shopper).spare);
  EXPECT_FALSE(Resolve(tourist).spare);
  EXPECT_TRUE(tourist.purse);
}

TEST_F(InjectionTest, ComponentsAreInjectedFromTheirContextBeforeTheyWake) {
  ComponentRegistry::Add<InjectComponent, Cashier>();
  RegisterWithInterfaces(*services, market.First);
  const auto other = std::make_shared<DI>();
  RegisterWithInterfaces(*other, *market.Second);
  DI::Contexts().Set("Other", other);

  Spawn("{name: A, Cashier: {}, InjectComponent: {contextName: Other}}");
  // No context is called Unknown, so B falls back to the default container and finds First with 1
  // coin, while A gets Second with 2.
  Spawn("{name: B, Cashier: {}, InjectComponent: {contextName: Unknown}}");
  EXPECT_EQ(Get<Cashier>("A").coinsAtWake, 2);
  EXPECT_EQ(Get<Cashier>("B").coinsAtWake, 1);
  EXPECT_THROW(Spawn("{name: C, InjectComponent: {}, InjectComponent 2: {}}"), DataError);

  DI::Clear();
  EXPECT_THROW(DI::Default(), MissingError);
}

TEST_F(InjectionTest, GeneratedCodeFetchesEachTypeOnceUnderItsLastName) {
  using InjectionExtensionsGenerator::GenerateResolutionExtension;
  // Both Purse members share one fetched variable, named after spare_purse, the later of the two,
  // in camel case.
  EXPECT_EQ(GenerateResolutionExtension(market.Customer).ToString(),
            "public static Shopper Resolve(this ServiceLocator locator, Shopper obj)\n"
            "{\n"
            "    var wallet = locator.Get<IWallet>();\n"
            "    var sparePurse = locator.Get<Purse>();\n"
            "    obj.wallet = wallet;\n"
            "    obj.main_purse = sparePurse;\n"
            "    obj.spare_purse = sparePurse;\n"
            "    return obj;\n"
            "}\n");
  Tourist tourist;
  EXPECT_THAT(GenerateResolutionExtension(tourist).ToString(),
              testing::HasSubstr("    obj.Arrive(map, wallet);\n    return obj;"));
  // With nothing to inject, the signature, two braces and the return remain: 4 lines.
  EXPECT_EQ(GenerateResolutionExtension(market.First).Lines.size(), 4U);
}

}  // namespace InjectionSamples
