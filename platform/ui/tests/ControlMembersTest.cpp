// The members the registration, movement and report-filter screens set on
// their controls: the suite's numeric box, the families and class names the
// shared procedures tell apart, and the late-bound calls they make.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <com/Dispatch.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <ui/Controls.h>
#include <ui/Grid.h>
#include <ui/Input.h>
#include <ui/testing/GTestScreens.h>

namespace {

// Drives controls of the standard and suite families on one form, through their typed members,
// simulated typing and late-bound calls by name. The constructor gives some boxes the numeric mask
// and moves some controls to the suite family, and the tests then check what follows from those
// settings. A fixture shows a new form for each test, so text, items and symbols set in one test
// don't reach the next. The late-bound checks write through one layer and read back through the
// other, to show that both work on the same control.
class Membros : public ui::Form {
public:
    Membros() : Form("membros", "Holvex") {
        utxtQuantidade.SetMaskType(ui::TextMaskType::Numeric);
        utxtValor.SetMaskType(ui::TextMaskType::Numeric);
        utxtValor.SetCurrencySymbol("R$ ");
        ulblTitulo.SetLibrary(ui::ControlLibrary::Suite);
        uchkAtivo.SetLibrary(ui::ControlLibrary::Suite);
        utxtQuantidade.SetLibrary(ui::ControlLibrary::Suite);
    }
    ui::TextBox utxtQuantidade{this, "utxtQuantidade"};
    ui::TextBox utxtValor{this, "utxtValor"};
    ui::TextBox txtCodigo{this, "txtCodigo"};
    ui::Label ulblTitulo{this, "ulblTitulo"};
    ui::Label lblNome{this, "lblNome"};
    ui::CheckBox uchkAtivo{this, "uchkAtivo"};
    ui::ComboBox cboTipo{this, "cboTipo"};
    ui::SuiteComboBox ucboTipo{this, "ucboTipo"};
    ui::MaskEdBox mskData{this, "mskData"};
    ui::DateBox udtpData{this, "udtpData"};
    ui::ListBox lstMarcas{this, "lstMarcas"};
    ui::ProgressBar pbProgresso{this, "pbProgresso"};
    ui::Grid sgdPesquisa{this, "sgdPesquisa", ui::GridFamily::List};
    ui::Grid grdItens{this, "grdItens", ui::GridFamily::Flex};
    ui::Grid ufgListagem{this, "ufgListagem", ui::GridFamily::Data};
};

class ControlMembers : public ::testing::Test {
protected:
    void SetUp() override {
        f = ui::New<Membros>();
        f->Show();
    }
    // Declared before the form because members are destroyed in reverse order: the form goes
    // first, while the screens it was shown on still exist.
    ui::test::ScreensGuard screens;
    std::shared_ptr<Membros> f;
};

// The numeric box takes a decimal number as typed: digits, one comma, a
// leading sign; the symbol stays in front and its own characters typed are
// passed over; a zero set by code gives way to the first character.
struct DecimalCase {
    const char* symbol;
    const char* start;  // set by code
    const char* typed;
    const char* text;
};

class DecimalBox : public ControlMembers, public ::testing::WithParamInterface<DecimalCase> {};

TEST_P(DecimalBox, TypesADecimalNumber) {
    const DecimalCase& t = GetParam();
    ui::TextBox& box = f->utxtQuantidade;
    // The symbol is set before the text because the start texts already carry it, as in "R$ 0,00".
    box.SetCurrencySymbol(t.symbol);
    box.SetText(t.start);
    ui::user::Type(box, t.typed);
    EXPECT_EQ(box.Text(), t.text) << "typed \"" << t.typed << "\" into \"" << t.start << "\"";
}

// With "R$ " in front, typing "R$ 10,00" and typing "10,00" both end as "R$ 10,00", since the
// typed symbol is passed over. In "1,2,3" the second comma is dropped, giving "1,23". In "2-5" the
// minus comes too late to be a sign, giving "25". A letter and a point are passed over, so "a1.5"
// gives "15". The last case starts from 7, which is no zero and stays; the 5 goes in before it,
// giving "57".
INSTANTIATE_TEST_SUITE_P(Cases, DecimalBox,
                         ::testing::Values(DecimalCase{"", "0,00", "1,5", "1,5"},
                                           DecimalCase{"", "0,00", "-2,25", "-2,25"},
                                           DecimalCase{"R$ ", "R$ 0,00", "R$ 10,00", "R$ 10,00"},
                                           DecimalCase{"R$ ", "R$ 0,00", "10,00", "R$ 10,00"},
                                           DecimalCase{"R$ ", "R$ 0,00", "-3", "R$ -3"},
                                           DecimalCase{"", "", "1,2,3", "1,23"},
                                           DecimalCase{"", "", "2-5", "25"},
                                           DecimalCase{"", "", "a1.5", "15"},
                                           DecimalCase{"", "7", "5", "57"}));

TEST_F(ControlMembers, DecimalBoxBackspaceAndTheStandardDigitsOnlyBox) {
    ui::TextBox& valor = f->utxtValor;
    valor.SetText("R$ 0,00");
    ui::user::Type(valor, "12,5");
    // The key goes to the form, not to a box, so it relies on the Type call above having left the
    // focus in utxtValor. Two of them take "R$ 12,5" to "R$ 12".
    ui::user::TypeChar(*f, ui::vbKeyBack);
    ui::user::TypeChar(*f, ui::vbKeyBack);
    EXPECT_EQ(valor.Text(), "R$ 12");
    // Two of these four remove the digits of "12"; the other two find nothing but the symbol and
    // change nothing.
    for (int i = 0; i < 4; ++i) ui::user::TypeChar(*f, ui::vbKeyBack);
    EXPECT_EQ(valor.Text(), "R$ ") << "the symbol stays";
    f->txtCodigo.SetDigitsOnly(true);
    ui::user::Type(f->txtCodigo, "1,5");
    EXPECT_EQ(f->txtCodigo.Text(), "15") << "a digits-only box is no decimal box";
}

// Each control answers the family and class name the platform's TypeName
// gave, which the report-filter collectors go by.
TEST_F(ControlMembers, ControlsAnswerTheirFamilyAndClassName) {
    struct Row {
        ui::Control& control;
        ui::ControlLibrary library;
        const char* typeName;
    };
    using L = ui::ControlLibrary;
    // The name follows from the control's kind together with its family: a TextBox answers
    // "TextBox" until SetLibrary makes it a suite control, then "USTextBoxEx". The suite combo and
    // the date box belong to the suite without that call. For the grids the GridFamily given at
    // construction decides: List and Flex are standard, Data is suite.
    const Row rows[] = {
        {f->utxtQuantidade, L::Suite, "USTextBoxEx"}, {f->txtCodigo, L::Standard, "TextBox"},
        {f->ulblTitulo, L::Suite, "USLabel"},         {f->lblNome, L::Standard, "Label"},
        {f->uchkAtivo, L::Suite, "USCheckBox"},       {f->cboTipo, L::Standard, "ComboBox"},
        {f->ucboTipo, L::Suite, "USComboBox"},        {f->mskData, L::Standard, "MaskEdBox"},
        {f->udtpData, L::Suite, "USDatePicker"},      {f->lstMarcas, L::Standard, "ListBox"},
        {f->sgdPesquisa, L::Standard, "vbalGrid"},    {f->grdItens, L::Standard, "MSHFlexGrid"},
        {f->ufgListagem, L::Suite, "USFlexGrid"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.control.Library(), r.library) << r.control.Name();
        EXPECT_EQ(r.control.TypeName(), r.typeName) << r.control.Name();
    }
}

// The standard combo's AddItem takes a position, the suite's an item data.
TEST_F(ControlMembers, SuiteComboAddItemTakesTheItemData) {
    f->cboTipo.AddItem("B");
    // Position 0 puts "A" in front of "B", which moves to 1.
    f->cboTipo.AddItem("A", 0);
    EXPECT_EQ(f->cboTipo.List(0), "A");
    f->ucboTipo.AddItem("Física", 1);
    // Here the 2 is no position: the entry is appended at index 1 and carries 2 as its data.
    f->ucboTipo.AddItem("Jurídica", 2);
    EXPECT_EQ(f->ucboTipo.List(1), "Jurídica");
    EXPECT_EQ(f->ucboTipo.ItemData(1), 2);
}

// What the collectors read and call by name, through the late-bound layer.
TEST_F(ControlMembers, LateBoundMembersThroughTheDispatchLayer) {
    f->txtCodigo.SetForeColor(ui::vbRed);
    f->txtCodigo.SetMaxLength(6);
    auto codigo = ui::LateBound(f->txtCodigo);
    EXPECT_EQ(com::CallByName(codigo, "ForeColor").ToLong(), ui::vbRed);
    // Member names are matched without regard to case.
    EXPECT_EQ(com::CallByName(codigo, "maxlength").ToLong(), 6);
    // With an argument the same name assigns instead of reading; the typed getter below confirms
    // that the control itself changed.
    com::CallByName(codigo, "ForeColor", {rt::Variant(int32_t(ui::vbBlue))});
    EXPECT_EQ(f->txtCodigo.ForeColor(), ui::vbBlue);

    auto suite = ui::LateBound(f->ucboTipo);
    com::CallByName(suite, "AddItem", {rt::Variant(std::string("Física")), rt::Variant(int32_t(7))});
    com::CallByName(suite, "AddItem", {rt::Variant(std::string("Jurídica")), rt::Variant(int32_t(9))});
    EXPECT_EQ(com::CallByName(suite, "List", {rt::Variant(int32_t(1))}).ToString(), "Jurídica");
    // The 7 passed to AddItem comes back as the data of entry 0, so the late-bound call keeps the
    // suite's meaning of the second argument.
    EXPECT_EQ(com::CallByName(suite, "ItemData", {rt::Variant(int32_t(0))}).ToLong(), 7);
    EXPECT_EQ(com::CallByName(suite, "ListCount").ToLong(), 2);

    auto standard = ui::LateBound(f->cboTipo);
    com::CallByName(standard, "AddItem", {rt::Variant(std::string("Z"))});
    com::CallByName(standard, "AddItem", {rt::Variant(std::string("A")), rt::Variant(int32_t(0))});
    EXPECT_EQ(com::CallByName(standard, "List", {rt::Variant(int32_t(0))}).ToString(), "A") << "a position";
    com::CallByName(standard, "Clear");
    EXPECT_EQ(f->cboTipo.ListCount(), 0);

    struct Refused {
        ui::Control& control;
        const char* member;
        std::vector<rt::Variant> args;
        int error;
    };
    // Three kinds of refusal, told apart by number: a member the control's kind lacks, a member
    // called without the index it needs, and an index beyond the list. The combo was emptied
    // above, so index 5 has no entry.
    const Refused refused[] = {
        {f->lblNome, "MaxLength", {}, rt::errnum::NotSupported},
        {f->lblNome, "AddItem", {rt::Variant(std::string("x"))}, rt::errnum::NotSupported},
        {f->txtCodigo, "ItemData", {rt::Variant(int32_t(0))}, rt::errnum::NotSupported},
        {f->cboTipo, "ItemData", {}, rt::errnum::WrongArgumentCount},
        {f->cboTipo, "ItemData", {rt::Variant(int32_t(5))}, 381},
    };
    for (const Refused& r : refused) {
        try {
            com::CallByName(ui::LateBound(r.control), r.member, r.args);
            // Reached only when the call did not raise. It records a failure and lets the loop go
            // on to the next row.
            ADD_FAILURE() << r.control.Name() << "." << r.member << " should fail";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.Number(), r.error) << r.control.Name() << "." << r.member;
        }
    }
}

