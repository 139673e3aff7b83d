#pragma once
// TComponent: an owned, named object. An owner frees the components it owns
// when it is freed itself; owned components are created with new and given
// their owner, and freeing one (delete) takes it out of its owner.

#include "platform/vcl/Object.h"
#include "platform/vcl/Set.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vcl {

enum TComponentStateFlag { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = Set<TComponentStateFlag>;

enum TOperation { opInsert, opRemove };

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    // Names are unique among one owner's components (compared without
    // regard to case); a name already taken raises EComponentError.
    void SetName(const std::string& name);
    int32_t Tag() const { return tag_; }
    void SetTag(int32_t tag) { tag_ = tag; }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const;
    int ComponentIndex() const;
    // The owned component of that name (any case), or nullptr.
    TComponent* FindComponent(const std::string& name) const;

    // Moves a component to this owner (taking it from its previous one).
    void InsertComponent(TComponent* component);
    // Takes a component out of this owner without freeing it.
    void RemoveComponent(TComponent* component);
    // Frees every owned component, newest first. A destructor that must
    // outlive its components calls this before it tears itself down.
    void DestroyComponents();

    TComponentState ComponentState() const { return state_; }
    // Used by whoever reads a component from a stored layout: loading and
    // reading start together; EndReading clears csReading, Loaded csLoading.
    void BeginLoading();
    void EndReading();
    virtual void Loaded();
    void SetDesigning(bool designing);
    void SetWriting(bool writing);

    // Marks this component and everything it owns as being destroyed,
    // before any of them goes. Idempotent.
    void Destroying();

    virtual bool HasParent() const { return false; }

protected:
    // Called on the owner (and through it on every component it owns) when
    // a component is inserted into or removed from it. A component inserted
    // by its constructor is not yet of its final class, and one removed by
    // its destructor no longer is: compare pointers only. A class that must
    // refuse a sibling checks in its own constructor.
    virtual void Notification(TComponent* component, TOperation operation);

private:
    void Detach(TComponent* component);

    TComponent* owner_ = nullptr;
    std::string name_;
    int32_t tag_ = 0;
    TComponentState state_;
    std::vector<TComponent*> components_;
    // Counts the components that left, so that a walk over a copy of the
    // list knows whether it must look each one up again.
    uint64_t departures_ = 0;
};

} // namespace vcl
