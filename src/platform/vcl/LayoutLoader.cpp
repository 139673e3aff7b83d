/*
 * Turns a layout text into the components of an existing form. After parsing, Run goes over the
 * objects in separate passes: it creates all, places all, applies properties, and then ends
 * loading. This lets a parent or property name a component that stands further down. The passes
 * share byName_ for finding components and classOf_ for their registered class, and Guard gives
 * errors the source and line.
 */
#include "platform/vcl/LayoutLoader.h"

#include "platform/vcl/Form.h"
#include "platform/vcl/LayoutParser.h"
#include "platform/vcl/LayoutRegistry.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

namespace vcl {

namespace {

std::string Key(const std::string& name)
{
    // Names are matched without regard to case, so "btnOK" and "BTNOK" are one key. The unsigned
    // char keeps tolower defined for characters above 127.
    std::string key = name;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

class Loader final : public TLayoutContext {
public:
    Loader(TForm& form, const TLayoutDocument& doc, const TLayoutHandlers& handlers)
        : form_(form), doc_(doc), handlers_(handlers)
    {
    }

    TComponent* Component(const std::string& name) const override
    {
        auto it = byName_.find(Key(name));
        if (it == byName_.end())
            throw ELayoutValueError("the layout has no component \"" + name + "\"");
        return it->second;
    }
    const TLayoutHandlers& Handlers() const override { return handlers_; }

    void Run()
    {
        const TLayoutObject& f = doc_.form;
        if (f.className != form_.ClassName())
            Fail(f.line, "the layout is for a " + f.className + ", not a " + form_.ClassName());
        // A form class without its own registration takes its properties from TForm.
        formClass_ = FindLayoutClass(f.className) ? f.className : "TForm";
        Guard(f.line, [&] { form_.SetName(f.name); });
        byName_[Key(f.name)] = &form_;
        classOf_[&form_] = formClass_;
        // Loading begins before any property is set, so that controls can put off work until
        // Loaded, as the label does with its sizing.
        form_.BeginLoading();
        for (const TLayoutObject& o : doc_.objects)
            Create(o);
        for (const TLayoutObject& o : doc_.objects)
            Place(o);
        Apply(&form_, formClass_, f);
        for (const TLayoutObject& o : doc_.objects)
            Apply(byName_.at(Key(o.name)), o.className, o);
        // Components finish in creation order and the form last, so its Loaded finds them
        // complete.
        for (TComponent* c : made_) {
            c->EndReading();
            c->Loaded();
        }
        form_.EndReading();
        form_.Loaded();
    }

private:
    [[noreturn]] void Fail(int line, const std::string& message) const
    {
        throw ELayoutError(doc_.source, line, message);
    }

    // Runs f; its errors get the layout's source and the line.
    template <class F>
    void Guard(int line, F&& f) const
    {
        try {
            f();
        } catch (const ELayoutError&) {
            // This error already carries its source and line, so it passes unchanged.
            throw;
        } catch (const std::exception& e) {
            Fail(line, e.what());
        }
    }

    void Create(const TLayoutObject& o)
    {
        const TLayoutClass* cls = FindLayoutClass(o.className);
        if (!cls)
            Fail(o.line, "unknown class " + o.className);
        if (!cls->Factory())
            Fail(o.line, o.className + " cannot be placed in a layout");
        TComponent* c = nullptr;
        Guard(o.line, [&] {
            c = cls->Factory()(&form_);
            // Loading starts before the name is set, so anything the naming sets off already sees
            // that state.
            c->BeginLoading();
            made_.push_back(c);
            c->SetName(o.name);
        });
        byName_[Key(o.name)] = c;
        classOf_[c] = o.className;
    }

    void Place(const TLayoutObject& o)
    {
        TComponent* c = byName_.at(Key(o.name));
        auto* control = dynamic_cast<TControl*>(c);
        if (o.hasBounds && !control)
            Fail(o.line, o.name + " is not a control and has no bounds");
        TComponent* parent = nullptr;
        // A control without a named parent goes onto the form; other components then get no parent
        // at all.
        if (!o.parent.empty()) {
            auto it = byName_.find(Key(o.parent));
            if (it == byName_.end())
                Fail(o.line, "the layout has no component \"" + o.parent + "\" to put " + o.name + " in");
            parent = it->second;
            if (parent == c)
                Fail(o.line, o.name + " cannot be its own parent");
        } else if (control) {
            parent = &form_;
        }
        if (parent) {
            // An adopter takes over the placing entirely and receives the index. Without one, an
            // index of 0 or more is refused, and a window control must be the parent.
            const TLayoutAdopter* adopt = FindLayoutAdopter(classOf_.at(parent));
            Guard(o.line, [&] {
                if (adopt) {
                    (*adopt)(parent, o.parentIndex, c);
                    return;
                }
                auto* container = dynamic_cast<TWinControl*>(parent);
                if (!control || !container)
                    throw ELayoutValueError(o.name + " cannot go into " + parent->Name());
                if (o.parentIndex >= 0)
                    throw ELayoutValueError(parent->Name() + " has no pages");
                control->SetParent(container);
            });
        }
        // The check at the top ensures that control is not null here.
        if (o.hasBounds)
            control->SetBounds(o.bounds[0], o.bounds[1], o.bounds[2], o.bounds[3]);
    }

    void Apply(TComponent* c, const std::string& className, const TLayoutObject& o)
    {
        for (const TLayoutProperty& p : o.properties) {
            const TLayoutSetter* setter = FindLayoutProperty(className, p.name);
            if (!setter)
                Fail(p.line, className + " has no property " + p.name);
            Guard(p.line, [&] {
                try {
                    (*setter)(c, p.value, *this);
                } catch (const std::exception& e) {
                    // Puts the property name in front; the surrounding Guard then adds source and
                    // line.
                    throw ELayoutValueError(p.name + ": " + e.what());
                }
            });
        }
    }

    TForm& form_;
    const TLayoutDocument& doc_;
    const TLayoutHandlers& handlers_;
    std::string formClass_;
    std::map<std::string, TComponent*> byName_;
    std::map<const TComponent*, std::string> classOf_;
    std::vector<TComponent*> made_;
};

} // namespace

void LoadFormLayout(TForm& form, std::string_view text, const std::string& source, const TLayoutHandlers& handlers)
{
    // Loader keeps only references to the document and handlers, so both must outlive Run.
    TLayoutDocument doc = ParseLayout(text, source);
    Loader(form, doc, handlers).Run();
}

} // namespace vcl