TEST_F(ControlMembers, ProgressValueIsASingleAndMaskedFormatShowsTheEntry) {
    f->pbProgresso.SetValue(37.5f);
    EXPECT_FLOAT_EQ(f->pbProgresso.Value(), 37.5f);
    EXPECT_FLOAT_EQ(rt::CSng(f->pbProgresso.Property("Value")), 37.5f);
    // A Double passed by name arrives as a Single. 12.25 has an exact binary form, so nothing is
    // lost on the way.
    f->pbProgresso.SetProperty("Value", rt::Variant(12.25));
    EXPECT_FLOAT_EQ(f->pbProgresso.Value(), 12.25f);
    // Half a unit above 100 is refused, so the range check sees the fraction; a value cut to 100
    // first would pass.
    EXPECT_THROW(f->pbProgresso.SetValue(100.5f), rt::Error);

    ui::MaskEdBox& data = f->mskData;
    data.SetMask("##/##/####");
    data.SetFormat("dd/mm/yy");
    data.SetText("05/03/2024");
    EXPECT_EQ(data.Text(), "05/03/2024");
    EXPECT_EQ(data.FormattedText(), "05/03/24");
    // Four of the eight places are filled, which makes no date to format, so the text comes back
    // with its blanks.
    data.SetText("05/03");
    EXPECT_EQ(data.FormattedText(), data.Text()) << "an incomplete entry is shown as it is";
}

} // namespace
