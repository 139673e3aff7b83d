#pragma once
// The classes a form layout can name: how to make one (owned by the form),
// its properties by name, and where children declared "in" one of them go.
// A class inherits the properties of its base. Every control unit registers
// its classes in a function called from RegisterStandardLayoutClasses
// (LayoutClasses.cpp), so that they are there whenever a layout is loaded.

#include "platform/vcl/Component.h"
#include "platform/vcl/LayoutHandlers.h"
#include "platform/vcl/LayoutValue.h"
#include "platform/vcl/Set.h"

#include <any>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <type_traits>

namespace vcl {

class TStringList;
class TWinControl;

// What a property setter may look up while a layout loads.
class TLayoutContext {
public:
    virtual ~TLayoutContext() = default;
    // The form or one of the components of the layout; ELayoutValueError
    // when there is none of that name.
    virtual TComponent* Component(const std::string& name) const = 0;
    virtual const TLayoutHandlers& Handlers() const = 0;

    // The handler a value names, of the event's type.
    template <class Event>
    Event Handler(const TLayoutValue& value) const
    {
        const std::string& name = value.Ident();
        const std::any* handler = Handlers().Find(name);
        if (!handler)
            throw ELayoutValueError("the form has no handler \"" + name + "\"");
        const Event* event = std::any_cast<Event>(handler);
        if (!event)
            throw ELayoutValueError("the handler \"" + name + "\" does not fit this event");
        return *event;
    }
};

using TLayoutSetter = std::function<void(TComponent* component, const TLayoutValue& value, const TLayoutContext& context)>;
using TLayoutFactory = std::function<TComponent*(TComponent* owner)>;
// Puts child into parent (page `index` of it, -1 when none was given).
using TLayoutAdopter = std::function<void(TComponent* parent, int index, TComponent* child)>;

// Lines = "Inhalt", "Abbildung" (or a single string) into list, in place
// of what it held.
void SetLayoutStrings(TStringList& list, const TLayoutValue& value);

// A number of the value, held to the range of T.
template <class T>
T LayoutNumber(const TLayoutValue& value)
{
    int64_t n = value.Int();
    using Limit = std::conditional_t<std::is_enum_v<T>, int, T>;
    if (n < static_cast<int64_t>(std::numeric_limits<Limit>::min()) ||
        n > static_cast<int64_t>(std::numeric_limits<Limit>::max()))
        throw ELayoutValueError(std::to_string(n) + " is out of range");
    return static_cast<T>(n);
}

class TLayoutClass {
public:
    TLayoutClass(std::string name, std::string base, TLayoutFactory create)
        : name_(std::move(name)), base_(std::move(base)), create_(std::move(create))
    {
    }

    const std::string& Name() const { return name_; }
    const std::string& Base() const { return base_; }
    // The registered class of that name; nullptr while there is none.
    const TLayoutClass* BaseClass() const;
    const TLayoutFactory& Factory() const { return create_; }
    const TLayoutAdopter& Adopter() const { return adopt_; }
    const TLayoutSetter* FindOwnProperty(const std::string& name) const;

    TLayoutClass& Property(const std::string& name, TLayoutSetter setter);
    TLayoutClass& Adopt(TLayoutAdopter adopter);

    // Shorthands for setters of the usual kinds.
    template <class C, class V>
    TLayoutClass& Number(const std::string& name, void (C::*setter)(V))
    {
        return Property(name, [setter](TComponent* c, const TLayoutValue& v, const TLayoutContext&) {
            (Cast<C>(c)->*setter)(LayoutNumber<std::decay_t<V>>(v));
        });
    }
    template <class C>
    TLayoutClass& Flag(const std::string& name, void (C::*setter)(bool))
    {
        return Property(name, [setter](TComponent* c, const TLayoutValue& v, const TLayoutContext&) {
            (Cast<C>(c)->*setter)(v.Bool());
        });
    }
    template <class C>
    TLayoutClass& Text(const std::string& name, void (C::*setter)(const std::string&))
    {
        return Property(name, [setter](TComponent* c, const TLayoutValue& v, const TLayoutContext&) {
            (Cast<C>(c)->*setter)(v.String());
        });
    }
    template <class C>
    TLayoutClass& Colour(const std::string& name, void (C::*setter)(int32_t))
    {
        return Property(name, [setter](TComponent* c, const TLayoutValue& v, const TLayoutContext&) {
            (Cast<C>(c)->*setter)(v.Color());
        });
    }
    template <class C, class E>
    TLayoutClass& Flags(const std::string& name, void (C::*setter)(Set<E>))
    {
        return Property(name, [setter](TComponent* c, const TLayoutValue& v, const TLayoutContext&) {
            (Cast<C>(c)->*setter)(Set<E>::FromBits(v.SetBits()));
        });
    }
    template <class C, class E>
    TLayoutClass& EventProperty(const std::string& name, E C::*member)
    {
        return Property(name, [member](TComponent* c, const TLayoutValue& v, const TLayoutContext& context) {
            Cast<C>(c)->*member = context.Handler<E>(v);
        });
    }

    template <class C>
    static C* Cast(TComponent* component)
    {
        auto* c = dynamic_cast<C*>(component);
        if (!c)
            throw ELayoutValueError("the property belongs to another kind of component");
        return c;
    }

private:
    std::string name_;
    std::string base_;
    TLayoutFactory create_;
    TLayoutAdopter adopt_;
    std::map<std::string, TLayoutSetter> properties_;
    // Found at the first look-up; classes live as long as the program.
    mutable const TLayoutClass* baseClass_ = nullptr;
};

// Registers (or returns the registered) class; factory null for a class
// that layouts may name as a base only.
TLayoutClass& RegisterLayoutClass(const std::string& name, const std::string& base, TLayoutFactory factory);
template <class T>
TLayoutClass& RegisterLayoutClass(const std::string& name, const std::string& base)
{
    return RegisterLayoutClass(name, base, [](TComponent* owner) -> TComponent* { return new T(owner); });
}
// nullptr for a class nobody registered.
const TLayoutClass* FindLayoutClass(const std::string& name);
// The setter of a property of the class or of one of its bases.
const TLayoutSetter* FindLayoutProperty(const TLayoutClass& cls, const std::string& property);
// Where children of that class go, from the class or its bases.
const TLayoutAdopter* FindLayoutAdopter(const TLayoutClass& cls);

// The class library's own classes; called once before the first look-up.
void RegisterStandardLayoutClasses();

} // namespace vcl
