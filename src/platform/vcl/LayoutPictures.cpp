/*
 * Keeps one program-wide resolver and asks it for the picture that a string or name value stands
 * for.
 */
#include "platform/vcl/LayoutPictures.h"

#include "platform/vcl/LayoutValue.h"
#include "platform/vcl/Picture.h"

namespace vcl {

namespace {

TLayoutPictureResolver& Resolver()
{
    static TLayoutPictureResolver resolver;
    return resolver;
}

} // namespace

void SetLayoutPictureResolver(TLayoutPictureResolver resolver)
{
    Resolver() = std::move(resolver);
}

void ResolveLayoutPicture(const TLayoutValue& value, TPicture& picture)
{
    const std::string& name = value.kind == TLayoutValue::Kind::String ? value.String() : value.Ident();
    if (!Resolver())
        throw ELayoutValueError("no pictures are known, so \"" + name + "\" is not");
    // Filled apart from the target, so picture keeps its old content when the look-up fails or
    // gives an empty graphic.
    TPicture found;
    if (!Resolver()(name, found) || !found.Graphic() || found.Graphic()->Empty())
        throw ELayoutValueError("there is no picture \"" + name + "\"");
    picture.Assign(found);
}

} // namespace vcl
