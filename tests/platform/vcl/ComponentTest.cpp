#include "platform/vcl/Component.h"
#include "platform/vcl/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace vcl;

// Records every notification it sees and flags its own destruction.
class Watcher : public TComponent {
public:
    // The base constructor runs before log_ and the name are set. An owner passed here is
    // therefore told of a component that still has an empty name.
    Watcher(TComponent* owner, std::vector<std::string>* log, const std::string& name = {})
        : TComponent(owner), log_(log)
    {
        SetName(name);
    }
    ~Watcher() override
    {
        // This body runs before the base destructor, so the name can still be read. The word
        // "destroying" is added if the component was marked before its own deletion began.
        if (log_)
            log_->push_back("free " + Name() + (ComponentState().Contains(csDestroying) ? " destroying" : ""));
    }

protected:
    void Notification(TComponent* c, TOperation op) override
    {
        if (log_ && c != this)
            log_->push_back(Name() + (op == opInsert ? " +" : " -") + c->Name());
        TComponent::Notification(c, op);
    }

private:
    std::vector<std::string>* log_;
};

// Refuses any second component that is already named "second".
class Refuser : public TComponent {
public:
    using TComponent::TComponent;

protected:
    // The notice comes when the newcomer is already counted. The first component makes the count 1
    // and passes, the second makes it 2 and is refused.
    void Notification(TComponent* c, TOperation op) override
    {
        if (op == opInsert && c != this && ComponentCount() > 1)
            throw Exception("only one");
        TComponent::Notification(c, op);
    }
};

TEST(Component, OwnerFreesItsComponentsNewestFirstWithoutRemovalNotices)
{
    std::vector<std::string> log;
    auto* owner = new Watcher(nullptr, &log, "owner");
    auto* a = new Watcher(owner, &log, "a");
    new Watcher(a, &log, "a1");
    new Watcher(owner, &log, "b");
    EXPECT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(a->Owner(), owner);
    // Drops the insertion notices so that the log holds the freeing alone.
    log.clear();
    delete owner;
    // The owner's own destructor body runs first, as a derived destructor
    // does; a form that needs its components marked first calls Destroying.
    EXPECT_EQ(log, (std::vector<std::string>{"free owner", "free b destroying", "free a destroying",
                                             "free a1 destroying"}));
}

TEST(Component, FreeingOneComponentTellsItsOwnerAndSiblings)
{
    std::vector<std::string> log;
    Watcher owner(nullptr, &log, "owner");
    // Made without an owner and inserted afterwards, so that the name is set by the time the
    // notices go out.
    auto* a = new Watcher(nullptr, &log, "a");
    owner.InsertComponent(a);
    auto* b = new Watcher(nullptr, &log, "b");
    owner.InsertComponent(b);
    // The owner hears of an insertion before the siblings do. There is no "b +b", because Watcher
    // leaves out notices about itself.
    EXPECT_EQ(log, (std::vector<std::string>{"owner +a", "owner +b", "a +b"}));
    log.clear();
    delete a;
    // Nobody marked it beforehand, so the line lacks "destroying".
    EXPECT_EQ(log, (std::vector<std::string>{"free a", "owner -a", "b -a"}));
    EXPECT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0)->Name(), "b");
}

// Frees the component it is given when it next hears of an insertion.
class Freer : public Watcher {
public:
    using Watcher::Watcher;
    void FreeOnNextInsertion(TComponent* victim) { victim_ = victim; }

protected:
    void Notification(TComponent* c, TOperation op) override
    {
        Watcher::Notification(c, op);
        if (op == opInsert && victim_)
            delete std::exchange(victim_, nullptr);
    }

private:
    TComponent* victim_ = nullptr;
};

// A component freed while its owner tells the others of an insertion is
// told nothing more.
TEST(Component, AComponentFreedDuringANoticeIsSkipped)
{
    std::vector<std::string> log;
    Watcher owner(nullptr, &log, "owner");
    auto* a = new Watcher(&owner, &log, "a");
    auto* freer = new Freer(&owner, &log, "freer");
    new Watcher(&owner, &log, "b");
    freer->FreeOnNextInsertion(a);
    log.clear();
    owner.InsertComponent(new Watcher(nullptr, &log, "c"));
    // Newest first: b and the freer hear of c; a is freed and told nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"owner +c", "b +c", "freer +c", "free a", "owner -a", "c -a", "b -a",
                                             "freer -a"}));
    EXPECT_EQ(owner.ComponentCount(), 3);
}

TEST(Component, NamesAreFoundWithoutRegardToCaseAndMustBeUnique)
{
    TComponent owner(nullptr);
    auto* grid = new TComponent(&owner);
    grid->SetName("dgRundum");
    auto* other = new TComponent(&owner);
    EXPECT_EQ(owner.FindComponent("DGRUNDUM"), grid);
    EXPECT_EQ(owner.FindComponent("pbBild"), nullptr);
    // The second component has no name yet, and an empty search must not find it.
    EXPECT_EQ(owner.FindComponent(""), nullptr);
    EXPECT_THROW(other->SetName("DgRundum"), EComponentError);
    // A refused name leaves the old one in place.
    EXPECT_EQ(other->Name(), "");
    grid->SetName("dgRundum"); // its own name again is fine
    EXPECT_EQ(grid->ComponentIndex(), 0);
    EXPECT_EQ(other->ComponentIndex(), 1);
    EXPECT_THROW(owner.Components(2), EListError);
}

TEST(Component, RefusedInsertionLeavesTheOwnerUnchanged)
{
    Refuser owner(nullptr);
    new TComponent(&owner);
    EXPECT_THROW(new TComponent(&owner), Exception); // no leak: the constructor did not finish
    // The refused component was counted when its notice came, so the insertion has to be undone.
    EXPECT_EQ(owner.ComponentCount(), 1);
}

TEST(Component, InsertComponentMovesBetweenOwners)
{
    TComponent first(nullptr), second(nullptr);
    auto* c = new TComponent(&first);
    second.InsertComponent(c);
    EXPECT_EQ(c->Owner(), &second);
    EXPECT_EQ(first.ComponentCount(), 0);
    EXPECT_EQ(second.ComponentCount(), 1);
    second.RemoveComponent(c);
    EXPECT_EQ(c->Owner(), nullptr);
    // After RemoveComponent no owner will free it, so the test does.
    delete c;
}

TEST(Component, StateFlags)
{
    TComponent owner(nullptr);
    auto* c = new TComponent(&owner);
    c->BeginLoading();
    EXPECT_EQ(c->ComponentState(), (TComponentState{csLoading, csReading}));
    // BeginLoading set two flags, and both are gone after EndReading and Loaded.
    c->EndReading();
    c->Loaded();
    EXPECT_TRUE(c->ComponentState().Empty());
    // Marks the owned components too, without freeing anything.
    owner.Destroying();
    EXPECT_TRUE(c->ComponentState().Contains(csDestroying));
    EXPECT_EQ(c->ClassName(), "TComponent");
}

} // namespace
