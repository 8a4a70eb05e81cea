// The record list: append-only records with a forward-only cursor; reads never fail.
#include "forms/engine/data/FormularzZestawienieEksport.h"

#include <gtest/gtest.h>

using engine::FormularzZestawienieEksport;
using suite::Value;

namespace {

// Four reads past the end leave the cursor at 4. The cursor moves on every read, whether or not a
// record exists.
TEST(RecordList, EmptyListGivesNeutralValues) {
    FormularzZestawienieEksport l;
    EXPECT_TRUE(l.Czytaj().isNil());
    EXPECT_EQ(l.CzytajC(), "");
    EXPECT_EQ(l.CzytajN(), 0);
    EXPECT_FALSE(l.CzytajL());
    EXPECT_EQ(l.kursor(), 4);
}

TEST(RecordList, ReadsPastTheEndKeepMovingAndReassigningRestarts) {
    FormularzZestawienieEksport l;
    l.Zapisz(QStringLiteral("a"));
    l.Zapisz(7);
    l.Zapisz(true);
    EXPECT_EQ(l.CzytajC(), "a");
    EXPECT_EQ(l.CzytajN(), 7);
    EXPECT_TRUE(l.CzytajL());
    EXPECT_TRUE(l.Czytaj().isNil());
    EXPECT_EQ(l.kursor(), 4);
    // "late" is stored at index 3, but the cursor already stands at 4. The read misses it and
    // moves on to 5.
    l.Zapisz(QStringLiteral("late"));
    EXPECT_TRUE(l.Czytaj().isNil()) << "the cursor has moved on to 5";
    // Assigning a list, even the same records, puts the cursor back to 0. Three reads then skip to
    // "late".
    l.Dane(Value(l.Dane()));
    EXPECT_EQ(l.kursor(), 0);
    l.Czytaj();
    l.Czytaj();
    l.Czytaj();
    EXPECT_EQ(l.CzytajC(), "late");
}

// Each typed read takes the next record and gives a neutral value when the type differs: "12" read
// as a number gives 0, and 5 read as text gives "". The record is consumed either way.
TEST(RecordList, TypedReadsDoNotConvertButConsume) {
    FormularzZestawienieEksport l;
    l.Dane(Value::Array{QStringLiteral("12"), QStringLiteral("T"), 5, Value()});
    EXPECT_EQ(l.CzytajN(), 0);
    EXPECT_FALSE(l.CzytajL());
    EXPECT_EQ(l.CzytajC(), "");
    EXPECT_TRUE(l.Czytaj().isNil()) << "a stored NIL reads like the end";
    EXPECT_EQ(l.pozostalo(), 0);
}

// Assigning NIL or a non-list value is ignored, so both the records and the cursor stay at 2 and
// 1.
TEST(RecordList, AssigningNoListChangesNothing) {
    FormularzZestawienieEksport l;
    l.Dane(Value::Array{1, 2});
    l.Czytaj();
    l.Dane(Value());
    l.Dane(Value(QStringLiteral("x")));
    EXPECT_EQ(l.Dane().size(), 2);
    EXPECT_EQ(l.kursor(), 1);
    EXPECT_EQ(l.CzytajN(), 2);
}

// Dane() hands back the stored records themselves, so a change made through it is seen by the next
// read.
TEST(RecordList, TheRecordsAreTheListsOwn) {
    FormularzZestawienieEksport l;
    l.Zapisz(1);
    l.Dane()[0] = Value(QStringLiteral("changed"));
    EXPECT_EQ(l.CzytajC(), "changed");
}

} // namespace
