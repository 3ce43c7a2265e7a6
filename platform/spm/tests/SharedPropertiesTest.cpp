/*
 * Checks that shared properties live in one process-wide store, so that a value written through
 * one short-lived manager is read back through another. The fixture empties that store before and
 * after each test, since the groups would otherwise outlast the test that made them. Most tests go
 * through Property(), which looks up the group and the property anew on each call. The flags test
 * works on managers directly, and the concurrency test keeps one handle for its writer while the
 * readers look theirs up again and again.
 */
#include <spm/SharedProperties.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

class DadosTeste : public rt::Object {
public:
    bool extraNet = false;
};

class SharedPropertiesTest : public ::testing::Test {
protected:
    void SetUp() override { spm::ResetForTests(); }
    void TearDown() override { spm::ResetForTests(); }

    // What every access of the gateway does: a new manager, the group, the
    // property.
    static std::shared_ptr<spm::SharedProperty> Property(std::string_view name)
    {
        spm::SharedPropertyGroupManager manager;
        bool existed = false;
        auto group = manager.CreatePropertyGroup("TARVO_BD", spm::LockSetGet, spm::Process, existed);
        // The manager goes away on return, yet the property lives on: the process-wide map holds
        // the group, and the group holds the property.
        return group->CreateProperty(name, existed);
    }
};

TEST_F(SharedPropertiesTest, ValueWrittenThroughOneHandleIsReadThroughAnother)
{
    Property("3")->SetValue(int32_t(1));
    EXPECT_EQ(Property("3")->Value(), rt::Variant(int32_t(1)));

    // Replacing a value, with another subtype.
    Property("3")->SetValue("sim");
    EXPECT_EQ(Property("3")->Value().ToString(), "sim");
}

TEST_F(SharedPropertiesTest, ObjectWrittenThroughOneHandleIsTheSameInstanceForEveryReader)
{
    auto dados = std::make_shared<DadosTeste>();
    Property("0")->SetValue(dados);

    // The cast gives null for an object of another class, so the comparison checks the type as
    // well as the identity.
    auto lido = std::dynamic_pointer_cast<DadosTeste>(Property("0")->ObjectValue());
    EXPECT_EQ(lido, dados);
    lido->extraNet = true;
    EXPECT_TRUE(Property("0")->Value().AsObject<DadosTeste>()->extraNet);

    // Storing no object empties the property.
    Property("0")->SetValue(rt::Variant::Nothing());
    EXPECT_TRUE(Property("0")->Value().IsNothing());
}

TEST_F(SharedPropertiesTest, UnwrittenPropertiesReadEmptyOrNoObject)
{
    // ObjectValue() tests for Empty first and answers null without asking AsObject().
    rt::Variant valor = Property("1")->Value();
    EXPECT_TRUE(valor.IsEmpty());
    EXPECT_EQ(valor.ToLong(), 0);
    EXPECT_FALSE(valor.ToBool());
    // Read as an object, an unwritten property gives no object; so does one
    // that was given no object.
    EXPECT_EQ(Property("6")->ObjectValue(), nullptr);
    Property("2")->SetValue(rt::Variant::Nothing());
    EXPECT_EQ(Property("2")->ObjectValue(), nullptr);
    // A value is not an object.
    Property("7")->SetValue(int32_t(12));
    // A read that throws nothing runs on into ADD_FAILURE, so a missing error fails the test just
    // as a wrong number does.
    try {
        Property("7")->ObjectValue();
        ADD_FAILURE() << "um valor foi lido como objeto";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), 424);
    }
}

TEST_F(SharedPropertiesTest, ExistedFlagsAndFirstCreatorsModes)
{
    spm::SharedPropertyGroupManager manager;
    // Starts true, so the false expected below must have been written by the call.
    bool existed = true;
    auto first = manager.CreatePropertyGroup("G", spm::LockSetGet, spm::Process, existed);
    EXPECT_FALSE(existed);
    // The modes count only when the group is made; for a name already in the map they are ignored.
    auto second = spm::SharedPropertyGroupManager().CreatePropertyGroup("G", spm::LockMethod, spm::Standard, existed);
    EXPECT_TRUE(existed);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->IsolationMode(), spm::LockSetGet);
    EXPECT_EQ(second->ReleaseMode(), spm::Process);

    first->CreateProperty("chave qualquer", existed);
    EXPECT_FALSE(existed);
    second->CreateProperty("chave qualquer", existed);
    EXPECT_TRUE(existed);
    // Names are exact and groups are apart.
    first->CreateProperty("CHAVE QUALQUER", existed);
    EXPECT_FALSE(existed);
    // The flag is written twice here, by the group lookup and then by CreateProperty(), whose
    // answer is the one checked.
    manager.CreatePropertyGroup("OUTRO", spm::LockSetGet, spm::Process, existed)->CreateProperty("chave qualquer", existed);
    EXPECT_FALSE(existed);
    EXPECT_EQ(manager.Group("nenhum"), nullptr);
}

TEST_F(SharedPropertiesTest, ResetForgetsGroupsAndReleasesTheirObjects)
{
    auto dados = std::make_shared<DadosTeste>();
    std::weak_ptr<DadosTeste> vigia = dados;
    // Moved in, so that the property holds the last strong reference and the weak one can tell
    // when it is dropped.
    Property("5")->SetValue(std::move(dados));
    EXPECT_FALSE(vigia.expired());

    spm::ResetForTests();
    EXPECT_TRUE(vigia.expired());
    EXPECT_TRUE(Property("5")->Value().IsEmpty());
}

// Each single get or set is atomic: readers racing a writer always see a
// whole object reference, one of those written.
TEST_F(SharedPropertiesTest, ConcurrentGetsAndSetsSeeWholeValues)
{
    auto a = std::make_shared<DadosTeste>();
    auto b = std::make_shared<DadosTeste>();
    auto property = Property("2");
    // Set before the readers start: a property still Empty would give them neither a nor b.
    property->SetValue(a);
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i)
        readers.emplace_back([&] {
            while (!stop) {
                // Each pass takes the locks of the group map, the group and the property in turn,
                // so the lookups race one another as well as the writer.
                auto seen = Property("2")->Value().AsObject<DadosTeste>();
                if (seen != a && seen != b)
                    ++wrong;
            }
        });
    for (int i = 0; i < 20000; ++i)
        property->SetValue(i % 2 ? a : b);
    stop = true;
    for (auto& t : readers)
        t.join();
    EXPECT_EQ(wrong, 0);
}

} // namespace
