/*
 * Looks up a form's layout among the built-in resources and passes it with the event handlers to
 * the layout loader, throwing std::logic_error when there is none.
 */
#include "windows/FormResource.h"

#include "platform/vcl/Form.h"
#include "platform/vcl/LayoutLoader.h"
#include "resources/ResourceFiles.h"

namespace zafirel {

void LoadFormResource(vcl::TForm& form, std::string_view name, const vcl::TLayoutHandlers& handlers)
{
    const std::string path = "forms/" + std::string(name);
    std::optional<std::string_view> text = ResourceFile(path);
    if (!text)
        throw std::logic_error("the program has no layout " + path);
    vcl::LoadFormLayout(form, *text, path, handlers);
}

} // namespace zafirel
