/*
 * Tests the keyed collection through its plain and its typed interface. The fixture builds the
 * same four items before each test, so tests may change them freely and use fixed positions and
 * counts. Errors are checked by number through ErrorNumberOf, and order by comparing the texts
 * from Items. The last two tests check that typed and plain views share items and key rules, and
 * that the typed one checks the class on reading.
 */
#include <rt/Collection.h>
#include <rt/Convert.h>

#include <rt/testing/ErrorNumber.h>

#include <gtest/gtest.h>

using rt::Collection;
using rt::Variant;

namespace {

// A minimal object whose nome tells the tests which item came back.
struct cItem : rt::Object {
    explicit cItem(std::string n) : nome(std::move(n)) {}
    std::string nome;
};

// Three keyed items and one without a key, in insertion order.
class KeyedCollectionFixture : public ::testing::Test {
protected:
    // The accented key serves the case tests. The key "12" looks like a number but belongs to item
    // 4, so reading a text key as an index would show.
    void SetUp() override {
        c.Add(Variant("primeiro"), Variant("Ação"));
        c.Add(Variant("segundo"), Variant("B"));
        c.Add(Variant("sem chave"));
        c.Add(Variant("quarto"), Variant("12"));
    }
    // Walks the collection with its iterator, so a comparison covers order and content together.
    std::vector<std::string> Items() const {
        std::vector<std::string> out;
        for (const Variant& v : c) out.push_back(rt::CStr(v));
        return out;
    }
    Collection c;
};

// Case is ignored for accented letters too, but the accents count: "Acao" is a different key from
// "Ação" and is not found.
TEST_F(KeyedCollectionFixture, KeysInAnyCaseAccentsIncluded) {
    EXPECT_EQ(rt::CStr(c.Item(Variant("AÇÃO"))), "primeiro");
    EXPECT_EQ(rt::CStr(c.Item(Variant("ação"))), "primeiro");
    EXPECT_EQ(rt::CStr(c(Variant("b"))), "segundo");
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { c.Item(Variant("Acao")); }), rt::errnum::InvalidProcedureCall);
}

// The type of the argument decides, not its content. The number 1 finds the first item, while the
// text "1" fails because no item has that key.
TEST_F(KeyedCollectionFixture, ANumberIsAnIndexAndATextIsAKey) {
    EXPECT_EQ(rt::CStr(c.Item(Variant(int32_t{1}))), "primeiro");
    EXPECT_EQ(rt::CStr(c.Item(Variant(int32_t{4}))), "quarto");
    EXPECT_EQ(rt::CStr(c.Item(Variant("12"))), "quarto");
    EXPECT_EQ(rt::CStr(c.Item(Variant(1.6))), "segundo");  // rounded like CLng
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { c.Item(Variant("1")); }), rt::errnum::InvalidProcedureCall);
}

// A failing call must change neither items nor keys. A missing key and a bad index raise different
// errors, so the table pairs each call with its own number.
TEST_F(KeyedCollectionFixture, FailuresLeaveTheCollectionUnchanged) {
    // Taken before the first case and compared after each one, so the message names the case that
    // changed something.
    const auto before = Items();
    struct Case {
        const char* what;
        std::function<void()> call;
        int32_t error;
    };
    const Case cases[] = {
        {"duplicate key", [&] { c.Add(Variant("x"), Variant("ação")); }, rt::errnum::KeyAlreadyAssociated},
        {"duplicate key other case", [&] { c.Add(Variant("x"), Variant("b")); }, rt::errnum::KeyAlreadyAssociated},
        {"missing key", [&] { c.Item(Variant("nada")); }, rt::errnum::InvalidProcedureCall},
        {"remove missing key", [&] { c.Remove(Variant("nada")); }, rt::errnum::InvalidProcedureCall},
        {"index 0", [&] { c.Item(Variant(int32_t{0})); }, rt::errnum::SubscriptOutOfRange},
        {"index past the end", [&] { c.Item(Variant(int32_t{5})); }, rt::errnum::SubscriptOutOfRange},
        {"remove bad index", [&] { c.Remove(Variant(int32_t{9})); }, rt::errnum::SubscriptOutOfRange},
        {"huge index", [&] { c.Item(Variant(1e12)); }, rt::errnum::SubscriptOutOfRange},
        {"add before missing key", [&] { c.Add(Variant("x"), Variant("novo"), Variant("nada")); },
         rt::errnum::InvalidProcedureCall},
        {"add before and after", [&] { c.Add(Variant("x"), Variant(), Variant(int32_t{1}), Variant(int32_t{2})); },
         rt::errnum::InvalidProcedureCall},
        {"null key", [&] { c.Item(Variant::Null()); }, rt::errnum::InvalidUseOfNull},
    };
    for (const auto& k : cases) {
        // The calls run one after another on the same collection; a leftover from one case would
        // also show in those after it.
        EXPECT_EQ(rt::test::ErrorNumberOf(k.call), k.error) << k.what;
        EXPECT_EQ(Items(), before) << k.what;
        EXPECT_EQ(c.Count(), 4) << k.what;
        // "novo" is the key of the Add whose 'before' item is missing. Finding it here would mean
        // the key was registered before the position was checked.
        EXPECT_FALSE(c.Exists("novo")) << k.what;
    }
}

