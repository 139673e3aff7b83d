/*
 * Keeps the tree of owners and owned components. Insertion checks the name, takes the component
 * from its previous owner, links it and then sends notices, while removal sends notices first and
 * unlinks after. Destruction marks the whole subtree, frees it newest first and leaves its own
 * owner last. Every unlinking goes through Detach, whose departure count tells a running
 * Notification walk when its copied list may be stale.
 */
#include "platform/vcl/Component.h"

#include "platform/vcl/Exceptions.h"
#include "platform/vcl/List.h"
#include "platform/vcl/StringUtils.h"

#include <algorithm>
#include <array>
#include <span>

namespace vcl {

TComponent::TComponent(TComponent* owner)
{
    if (owner)
        owner->InsertComponent(this);
}

TComponent::~TComponent()
{
    Destroying();
    DestroyComponents();
    if (owner_)
        owner_->RemoveComponent(this);
}

// Since the lookup ignores case, it may find this very component: renaming "button1" to "Button1"
// is allowed. Empty names are not checked, so several siblings may be unnamed.
void TComponent::SetName(const std::string& name)
{
    if (name == name_)
        return;
    if (owner_ && !name.empty()) {
        TComponent* other = owner_->FindComponent(name);
        if (other && other != this)
            throw EComponentError("A component named " + name + " already exists");
    }
    name_ = name;
}

TComponent* TComponent::Components(int index) const
{
    if (index < 0 || index >= ComponentCount())
        RaiseListIndexError(index);
    return components_[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const
{
    if (!owner_)
        return -1;
    auto& siblings = owner_->components_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

TComponent* TComponent::FindComponent(const std::string& name) const
{
    if (name.empty())
        return nullptr;
    // Most names differ in length: those are passed over without comparing.
    for (TComponent* c : components_)
        if (c->name_.size() == name.size() && SameText(c->name_, name))
            return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component)
{
    if (!component || component->owner_ == this)
        return;
    // Tested before the previous owner lets go, so a name clash leaves both owners untouched.
    if (!component->name_.empty() && FindComponent(component->name_))
        throw EComponentError("A component named " + component->name_ + " already exists");
    if (component->owner_)
        component->owner_->RemoveComponent(component);
    // Linked before the notices go out, so the newcomer is itself among those told. If one of them
    // throws, it ends up with no owner, as the previous one has already released it.
    components_.push_back(component);
    component->owner_ = this;
    try {
        Notification(component, opInsert);
    } catch (...) {
        // A refused insertion leaves the owner as it was.
        Detach(component);
        throw;
    }
}

void TComponent::RemoveComponent(TComponent* component)
{
    if (!component || component->owner_ != this)
        return;
    // Sent while the component is still listed and owned, so handlers can drop their pointers to
    // it before the link is cut.
    Notification(component, opRemove);
    Detach(component);
}

void TComponent::DestroyComponents()
{
    // Newest first; an owner being freed sends no removal notices.
    while (!components_.empty()) {
        TComponent* last = components_.back();
        // Clearing the owner first makes the destructor skip RemoveComponent. The list is read
        // afresh each round, so a destructor may free siblings too.
        Detach(last);
        delete last;
    }
}

void TComponent::BeginLoading()
{
    state_ += {csLoading, csReading};
}

void TComponent::EndReading()
{
    state_.Exclude(csReading);
}

void TComponent::Loaded()
{
    state_.Exclude(csLoading);
}

void TComponent::SetDesigning(bool designing)
{
    designing ? state_.Include(csDesigning) : state_.Exclude(csDesigning);
}

void TComponent::SetWriting(bool writing)
{
    writing ? state_.Include(csWriting) : state_.Exclude(csWriting);
}

void TComponent::Destroying()
{
    if (state_.Contains(csDestroying))
        return;
    state_.Include(csDestroying);
    for (TComponent* c : components_)
        c->Destroying();
}

void TComponent::Notification(TComponent* component, TOperation operation)
{
    // Most components own none: nothing to copy or tell.
    if (components_.empty())
        return;
    // Newest first; a handler may free components, so walk a copy and skip
    // those that have left meanwhile (looked up only once any has left). A
    // short list is copied onto the stack.
    std::array<TComponent*, 16> shortCopy;
    std::vector<TComponent*> longCopy;
    std::span<TComponent* const> owned;
    if (components_.size() <= shortCopy.size()) {
        std::copy(components_.begin(), components_.end(), shortCopy.begin());
        owned = std::span<TComponent* const>(shortCopy.data(), components_.size());
    } else {
        longCopy = components_;
        owned = longCopy;
    }
    // Example: A, B and C are owned and C's handler frees B. The count no longer matches, so B is
    // looked up, not found and skipped, while A is found and told. Components inserted during the
    // walk are not visited.
    const uint64_t departures = departures_;
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
        if (departures_ == departures || std::find(components_.begin(), components_.end(), *it) != components_.end())
            (*it)->Notification(component, operation);
}

void TComponent::Detach(TComponent* component)
{
    auto it = std::find(components_.begin(), components_.end(), component);
    // The component may already be gone from the list when a failed insertion is undone; only a
    // real departure is counted.
    if (it != components_.end()) {
        components_.erase(it);
        ++departures_;
    }
    component->owner_ = nullptr;
}

} // namespace vcl
