#include "platform/vcl/LayoutLoader.h"

#include "platform/vcl/Form.h"
#include "platform/vcl/LayoutParser.h"
#include "platform/vcl/LayoutRegistry.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

namespace vcl {

namespace {

// Names of components (ASCII) match without regard to case.
struct NameLess {
    using is_transparent = void;
    static unsigned char Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }
    bool operator()(std::string_view a, std::string_view b) const
    {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](unsigned char x, unsigned char y) { return Lower(x) < Lower(y); });
    }
};

class Loader final : public TLayoutContext {
public:
    Loader(TForm& form, const TLayoutDocument& doc, const TLayoutHandlers& handlers)
        : form_(form), doc_(doc), handlers_(handlers)
    {
    }

    TComponent* Component(const std::string& name) const override
    {
        auto it = byName_.find(name);
        if (it == byName_.end())
            throw ELayoutValueError("the layout has no component \"" + name + "\"");
        return it->second.component;
    }
    const TLayoutHandlers& Handlers() const override { return handlers_; }

    void Run()
    {
        const TLayoutObject& f = doc_.form;
        if (f.className != form_.ClassName())
            Fail(f.line, "the layout is for a " + f.className + ", not a " + form_.ClassName());
        const TLayoutClass* formClass = FindLayoutClass(f.className);
        if (!formClass)
            formClass = FindLayoutClass("TForm");
        Made form;
        Guard(f.line, [&] { form_.SetName(f.name); });
        form = {&form_, formClass};
        byName_[f.name] = form;
        form_.BeginLoading();
        made_.reserve(doc_.objects.size());
        for (const TLayoutObject& o : doc_.objects)
            Create(o);
        // made_ holds the components in the order of doc_.objects.
        for (size_t i = 0; i < doc_.objects.size(); ++i)
            Place(doc_.objects[i], made_[i].component, form);
        Apply(&form_, *formClass, f);
        for (size_t i = 0; i < doc_.objects.size(); ++i)
            Apply(made_[i].component, *made_[i].cls, doc_.objects[i]);
        for (const Made& m : made_) {
            m.component->EndReading();
            m.component->Loaded();
        }
        form_.EndReading();
        form_.Loaded();
    }

private:
    struct Made {
        TComponent* component = nullptr;
        const TLayoutClass* cls = nullptr;
    };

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
            c->BeginLoading();
            made_.push_back({c, cls});
            c->SetName(o.name);
        });
        byName_[o.name] = {c, cls};
    }

    void Place(const TLayoutObject& o, TComponent* c, const Made& form)
    {
        auto* control = dynamic_cast<TControl*>(c);
        if (o.hasBounds && !control)
            Fail(o.line, o.name + " is not a control and has no bounds");
        const Made* parent = nullptr;
        if (!o.parent.empty()) {
            auto it = byName_.find(o.parent);
            if (it == byName_.end())
                Fail(o.line, "the layout has no component \"" + o.parent + "\" to put " + o.name + " in");
            parent = &it->second;
            if (parent->component == c)
                Fail(o.line, o.name + " cannot be its own parent");
        } else if (control) {
            parent = &form;
        }
        if (parent) {
            TComponent* into = parent->component;
            const TLayoutAdopter* adopt = FindLayoutAdopter(*parent->cls);
            Guard(o.line, [&] {
                if (adopt) {
                    (*adopt)(into, o.parentIndex, c);
                    return;
                }
                auto* container = dynamic_cast<TWinControl*>(into);
                if (!control || !container)
                    throw ELayoutValueError(o.name + " cannot go into " + into->Name());
                if (o.parentIndex >= 0)
                    throw ELayoutValueError(into->Name() + " has no pages");
                control->SetParent(container);
            });
        }
        if (o.hasBounds)
            control->SetBounds(o.bounds[0], o.bounds[1], o.bounds[2], o.bounds[3]);
    }

    void Apply(TComponent* c, const TLayoutClass& cls, const TLayoutObject& o)
    {
        for (const TLayoutProperty& p : o.properties) {
            const TLayoutSetter* setter = FindLayoutProperty(cls, p.name);
            if (!setter)
                Fail(p.line, cls.Name() + " has no property " + p.name);
            Guard(p.line, [&] {
                try {
                    (*setter)(c, p.value, *this);
                } catch (const std::exception& e) {
                    throw ELayoutValueError(p.name + ": " + e.what());
                }
            });
        }
    }

    TForm& form_;
    const TLayoutDocument& doc_;
    const TLayoutHandlers& handlers_;
    std::map<std::string, Made, NameLess> byName_;
    std::vector<Made> made_;
};

} // namespace

void LoadFormLayout(TForm& form, std::string_view text, const std::string& source, const TLayoutHandlers& handlers)
{
    // Loader keeps only references to the document and handlers, so both must outlive Run.
    TLayoutDocument doc = ParseLayout(text, source);
    Loader(form, doc, handlers).Run();
}

} // namespace vcl