// Removing by key or by index closes the gap and releases the key.
TEST_F(KeyedCollectionFixture, RemoveKeepsOrderAndFreesTheKey) {
    c.Remove(Variant("b"));
    EXPECT_EQ(Items(), (std::vector<std::string>{"primeiro", "sem chave", "quarto"}));
    EXPECT_FALSE(c.Exists("B"));
    // Taking "B" again must not raise KeyAlreadyAssociated. The new item goes to the end, not to
    // the old place, so it has index 4.
    c.Add(Variant("de novo"), Variant("B"));
    EXPECT_EQ(rt::CStr(c.Item(Variant(int32_t{4}))), "de novo");
    c.Remove(Variant(int32_t{1}));
    EXPECT_EQ(Items(), (std::vector<std::string>{"sem chave", "quarto", "de novo"}));
    // The item was removed by index, and its key has to go with it.
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { c.Item(Variant("ação")); }), rt::errnum::InvalidProcedureCall);
}

// The place can be given as a key or as an index. The first Add makes five items, so index 5 in
// the second one means the end.
TEST_F(KeyedCollectionFixture, AddBeforeAndAfter) {
    c.Add(Variant("antes"), Variant("k1"), Variant("B"));
    // The empty Variants stand for a key and a 'before' that are not given.
    c.Add(Variant("depois"), Variant(), Variant(), Variant(int32_t{5}));
    EXPECT_EQ(Items(), (std::vector<std::string>{"primeiro", "antes", "segundo", "sem chave", "quarto", "depois"}));
}

// A copy has its own items and keys: removing from it leaves the source with both the item and the
// key.
TEST_F(KeyedCollectionFixture, CopyIsIndependent) {
    Collection copy = c;
    copy.Remove(Variant("B"));
    EXPECT_EQ(c.Count(), 4);
    EXPECT_EQ(copy.Count(), 3);
    EXPECT_TRUE(c.Exists("b"));
    EXPECT_FALSE(copy.Exists("b"));
}

TEST(KeyedCollectionOfObjects, TypedViewSharesTheRules) {
    rt::KeyedCollection<cItem> itens;
    itens.Add(std::make_shared<cItem>("um"), "1");
    itens.Add(std::make_shared<cItem>("dois"), "2");
    EXPECT_EQ(itens.Item("1")->nome, "um");
    // A number in brackets is a one-based index, while Item and Find take text keys.
    EXPECT_EQ(itens[2]->nome, "dois");
    // Find reports a missing key as nullptr instead of raising.
    EXPECT_EQ(itens.Find("3"), nullptr);
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { itens.Add(std::make_shared<cItem>("x"), "2"); }), rt::errnum::KeyAlreadyAssociated);
    std::vector<std::string> nomes;
    for (const auto& i : itens) nomes.push_back(i->nome);
    EXPECT_EQ(nomes, (std::vector<std::string>{"um", "dois"}));
    // The same items cross an interface as a plain collection.
    EXPECT_EQ(itens.AsCollection()->ItemAs<cItem>(Variant("2"))->nome, "dois");
}

// The plain view accepts an object of another class, so the typed view has to check on reading.
TEST(KeyedCollectionOfObjects, AnItemOfAnotherClassAddedThroughThePlainCollectionIsATypeMismatch) {
    struct cOutro : rt::Object {};
    rt::KeyedCollection<cItem> itens;
    itens.Add(std::make_shared<cItem>("um"), "1");
    itens.AsCollection()->Add(Variant(std::make_shared<cOutro>()), Variant("2"));
    // The foreign item does not get in the way of reading the others.
    EXPECT_EQ(itens.Item("1")->nome, "um");
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { itens.Item("2"); }), rt::errnum::TypeMismatch);
    // Find raises here as well: nullptr would say the key is missing, though it exists.
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { itens.Find("2"); }), rt::errnum::TypeMismatch);
}

} // namespace
