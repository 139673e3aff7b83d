/*
 * Stores pointers to local ints in a TList and checks the indexes its calls return, the order of
 * the items and the errors for bad arguments. Null and repeated pointers are ordinary items until
 * Pack takes the nulls out.
 */
#include "platform/vcl/List.h"

#include <gtest/gtest.h>

namespace {

using namespace vcl;

TEST(List, AddInsertDeleteRemoveAndPack)
{
    int a = 1, b = 2, c = 3;
    TList<int*> list;
    EXPECT_EQ(list.Add(&a), 0);
    EXPECT_EQ(list.Add(nullptr), 1);
    list.Insert(0, &c);
    list.Add(&b);
    list.Add(nullptr);
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.IndexOf(&b), 3);
    EXPECT_EQ(list.Remove(&c), 0);
    EXPECT_EQ(list.Remove(&c), -1);
    // Before packing the list holds a, null, b, null; Pack closes the gaps and keeps a before b.
    list.Pack();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0), &a);
    EXPECT_EQ(list.Last(), &b);
    list.Delete(0);
    EXPECT_EQ(list.First(), &b);
}

TEST(List, BadIndexesAndCapacityRaise)
{
    int a = 0;
    TList<int*> list;
    EXPECT_THROW(list.Items(0), EListError);
    EXPECT_THROW(list.Insert(1, &a), EListError);
    list.Add(&a);
    // The same pointer may be in the list twice. With two items, index 2 is already one past the
    // end, and a capacity of 1 would not hold them.
    list.Add(&a);
    EXPECT_THROW(list.Delete(-1), EListError);
    EXPECT_THROW(list.SetItems(2, &a), EListError);
    EXPECT_GE(list.Capacity(), 2);
    EXPECT_THROW(list.SetCapacity(1), EListError);
    list.SetCapacity(100);
    EXPECT_EQ(list.Capacity(), 100);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

} // namespace
