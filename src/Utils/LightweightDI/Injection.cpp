/*
 * Matches each service line of a member table with what a container holds, and assigns the hits.
 */
#include "Utils/LightweightDI/Injection.h"

#include "Utils/LightweightDI/DI.h"

namespace Utils::LightweightDI::Detail {

void ResolveFields(const IServiceProvider* locator, const Engine::MemberTable& members) {
  if (!locator) locator = &DI::Default();
  for (const auto& member : members.Services()) {
    const Service* service = locator->GetService(member.ServiceName);
    // The lookup goes by the short name, which two types can share, so the full names must agree
    // as well.
    if (service && service->FullName == member.FullServiceName) {
      member.Assign(member.Address, service->Object);
    }
  }
}

}  // namespace Utils::LightweightDI::Detail
