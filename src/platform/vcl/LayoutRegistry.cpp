/*
 * Keeps the program-wide table of layout classes and answers look-ups in it. RegisterLayoutClass
 * fills the table; FindLayoutClass first makes sure the standard classes are there, then searches.
 * FindLayoutProperty and FindLayoutAdopter walk from a class to its bases through BaseClass, which
 * finds a base by name on demand, so a class may be registered before its base.
 */
#include "platform/vcl/LayoutRegistry.h"

#include "platform/vcl/StringList.h"

#include <memory>

namespace vcl {

namespace {

std::map<std::string, std::unique_ptr<TLayoutClass>>& Classes()
{
    static std::map<std::string, std::unique_ptr<TLayoutClass>> classes;
    return classes;
}

void EnsureStandard()
{
    static bool done = false;
    if (done)
        return;
    // Set before the call, so that a look-up made during the registration does not start it again.
    done = true;
    RegisterStandardLayoutClasses();
}

} // namespace

void SetLayoutStrings(TStringList& list, const TLayoutValue& value)
{
    list.BeginUpdate();
    list.Clear();
    if (value.kind == TLayoutValue::Kind::List) {
        for (const TLayoutValue& item : value.list)
            list.Add(item.String());
    } else {
        list.Add(value.String());
    }
    list.EndUpdate();
}

const TLayoutSetter* TLayoutClass::FindOwnProperty(const std::string& name) const
{
    auto it = properties_.find(name);
    return it == properties_.end() ? nullptr : &it->second;
}

TLayoutClass& TLayoutClass::Property(const std::string& name, TLayoutSetter setter)
{
    properties_[name] = std::move(setter);
    return *this;
}

TLayoutClass& TLayoutClass::Adopt(TLayoutAdopter adopter)
{
    adopt_ = std::move(adopter);
    return *this;
}

TLayoutClass& RegisterLayoutClass(const std::string& name, const std::string& base, TLayoutFactory factory)
{
    // A name already registered keeps its first base and factory, and the new ones are ignored;
    // the entry is still returned, so more properties can be added to it.
    auto& slot = Classes()[name];
    if (!slot)
        slot = std::make_unique<TLayoutClass>(name, base, std::move(factory));
    return *slot;
}

const TLayoutClass* FindLayoutClass(const std::string& name)
{
    EnsureStandard();
    auto it = Classes().find(name);
    return it == Classes().end() ? nullptr : it->second.get();
}

const TLayoutClass* TLayoutClass::BaseClass() const
{
    // Only a base that was found is remembered; one not registered yet is searched for again next
    // time.
    if (!baseClass_ && !base_.empty())
        baseClass_ = FindLayoutClass(base_);
    return baseClass_;
}

const TLayoutSetter* FindLayoutProperty(const TLayoutClass& cls, const std::string& property)
{
    // The chain of bases is short; a loop in it is cut off.
    const TLayoutClass* c = &cls;
    for (int depth = 0; c && depth < 32; ++depth) {
        // The nearest class wins, so a derived class can replace a setter of its base.
        if (const TLayoutSetter* setter = c->FindOwnProperty(property))
            return setter;
        c = c->BaseClass();
    }
    return nullptr;
}

const TLayoutAdopter* FindLayoutAdopter(const TLayoutClass& cls)
{
    const TLayoutClass* c = &cls;
    for (int depth = 0; c && depth < 32; ++depth) {
        if (c->Adopter())
            return &c->Adopter();
        c = c->BaseClass();
    }
    return nullptr;
}

} // namespace vcl
