// The code picker offers the codes of its table from a code source: its
// own (a query the screen hands it) or the one the host installed.
#include <gtest/gtest.h>

#include <ui/Controls.h>
#include <ui/Input.h>
#include <ui/testing/GTestScreens.h>

namespace {

// Checks which codes a picker offers as its table and code source change, and what it describes
// for a chosen or typed code. The form is first shown with no source, then with a host source that
// a guard keeps installed for the rest of the test. Both pickers sit on that one form, so giving
// one of them its own query can be checked against the other, which still uses the host's.
class Tributacao : public ui::Form {
public:
    Tributacao() : Form("cadastro_tributacao", "Fenrow") {}
    ui::CodePicker selNatureza{this, "selNatureza"};
    ui::CodePicker selCst{this, "selCst"};
};

std::vector<ui::CodeEntry> Tables(int table) {
    switch (table) {
    case 23: return {{"101", "Receita isenta"}, {"102", "Receita não tributada"}};
    case 24: return {{"201", "Alíquota zero"}};
    default: return {};
    }
}

// SetCodeSource returns the source it replaces. The guard holds on to it and puts it back at scope
// end, so the tables here don't leak into later tests.
struct SourceGuard {
    explicit SourceGuard(ui::CodeSource s) : previous(ui::SetCodeSource(std::move(s))) {}
    ~SourceGuard() { ui::SetCodeSource(std::move(previous)); }
    ui::CodeSource previous;
};

TEST(CodePicker, OffersTheCodesOfItsTableFromItsSource) {
    ui::test::ScreensGuard screens;
    auto f = ui::New<Tributacao>();
    f->Show();
    // This must run before the guard below installs a source.
    EXPECT_TRUE(f->selNatureza.Codes().empty()) << "no source: nothing to pick";
    SourceGuard host(Tables);
    struct Case {
        int table;
        std::vector<ui::CodeEntry> codes;
    };
    for (const Case& c : {Case{23, Tables(23)}, Case{24, Tables(24)}, Case{99, {}}}) {
        f->selNatureza.SetTabela(c.table);
        EXPECT_EQ(f->selNatureza.Codes(), c.codes) << "table " << c.table;
    }
    f->selNatureza.SetTabela(23);
    ui::user::ChooseCode(f->selNatureza, f->selNatureza.Codes()[1].code);
    EXPECT_EQ(f->selNatureza.Codigo(), "102");
    EXPECT_EQ(f->selNatureza.Descricao(), "Receita não tributada");
    ui::user::ChooseCode(f->selNatureza, "999");
    EXPECT_EQ(f->selNatureza.Descricao(), "") << "a typed code the table does not list";

    // A query the screen hands one picker comes before the host's.
    int asked = 0;
    f->selCst.SetCodeSource([&](int table) {
        ++asked;
        return std::vector<ui::CodeEntry>{{"00", "Tributada integralmente (tabela " + std::to_string(table) + ")"}};
    });
    f->selCst.SetTabela(2);
    EXPECT_EQ(f->selCst.Codes(), (std::vector<ui::CodeEntry>{{"00", "Tributada integralmente (tabela 2)"}}));
    // The single Codes() call ran the query once; SetTabela(2) alone asks nothing.
    EXPECT_EQ(asked, 1);
    // selNatureza is still on table 23 of the host: 101 and 102.
    EXPECT_EQ(f->selNatureza.Codes().size(), 2u);
}

} // namespace
