/*
 * Asks each registered copy of the program in turn and stops at the first that gives the expected
 * answer.
 */
#include "app/InstanceCheck.h"

#include "pages/Main.h"
#include "platform/kernel/InstanceRegistry.h"

namespace zafirel {

bool FindRunningInstance()
{
    kernel::InstanceRegistry& registry = kernel::InstanceRegistry::Process();
    kernel::InstanceRequest request;
    request.message = WM_INSTANCEQUERY;
    request.titlePrefix = kInstanceTitle;
    for (const std::string& peer : registry.Peers()) {
        // An empty answer or any other value only moves the search on to the next peer.
        std::optional<win::LRESULT> answer = registry.Query(peer, request);
        if (answer && *answer == kInstanceAnswer)
            return true;
    }
    return false;
}

void RegisterInstance()
{
    kernel::InstanceRegistry::Process().Register();
}

} // namespace zafirel
