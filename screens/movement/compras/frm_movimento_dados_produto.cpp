/*
 * Shows one product line of a movement in a dialog, lets the user correct quantity, price,
 * discount and tax rates, and recalculates the line as the focus moves. The table kCampos drives
 * most of it: the constructor wires handlers from its rows, Carrega fills the controls through
 * their readers, and PreencheObjeto stores the typed texts through their writers. The flag
 * recalcula_ links typing to Calculos, which does nothing while it is off and turns it off after a
 * full run. The calculation and some field exits write straight to the caller's item, so
 * Form_Activate takes a snapshot first and Form_Unload puts it back unless cmd_ok_Click set
 * bolConfirmado. Form_Load must run before anything is formatted, because it supplies parametros_.
 */
#include <screens/movement/compras/frm_movimento_dados_produto.h>

#include <controllers/cadastros/cCtrlLancTributacaoProd.h>
#include <controllers/compras/cCtrlMovimentoDadosProduto.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPItemMovimentoEntrada.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPTransportes.h>
#include <domain/pedidos/cDPPedidoCompra.h>
#include <domain/produtos/cDPProduto.h>
#include <screens/movement/TelasMovimento.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>
#include <utility>

// The caller's item as it came, put back unless OK confirms. The figures
// the dialog replaces (taxes, transport amounts) are copied; the product's
// cost is the one value the calculation writes on an object of the caller's.
struct CopiaItemMovimento {
    // The item must already have its product, its taxes and its transport data, since all three
    // are dereferenced here without a check. The product pointer is kept beside the copy because
    // AnexaProduto can later give the item another product.
    explicit CopiaItemMovimento(cDPItemMovimentacao& item)
        : produto(item.cDPProduto()), custoNormal(produto->DadosProduto()->CustoNormal), valores(item) {
        // The member-wise copy still points to the item's own tax collection and transport object.
        // Replacing both pointers keeps later writes by GravaTributo or through DPTransportes()
        // out of the snapshot.
        valores.Tributo(std::make_shared<rt::Collection>(*item.Tributo()));
        valores.DPTransportes(std::make_shared<cDPTransportes>(*item.DPTransportes()));
    }
    // Puts the figures back into the same item object, so pointers the caller holds to it stay
    // valid. It leaves the snapshot unchanged.
    void Devolve(cDPItemMovimentacao& item) const {
        item = valores;
        // Fresh copies again, because the assignment above made the item share the snapshot's
        // collection and transport object; a later change to the item would otherwise alter the
        // snapshot too.
        item.Tributo(std::make_shared<rt::Collection>(*valores.Tributo()));
        item.DPTransportes(std::make_shared<cDPTransportes>(*valores.DPTransportes()));
        // The cost goes back through the product remembered at the start and not through the item,
        // which in manual mode may have pointed to a different product in the meantime.
        produto->DadosProduto()->CustoNormal = custoNormal;
    }
    std::shared_ptr<cDPProduto> produto;
    rt::Currency custoNormal;
    cDPItemMovimentacao valores;
};

namespace {

using T = eTipoTributo;
// Short names for the two sides of a tax entry. The same tax can fill two rows of the table: IPI
// is stored once as a rate by txt_pct_ipi and once as an amount by txt_valor_ipi.
constexpr eTipoValor kTaxa = eTipoValor::Percentual;
constexpr eTipoValor kValor = eTipoValor::Valor;
constexpr const char* kDuasCasas = "##,###,##0.00";
constexpr const char* kSeisCasas = "##,###,##0.000000";

// Estoque, Venda and Custo take their pattern from the system parameters, DuasCasas uses the fixed
// two-place pattern, and Texto and Simples are plain conversions to text without a pattern.
enum class Formato { Texto, Estoque, Venda, Custo, DuasCasas, Simples };
// How a field is left: normalised to "##,###,##0.00"; the same only when
// the text is a number (the import fields and "Outras" keep anything else,
// so that OK can refuse it); the colour only; or a rule of its own.
enum class Saida { Nenhuma, Normaliza, NormalizaSeNumerico, SoCor, Quantidade, ValorBruto, AliquotaIcms, Codigo000 };

using Leitura = rt::Variant (*)(cDPItemMovimentacao&);
using Escrita = void (*)(cDPItemMovimentacao&, rt::Currency);

// The tax and its side are template arguments rather than parameters, so each instantiation is an
// ordinary function whose address fits the Leitura column of the table.
template <T tipo, eTipoValor valor>
rt::Variant LeTributo(cDPItemMovimentacao& i) {
    return i.ObtenhaValorTributo(tipo, valor).ToCurrency();
}
// The writing counterpart of LeTributo, fitting the Escrita column. A row that names one tax for
// reading and another for writing would compile, so both columns have to be kept in step by hand.
template <T tipo, eTipoValor valor>
void GravaTributo(cDPItemMovimentacao& i, rt::Currency v) {
    i.PreencheValorTributacao(tipo, valor, v);
}

}  // namespace

// One field of the dialog: what it shows of the item and how, whether OK
// writes it back, and how it is entered, typed into and left.
struct CampoDadosProduto {
    // Looked up at run time through ControlByName, so it must match the name the control was
    // declared with; the compiler does not check it.
    const char* controle;
    // Selects the loading pass that shows the row: Tela is loaded by AtualizaTela, Tributacao by
    // AtualizaTelaTributacao, which also runs at the end of each full calculation. A typed field
    // in Tributacao is therefore overwritten with the item's value at that point.
    BlocoDadosProduto bloco;
    Formato formato;
    Leitura le;      // nullptr: nothing of the item is shown
    Escrita grava;   // nullptr: PreencheObjeto leaves it
    bool habilitado; // false: display only, never reached
    bool eventos;    // false: no handler at all (PIS and COFINS)
    // Typing sets recalcula_ and does not calculate at once. The work waits for the next field
    // with calculaNaEntrada, the exit of the gross value, or the focus on OK.
    bool marca;      // a key other than Enter asks for a new calculation
    // Entering the field runs Calculos before the text is highlighted, so the user sees figures
    // that already include the fields left earlier.
    bool calculaNaEntrada;
    Saida saida;
    const char* enter;           // nullptr: Enter stays
    const char* enterRecolhido;  // where Enter goes while collapsed, when it differs
    const char* esc;             // nullptr: Esc stays
    const char* escManual;       // where Esc goes in manual mode, when it differs
};

namespace {

using B = BlocoDadosProduto;
using F = Formato;
using S = Saida;

// The stored fields come first, in the order PreencheObjeto writes them.
const CampoDadosProduto kCampos[] = {
    {"txt_valor_ipi", B::Tributacao, F::DuasCasas, LeTributo<T::IPI, kValor>, GravaTributo<T::IPI, kValor>, false,
     true, false, false, S::Normaliza, nullptr, nullptr, nullptr, nullptr},
    {"txt_pct_ipi", B::Tributacao, F::DuasCasas, LeTributo<T::IPI, kTaxa>, GravaTributo<T::IPI, kTaxa>, true, true,
     true, true, S::Normaliza, "txt_red_icms", "cmd_ok", "txt_quantidade", nullptr},
    {"txt_pis", B::Tributacao, F::DuasCasas, LeTributo<T::PIS, kValor>, GravaTributo<T::PIS, kValor>, true, false,
     false, false, S::Nenhuma, nullptr, nullptr, nullptr, nullptr},
    {"txt_cofins", B::Tributacao, F::DuasCasas, LeTributo<T::COFINS, kValor>, GravaTributo<T::COFINS, kValor>, true,
     false, false, false, S::Nenhuma, nullptr, nullptr, nullptr, nullptr},
    {"txt_red_icms", B::Tributacao, F::DuasCasas, LeTributo<T::ReducaoIcms, kTaxa>, GravaTributo<T::ReducaoIcms, kTaxa>,
     true, true, true, true, S::Normaliza, "txt_pct_icms", nullptr, "txt_pct_icms", nullptr},
    {"txt_pct_icms", B::Tributacao, F::DuasCasas, LeTributo<T::ICMS, kTaxa>, GravaTributo<T::ICMS, kTaxa>, true, true,
     true, true, S::AliquotaIcms, "cmd_ok", nullptr, "txt_red_icms", nullptr},
    {"txt_pct_iva", B::Tributacao, F::DuasCasas, LeTributo<T::IVA, kTaxa>, GravaTributo<T::IVA, kTaxa>, true, true, true,
     false, S::Normaliza, "txt_red_subst", nullptr, "txt_pct_ipi", nullptr},
    {"txt_red_subst", B::Tributacao, F::DuasCasas, LeTributo<T::ReducaoIcmsSubstituicao, kTaxa>,
     GravaTributo<T::ReducaoIcmsSubstituicao, kTaxa>, true, true, true, true, S::Normaliza, "txt_aliq_subst", nullptr,
     "txt_pct_iva", nullptr},
    {"txt_aliq_subst", B::Tributacao, F::DuasCasas, LeTributo<T::IcmsSubstituicao, kTaxa>,
     GravaTributo<T::IcmsSubstituicao, kTaxa>, true, true, true, true, S::Normaliza, "cmd_ok", nullptr, "txt_red_subst",
     nullptr},
    {"txt_BCImportacao", B::Tela, F::Simples, LeTributo<T::BaseCalculoImportacao, kValor>,
     GravaTributo<T::BaseCalculoImportacao, kValor>, true, true, false, false, S::NormalizaSeNumerico,
     "TxtDespAduneiras", nullptr, nullptr, nullptr},
    {"TxtDespAduneiras", B::Tela, F::Simples, LeTributo<T::DespesasAduaneiras, kValor>,
     GravaTributo<T::DespesasAduaneiras, kValor>, true, true, false, false, S::NormalizaSeNumerico, "TxtImpostoImp",
     nullptr, "txt_BCImportacao", nullptr},
    {"TxtImpostoImp", B::Tela, F::Simples, LeTributo<T::ImpostoImportacao, kValor>,
     GravaTributo<T::ImpostoImportacao, kValor>, true, true, false, false, S::NormalizaSeNumerico, "txtiof", nullptr,
     "TxtDespAduneiras", nullptr},
    {"txtiof", B::Tela, F::Simples, LeTributo<T::IOF, kValor>, GravaTributo<T::IOF, kValor>, true, true, false, false,
     S::NormalizaSeNumerico, "cmd_ok", nullptr, "TxtImpostoImp", nullptr},
    {"txt_frete_conhec", B::Tributacao, F::DuasCasas,
     [](cDPItemMovimentacao& i) { return rt::Variant(i.DPTransportes()->ValorConhecimentoFrete); },
     [](cDPItemMovimentacao& i, rt::Currency v) { i.DPTransportes()->ValorConhecimentoFrete = v; }, false, true, true,
     false, S::Normaliza, nullptr, nullptr, nullptr, nullptr},
    {"txt_valor_icmsconh", B::Tributacao, F::DuasCasas,
     [](cDPItemMovimentacao& i) { return rt::Variant(i.DPTransportes()->ValorICMSConhecimentoFrete); },
     [](cDPItemMovimentacao& i, rt::Currency v) { i.DPTransportes()->ValorICMSConhecimentoFrete = v; }, false, true,
     true, false, S::Normaliza, nullptr, nullptr, nullptr, nullptr},
    // No quantity falls back to the suggested purchase quantity, when there is one.
    {"txt_quantidade", B::Tela, F::Estoque,
     [](cDPItemMovimentacao& i) {
         // With Quantidade 0 and QtdeSugestao 24 the box opens with 24; with Quantidade 5 the
         // suggestion is ignored. The suggestion is only shown here and reaches the item when the
         // field is left or the boxes are stored.
         if (i.Quantidade > rt::Currency()) return rt::Variant(i.Quantidade);
         const rt::Currency sugestao = i.cDPProduto()->DadosProduto()->QtdeSugestao;
         // A negative suggestion is shown as zero, so the box does not open with a quantity below
         // zero.
         return rt::Variant(sugestao > rt::Currency() ? sugestao : rt::Currency());
     },
     [](cDPItemMovimentacao& i, rt::Currency v) { i.Quantidade = v; }, true, true, true, false, S::Quantidade,
     "txt_valor_bruto", nullptr, "cmd_sair", "txt_codigoproduto"},
    {"txt_desp_acessorias", B::Tributacao, F::DuasCasas,
     [](cDPItemMovimentacao& i) { return rt::Variant(i.DespesasAcessorias); },
     [](cDPItemMovimentacao& i, rt::Currency v) { i.DespesasAcessorias = v; }, false, true, true, false, S::Normaliza,
     nullptr, nullptr, nullptr, nullptr},
    {"txt_frete_nota", B::Tributacao, F::DuasCasas,
     [](cDPItemMovimentacao& i) { return rt::Variant(i.DPTransportes()->ValorFrete); },
     [](cDPItemMovimentacao& i, rt::Currency v) { i.DPTransportes()->ValorFrete = v; }, false, true, true, false,
     S::Normaliza, nullptr, nullptr, nullptr, nullptr},
    {"txt_valor_seguro", B::Tributacao, F::DuasCasas,
     [](cDPItemMovimentacao& i) { return rt::Variant(i.DPTransportes()->ValorSeguro); },
     [](cDPItemMovimentacao& i, rt::Currency v) { i.DPTransportes()->ValorSeguro = v; }, false, true, true, false,
     S::Normaliza, nullptr, nullptr, nullptr, nullptr},
    {"txt_valor_descontoextras", B::Tributacao, F::DuasCasas,
     [](cDPItemMovimentacao& i) { return rt::Variant(i.DescontoPeNota); },
     [](cDPItemMovimentacao& i, rt::Currency v) { i.DescontoPeNota = v; }, false, true, true, false, S::Normaliza,
     nullptr, nullptr, nullptr, nullptr},
    {"txt_bonificacao", B::Tributacao, F::DuasCasas,
     [](cDPItemMovimentacao& i) { return rt::Variant(i.ValorBonificacao); },
     [](cDPItemMovimentacao& i, rt::Currency v) { i.ValorBonificacao = v; }, false, true, true, false, S::Normaliza,
     nullptr, nullptr, nullptr, nullptr},

    // Shown only.
    {"txt_codigoproduto", B::Tela, F::Texto, [](cDPItemMovimentacao& i) { return rt::Variant(i.cDPProduto()->Codigo); },
     nullptr, false, true, false, false, S::SoCor, nullptr, nullptr, nullptr, nullptr},
    {"lbl_descricao", B::Tela, F::Texto, [](cDPItemMovimentacao& i) { return rt::Variant(i.cDPProduto()->Descricao); },
     nullptr, false, false, false, false, S::Nenhuma, nullptr, nullptr, nullptr, nullptr},
    {"lbl_unidade", B::Tela, F::Texto,
     [](cDPItemMovimentacao& i) { return rt::Variant(i.cDPProduto()->DPUnidade()->Unidade); }, nullptr, false, false,
     false, false, S::Nenhuma, nullptr, nullptr, nullptr, nullptr},
    // No gross value falls back to the last purchase price. Only the
    // calculation stores it, with the discount.
    {"txt_valor_bruto", B::Tela, F::Venda,
     [](cDPItemMovimentacao& i) {
         // With ValorBruto 0 and PrecoUltimaCompra 8,50 the box opens with 8,50. The item still
         // holds 0 until Calculos copies the text into it, which also requires a quantity above
         // zero.
         return rt::Variant(i.ValorBruto > rt::Currency() ? i.ValorBruto
                                                          : i.cDPProduto()->DadosProduto()->PrecoUltimaCompra);
     },
     nullptr, true, true, true, true, S::ValorBruto, "txt_desconto", nullptr, "txt_quantidade", nullptr},
    {"txt_desconto", B::Tela, F::Simples, [](cDPItemMovimentacao& i) { return rt::Variant(i.PercDesconto); }, nullptr,
     true, true, true, false, S::Normaliza, "txt_pct_ipi", nullptr, "txt_valor_bruto", nullptr},
    {"lbl_valor_unitario", B::Tela, F::Venda, [](cDPItemMovimentacao& i) { return rt::Variant(i.ValorLiquido); },
     nullptr, false, false, false, false, S::Nenhuma, nullptr, nullptr, nullptr, nullptr},
    {"lbl_valor_total", B::Tela, F::DuasCasas, [](cDPItemMovimentacao& i) { return rt::Variant(i.SubTotal); }, nullptr,
     true, false, false, false, S::Nenhuma, nullptr, nullptr, nullptr, nullptr},
    {"ultimo_custo", B::Tela, F::Custo,
     [](cDPItemMovimentacao& i) { return rt::Variant(i.cDPProduto()->DadosProduto()->UltimoCusto); }, nullptr, true,
     false, false, false, S::Nenhuma, nullptr, nullptr, nullptr, nullptr},
    {"custo_medio", B::Tela, F::Custo,
     [](cDPItemMovimentacao& i) { return rt::Variant(i.cDPProduto()->DadosProduto()->CustoMedio); }, nullptr, true,
     false, false, false, S::Nenhuma, nullptr, nullptr, nullptr, nullptr},
    {"txt_cst", B::Tributacao, F::Texto, [](cDPItemMovimentacao& i) { return rt::Variant(i.CST); }, nullptr, false,
     false, false, false, S::Nenhuma, nullptr, nullptr, nullptr, nullptr},
    {"txt_cstcofins", B::Tributacao, F::Texto, [](cDPItemMovimentacao& i) { return rt::Variant(i.CstCofins); }, nullptr,
     false, false, false, false, S::Nenhuma, nullptr, nullptr, nullptr, nullptr},
    {"txt_cstpis", B::Tributacao, F::Texto, [](cDPItemMovimentacao& i) { return rt::Variant(i.CSTPIS); }, nullptr,
     false, true, false, false, S::Codigo000, nullptr, nullptr, nullptr, nullptr},
    {"txt_cstipi", B::Tributacao, F::Texto, [](cDPItemMovimentacao& i) { return rt::Variant(i.CSTIPI); }, nullptr,
     false, false, false, false, S::Nenhuma, nullptr, nullptr, nullptr, nullptr},
    {"txt_cfop", B::Tributacao, F::Texto, [](cDPItemMovimentacao& i) { return rt::Variant(i.CFOP); }, nullptr, false,
     true, false, false, S::SoCor, nullptr, nullptr, nullptr, nullptr},
    {"txt_base_icms", B::Tributacao, F::DuasCasas, LeTributo<T::BaseCalculoIcms, kValor>, nullptr, false, false, false,
     false, S::Nenhuma, nullptr, nullptr, nullptr, nullptr},
    {"txt_valor_icms", B::Tributacao, F::DuasCasas, LeTributo<T::ICMS, kValor>, nullptr, false, false, false, false,
     S::Nenhuma, nullptr, nullptr, nullptr, nullptr},
    {"txt_base_subst", B::Tributacao, F::DuasCasas, LeTributo<T::BaseCalculoSubstituicao, kValor>, nullptr, false,
     false, false, false, S::Nenhuma, nullptr, nullptr, nullptr, nullptr},
    {"txt_valor_susbt", B::Tributacao, F::DuasCasas, LeTributo<T::IcmsSubstituicao, kValor>, nullptr, false, false,
     false, false, S::Nenhuma, nullptr, nullptr, nullptr, nullptr},
    // Display only: an edit is replaced at the next refresh.
    {"txt_outras_desp", B::Tributacao, F::DuasCasas, [](cDPItemMovimentacao& i) { return rt::Variant(i.OutrasDespesas); },
     nullptr, true, true, false, false, S::NormalizaSeNumerico, "txt_pis", nullptr, "txt_pct_icms", nullptr},
    {"txt_isentas", B::Nenhum, F::DuasCasas, nullptr, nullptr, false, false, false, false, S::Nenhuma, nullptr, nullptr,
     nullptr, nullptr},
    {"custo", B::Tributacao, F::Custo,
     [](cDPItemMovimentacao& i) { return rt::Variant(i.cDPProduto()->DadosProduto()->CustoNormal); }, nullptr, true,
     false, false, false, S::Nenhuma, nullptr, nullptr, nullptr, nullptr},
    {"spn_valor_final", B::Tributacao, F::DuasCasas, [](cDPItemMovimentacao& i) { return rt::Variant(i.ValorFinal); },
     nullptr, true, false, false, false, S::Nenhuma, nullptr, nullptr, nullptr, nullptr},
};

// The typed fields as the refusals name them, with their range: the tax
// rates and the discount are percentages; the margin (IVA) and the amounts
// are not negative, without a ceiling of their own.
numero_digitado::Campo CampoNumerico(std::string_view controle) {
    // These labels are the names the user reads in a refusal, so they repeat the captions set in
    // the constructor. The control names must match those in kCampos, or the field falls through
    // to the last return and loses its percentage range.
    static const std::pair<const char*, const char*> percentuais[] = {
        {"txt_desconto", "% Desc"},        {"txt_pct_ipi", "% IPI"},
        {"txt_red_icms", "Redução ICMS"},  {"txt_pct_icms", "Alíquota ICMS"},
        {"txt_red_subst", "Redução ICMS Subst."}, {"txt_aliq_subst", "Alíquota ICMS Subst."}};
    static const std::pair<const char*, const char*> valores[] = {
        {"txt_quantidade", "Quantidade"},
        {"txt_valor_bruto", "Valor Bruto"},
        {"txt_pct_iva", "IVA"},
        {"txt_BCImportacao", "Base de Cálculo"},
        {"TxtDespAduneiras", "Despesas Aduaneiras"},
        {"TxtImpostoImp", "Imposto de Importação"},
        {"txtiof", "I.O.F"},
        {"txt_outras_desp", "Outras"},
        {"txt_valor_ipi", "IPI"},
        {"txt_pis", "Pis"},
        {"txt_cofins", "Cofins"},
        {"txt_frete_conhec", "Frete Conhecimento"},
        {"txt_valor_icmsconh", "Valor do ICMS do Conhecimento"},
        {"txt_desp_acessorias", "Desp.Acessórias"},
        {"txt_frete_nota", "Frete Nota"},
        {"txt_valor_seguro", "Valor Seguro"},
        {"txt_valor_descontoextras", "Descontos Extras"},
        {"txt_bonificacao", "Bonificação"}};
    // Percentages are searched first; a control listed in both tables would be treated as a
    // percentage.
    for (const auto& [nome, rotulo] : percentuais)
        if (controle == nome) return numero_digitado::Percentual(rotulo);
    for (const auto& [nome, rotulo] : valores)
        if (controle == nome) return numero_digitado::Valor(rotulo);
    // A control in neither table is read as an amount and named in refusals by its control name,
    // so a new numeric row works without a label but reads poorly.
    return numero_digitado::Valor(std::string(controle));
}

// Reads a text under the field's own range without touching the control or the focus. That makes
// it fit for silent checks, whereas numero_caixa::Le is used where a refusal should be shown on
// the box.
std::optional<rt::Currency> Lido(std::string_view controle, const std::string& texto) {
    const auto leitura = numero_digitado::Le(texto, CampoNumerico(controle));
    if (!leitura.Aceita()) return std::nullopt;
    return leitura.valor->ToCurrency();
}

// Blank is tested apart and counts as not numeric. Calculos therefore stops on an empty box
// instead of calculating with zero.
bool NumericoDadosProduto(std::string_view controle, const std::string& texto) {
    return !rt::Trim(texto).empty() && Lido(controle, texto).has_value();
}

// For the texts the dialog wrote itself, or read above: a text that is no
// number is a type mismatch, as the platform's conversion answered.
rt::Currency ComoMoeda(std::string_view controle, const std::string& texto) {
    // Callers test the text first or pass one this dialog has just formatted, so the error marks a
    // broken assumption and not an ordinary typing mistake.
    const auto valor = Lido(controle, texto);
    if (!valor) rt::Raise(rt::errnum::TypeMismatch);
    return *valor;
}

}  // namespace

HOLVEX_REGISTRA_TELA(frm_movimento_dados_produto);

frm_movimento_dados_produto::frm_movimento_dados_produto() {
    // The window look is fetched, changed and set back as a whole, so settings not named here keep
    // their values.
    ui::WindowLook janela = Window();
    janela.borderStyle = 3;
    janela.minButton = false;
    janela.maxButton = false;
    janela.showInTaskbar = false;
    janela.startUpPosition = 2;
    SetWindow(janela);
    // The full size of the dialog. The top 1200 and height 9450 are repeated in RedimensionaTela,
    // which Form_Load calls to collapse it; a change of layout has to touch both places.
    Move(0, 1200, 10560, 9450);

    // Holds a reference, so the loop below captions the dialog's own labels and not copies of
    // them.
    struct Legenda {
        ui::Label& rotulo;
        const char* texto;
    };
    for (const Legenda& l : std::initializer_list<Legenda>{
             {lblCodigo, "Código"}, {lblQuantidade, "Quantidade"}, {lblValorBruto, "Valor Bruto"},
             {lblDesconto, "% Desc"}, {lblValorUnitario, "Valor Unitário"}, {lblPctIpi, "% IPI"}, {lblPercIpi, "%"},
             {lblSubTotal, "SubTotal"}, {lblCusto, "Custo"}, {lblRedIcms, "Redução ICMS"},
             {lblBaseIcms, "Base Cálculo ICMS"}, {lblPctIcms, "Alíquota ICMS"}, {lblValorIcms, "Crédito do ICMS"},
             {lblOutras, "Outras"}, {lblIsentas, "Isento"}, {lblIva, "IVA"}, {lblRedSubst, "Redução ICMS Subst."},
             {lblBaseSubst, "Base Cálculo Subst."}, {lblAliqSubst, "Alíquota ICMS Subst."},
             {lblValorSubst, "Valor ICMS Subst."}, {lblCstCfop, "CST / CFOP"}, {lblCstIpi, "CST"},
             {lblValorIpi, "IPI"}, {lblPisCofins, "Pis/Cofins R$"}, {lblCstPisCofins, "CST PIS/COFINS"},
             {lblBCImportacao, "Base de Cálculo"}, {lblDespAduaneiras, "Despesas Aduaneiras"},
             {lblImpostoImp, "Imposto de Importação"}, {lblIof, "I.O.F"}, {lblDespAcessorias, "Desp.Acessórias"},
             {lblFreteNota, "Frete Nota"}, {lblValorSeguro, "Valor Seguro"}, {lblDescontosExtras, "Descontos Extras"},
             {lblBonificacao, "Bonificação"}, {lblFreteConhec, "Frete Conhecimento"},
             // The freight bill's ICMS caption reads so on the dialog.
             {lblIcmsConhec, "Valo do ICMS"}, {lblUltimoCusto, "Último Custo"}, {lblCustoMedio, "Ult.Custo Médio"},
             {lblPesoTotal, "Peso Total"}, {lblValorFinal, "Valor Final"},
             {lblFormulaCusto, "Fórmula cálculo do custo"}})
        l.rotulo.SetCaption(l.texto);
    fra_icms.SetCaption("ICMS");
    fra_substituicao.SetCaption("Cálculo ICMS Substituição");
    fra_impostos.SetCaption("Impostos");
    fra_importacao.SetCaption("Importação");
    fra_nota.SetCaption("Dados Adicionais da Nota");
    fra_custos.SetCaption("Custos");
    // The substitution fields start closed. HabilitaSubstituicao opens the frame once the
    // product's tax code is known, on activation and again on OK.
    fra_substituicao.SetEnabled(false);

    cmd_ok.SetCaption("OK");
    cmd_ok.SetToolTipText("Salvar dados");
    cmd_sair.SetCaption("Sair");
    cmd_sair.SetToolTipText("Sair");
    cmd_redimensiona.SetCaption("+");
    cmd_redimensiona.SetToolTipText("Visualiza detalhe de dados");
    cmd_quantidade.SetCaption("...");
    cmd_quantidade.SetToolTipText("Lançamento Quantidade por Filial");
    // Written once here because the table row for this box has no reader and belongs to no loaded
    // block, so neither loading pass fills it.
    txt_isentas.SetText("0,00");
    peso_bruto.SetCaption("0,00");

    // Layout in twips: the first two rows are all a collapsed dialog shows.
    struct Posicao {
        ui::Control& c;
        int left, top, width, height;
    };
    constexpr int L = 300;  // the height of a field row
    // Controls listed after a frame are placed relative to that frame, which is why their
    // coordinates start again near 120 and 300. The second row ends at 1020 + 300 = 1320 and the
    // first frames begin at 1500, below what the collapsed dialog is meant to show.
    for (const Posicao& p : std::initializer_list<Posicao>{
             {lblCodigo, 120, 120, 1500, 240}, {txt_codigoproduto, 120, 360, 1500, L},
             {lbl_descricao, 1680, 360, 6000, L}, {lbl_unidade, 7740, 360, 700, L},
             {cmd_redimensiona, 9800, 330, 400, 360},
             {lblQuantidade, 120, 780, 1100, 240}, {txt_quantidade, 120, 1020, 1100, L},
             {cmd_quantidade, 1230, 1020, 250, L}, {lblValorBruto, 1560, 780, 1300, 240},
             {txt_valor_bruto, 1560, 1020, 1300, L}, {lblDesconto, 2940, 780, 750, 240},
             {txt_desconto, 2940, 1020, 750, L}, {lblValorUnitario, 3770, 780, 1400, 240},
             {lbl_valor_unitario, 3770, 1020, 1400, L}, {lblPctIpi, 5250, 780, 750, 240},
             {txt_pct_ipi, 5250, 1020, 750, L}, {lblPercIpi, 6010, 1050, 200, 240},
             {lblSubTotal, 6300, 780, 1400, 240}, {lbl_valor_total, 6300, 1020, 1400, L},
             {lblCusto, 7780, 780, 1200, 240}, {custo, 7780, 1020, 1200, L},
             {cmd_ok, 9060, 960, 600, 420}, {cmd_sair, 9700, 960, 600, 420},

             {fra_icms, 120, 1500, 5000, 1500},
             {lblRedIcms, 120, 300, 1250, 240}, {txt_red_icms, 1400, 285, 950, L},
             {lblBaseIcms, 2450, 300, 1550, 240}, {txt_base_icms, 4000, 285, 900, L},
             {lblPctIcms, 120, 680, 1250, 240}, {txt_pct_icms, 1400, 650, 950, L},
             {lblValorIcms, 2450, 680, 1550, 240}, {txt_valor_icms, 4000, 650, 900, L},
             {lblOutras, 120, 1060, 1250, 240}, {txt_outras_desp, 1400, 1030, 950, L},
             {lblIsentas, 2450, 1060, 1550, 240}, {txt_isentas, 4000, 1030, 900, L},

             {fra_substituicao, 5220, 1500, 5100, 1500},
             {lblIva, 120, 300, 1440, 240}, {txt_pct_iva, 1580, 285, 820, L},
             {lblRedSubst, 2450, 300, 1700, 240}, {txt_red_subst, 4150, 285, 850, L},
             {lblBaseSubst, 120, 680, 1440, 240}, {txt_base_subst, 1580, 650, 820, L},
             {lblAliqSubst, 2450, 680, 1700, 240}, {txt_aliq_subst, 4150, 650, 850, L},
             {lblValorSubst, 120, 1060, 1440, 240}, {txt_valor_susbt, 1580, 1030, 820, L},

             {fra_impostos, 120, 3100, 5000, 1500},
             {lblCstCfop, 120, 300, 1250, 240}, {txt_cst, 1400, 285, 450, L}, {txt_cfop, 1900, 285, 550, L},
             {lblCstIpi, 2600, 300, 1350, 240}, {txt_cstipi, 4000, 285, 450, L},
             {lblValorIpi, 120, 680, 1250, 240}, {txt_valor_ipi, 1400, 650, 1050, L},
             {lblPisCofins, 120, 1060, 1250, 240}, {txt_pis, 1400, 1030, 500, L}, {txt_cofins, 1950, 1030, 500, L},
             {lblCstPisCofins, 2600, 1060, 1350, 240}, {txt_cstpis, 4000, 1030, 430, L},
             {txt_cstcofins, 4470, 1030, 430, L},

             {fra_importacao, 5220, 3100, 5100, 1500},
             {lblBCImportacao, 120, 300, 1740, 240}, {txt_BCImportacao, 1880, 285, 800, L},
             {lblDespAduaneiras, 2760, 300, 1560, 240}, {TxtDespAduneiras, 4330, 285, 720, L},
             {lblImpostoImp, 120, 680, 1740, 240}, {TxtImpostoImp, 1880, 650, 800, L},
             {lblIof, 2760, 680, 1560, 240}, {txtiof, 4330, 650, 720, L},

             {fra_nota, 120, 4700, 10200, 1200},
             {lblDespAcessorias, 120, 300, 1500, 240}, {txt_desp_acessorias, 1650, 285, 900, L},
             {lblFreteNota, 2650, 300, 1500, 240}, {txt_frete_nota, 4180, 285, 900, L},
             {lblValorSeguro, 5180, 300, 1500, 240}, {txt_valor_seguro, 6710, 285, 900, L},
             {lblDescontosExtras, 7710, 300, 1500, 240}, {txt_valor_descontoextras, 9240, 285, 900, L},
             {lblBonificacao, 120, 680, 1500, 240}, {txt_bonificacao, 1650, 650, 900, L},
             {lblFreteConhec, 2650, 680, 1500, 240}, {txt_frete_conhec, 4180, 650, 900, L},
             {lblIcmsConhec, 5180, 680, 1500, 240}, {txt_valor_icmsconh, 6710, 650, 900, L},

             {fra_custos, 120, 6000, 10200, 1400},
             {lblUltimoCusto, 120, 300, 1400, 240}, {ultimo_custo, 1550, 285, 1000, L},
             {lblCustoMedio, 2650, 300, 1400, 240}, {custo_medio, 4080, 285, 1000, L},
             {lblPesoTotal, 5180, 300, 1400, 240}, {peso_bruto, 6610, 285, 1000, L},
             {lblValorFinal, 7710, 300, 1400, 240}, {spn_valor_final, 9140, 285, 1000, L},
             {lblFormulaCusto, 120, 680, 2000, 240}, {lbl_desccusto, 2150, 650, 7950, 600}})
        p.c.Move(p.left, p.top, p.width, p.height);

    // The handlers keep references to these rows. That holds because kCampos is a namespace-level
    // constant that outlives any dialog.
    for (const CampoDadosProduto& campo : kCampos) LigaCampo(campo);

    // Must come after the loop: the loop has already given this box the generic key handler, and
    // this assignment replaces it with the product lookup.
    txt_codigoproduto.KeyPress = [this](int& k) { txt_codigoproduto_KeyPress(k); };
    // A click normally finds the item recalculated: the button's focus ran it.
    cmd_ok.GotFocus = [this] { ProtegeChamada(Origem("cmd_ok_GotFocus"), [&] { Calculos(); }); };
    cmd_ok.Click = [this] { cmd_ok_Click(); };
    cmd_sair.Click = [this] { cmd_sair_Click(); };
    // The tag holds the current state, and RedimensionaTela switches away from the state it is
    // given, so passing the tag back toggles the size.
    cmd_redimensiona.Click = [this] { RedimensionaTela(cmd_redimensiona.Tag()); };
}

frm_movimento_dados_produto::~frm_movimento_dados_produto() = default;

// Builds the origin text handed to ProtegeChamada, for example the dialog's caption followed by "
// - Calculos". It is evaluated at each call, so a caption set by the caller is included.
std::string frm_movimento_dados_produto::Origem(const char* procedimento) const {
    return Caption() + " - " + procedimento;
}

// Creates the request object and its item on first use, so the reference returned is valid even
// when the caller supplied neither. Code here that reads dtoTelaLanc->ItemMovimento directly
// relies on Item() having run before it.
cDPItemMovimentacao& frm_movimento_dados_produto::Item() {
    if (!dtoTelaLanc) dtoTelaLanc = std::make_shared<dtoTelaLancTributacaoProd>();
    if (!dtoTelaLanc->ItemMovimento) dtoTelaLanc->ItemMovimento = std::make_shared<cDPItemMovimentacao>();
    return *dtoTelaLanc->ItemMovimento;
}

void frm_movimento_dados_produto::LigaCampo(const CampoDadosProduto& campo) {
    ui::Control& controle = ControlByName(campo.controle);
    // Disables only. Enabled rows keep the state of their control, and the product code is enabled
    // later by Form_Activate for manual entry.
    if (!campo.habilitado) controle.SetEnabled(false);
    auto* caixa = dynamic_cast<ui::TextBox*>(&controle);
    // Rows shown in labels get no handlers, and neither do text boxes without events; such a box
    // still loads and may still be stored.
    if (!caixa || !campo.eventos) return;
    caixa->GotFocus = [this, &campo] { EntraCampo(campo); };
    caixa->KeyPress = [this, &campo](int& k) { TeclaCampo(campo, k); };
    caixa->LostFocus = [this, &campo] { SaiCampo(campo); };
}

std::string frm_movimento_dados_produto::TextoDe(const CampoDadosProduto& campo) const {
    const ui::Control& c = ControlByName(campo.controle);
    // Anything that is not a text box is taken to be a label without a check. A row naming another
    // kind of control would make the static_cast below invalid, here and in Mostra.
    if (auto* caixa = dynamic_cast<const ui::TextBox*>(&c)) return caixa->Text();
    return static_cast<const ui::Label&>(c).Caption();
}

void frm_movimento_dados_produto::Mostra(const CampoDadosProduto& campo, const std::string& texto) {
    ui::Control& c = ControlByName(campo.controle);
    if (auto* caixa = dynamic_cast<ui::TextBox*>(&c))
        caixa->SetText(texto);
    else
        static_cast<ui::Label&>(c).SetCaption(texto);
}

std::string frm_movimento_dados_produto::Formata(const CampoDadosProduto& campo, const rt::Variant& valor) const {
    switch (campo.formato) {
    // The three parameter patterns need parametros_. Form_Load guarantees an object there and
    // Form_Unload drops it, so nothing may be formatted outside that span.
    case Formato::Estoque: return rt::Format(valor, parametros_->FormatoDecimalEstoque);
    case Formato::Venda: return rt::Format(valor, parametros_->FormatoDecimalVenda);
    case Formato::Custo: return rt::Format(valor, parametros_->FormatoDecimalCusto);
    case Formato::DuasCasas: return rt::Format(valor, kDuasCasas);
    // Both leave the switch for the plain conversion below. Codes need this, since a numeric
    // pattern would alter them, and so does the discount, which is not padded to two places until
    // the box is left.
    case Formato::Texto:
    case Formato::Simples: break;
    }
    return rt::CStr(valor);
}

// Fills the controls of one block from the item. Rows without a reader are skipped and keep
// whatever their control shows.
void frm_movimento_dados_produto::Carrega(BlocoDadosProduto bloco) {
    auto& item = Item();
    for (const CampoDadosProduto& campo : kCampos)
        if (campo.bloco == bloco && campo.le) Mostra(campo, Formata(campo, campo.le(item)));
}

void frm_movimento_dados_produto::Form_Load() {
    // Every flag and key is reset because the same form object may be loaded again; a confirmation
    // or remembered code from the previous item would otherwise carry over to the new one.
    ativado_ = false;
    bolConfirmado = false;
    recalcula_ = false;
    ultimoCodigo_.clear();
    chaveAdicionada_.clear();
    original_.reset();
    ProtegeChamada(Origem("Form_Load"), [&] {
        // The parameters are loaded for the current company. When no utilities object comes back,
        // the step is skipped and the default below applies.
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        if (utilitarios) parametros_ = utilitarios->CarregaDominioProblemaParametrosSistema(
                             utilitarios->CarregaDominioProblemaEmpresa());
        // Naming the open state collapses the dialog, so it starts small with the button ready to
        // expand it.
        RedimensionaTela("Aberto");
    });
    // Formata, the quantity exit and Calculos all dereference parametros_ without a test, so a
    // default object stands in when the loading gave none.
    if (!parametros_) parametros_ = std::make_shared<cDPParametrosSistema>();
}

void frm_movimento_dados_produto::Form_Activate() {
    // The form is activated again whenever it regains the focus. Loading a second time would
    // overwrite typed but unsaved texts with the item's values.
    if (ativado_) return;
    ativado_ = true;
    ProtegeChamada(Origem("Form_Activate"), [&] {
        // The snapshot comes before AtualizaTela, which can already write tax data to the item.
        // Taken later, it would keep those values and cancelling would not restore the item as
        // received.
        if (!original_) original_ = std::make_unique<CopiaItemMovimento>(Item());
        // Lets the first field that calculates on entry run the calculation even if the user typed
        // nothing.
        recalcula_ = true;
        // This goes before the tax block because it may fill the CSTs, the CFOP and the rates on
        // the item, which the next call then shows.
        AtualizaTela();
        AtualizaTelaTributacao();
        HabilitaSubstituicao();
        // Manual entry without a product starts at the code box, disabled by its table row until
        // now. In the other cases the product is known and entry starts at the quantity.
        if (bolLancamentoManual && txt_codigoproduto.Text().empty()) {
            txt_codigoproduto.SetEnabled(true);
            txt_codigoproduto.SetFocus();
        } else {
            txt_quantidade.SetFocus();
        }
    });
}

// A lookup or a box over the dialog: coming back from it loads nothing again.
void frm_movimento_dados_produto::Form_Deactivate() { ativado_ = true; }

void frm_movimento_dados_produto::Form_Unload(int&) {
    ProtegeChamada(Origem("Form_Unload"), [&] {
        // Without a snapshot the dialog was never activated, so there is nothing to put back.
        if (!bolConfirmado && original_) {
            auto& item = Item();
            // In manual mode an OK whose validation failed has already filed
            // the item in its movement.
            if (!chaveAdicionada_.empty()) {
                // The key is the code under which AnexaProduto got the item accepted. It is empty
                // unless that happened during this showing.
                auto itens = item.Movimentacao()->ItemMovimentacao();
                const rt::Variant* achado = itens->Find(chaveAdicionada_);
                // The entry is removed only when it is this very item. Another line of the
                // movement filed under the same code has to stay.
                if (achado && achado->AsObject<cDPItemMovimentacao>() == dtoTelaLanc->ItemMovimento)
                    itens->Remove(rt::Variant(chaveAdicionada_));
            }
            // Runs after the removal, which needs the movement the item refers to while it is
            // being edited.
            original_->Devolve(item);
        }
    });
    // The rest is released in either case. Clearing the snapshot lets the next showing take one of
    // its own item, since Form_Activate keeps an existing one.
    original_.reset();
    chaveAdicionada_.clear();
    ctrlTributacao_.reset();
    ctrlProduto_.reset();
    parametros_.reset();
}

void frm_movimento_dados_produto::HabilitaSubstituicao() {
    // Only ever opens the frame. Any other code leaves it as it is, closed by the constructor
    // unless an earlier call opened it.
    if (Item().cDPProduto()->CodTributacao == 2) fra_substituicao.SetEnabled(true);
}

void frm_movimento_dados_produto::AtualizaTela() {
    ProtegeChamada(Origem("AtualizaTela"), [&] {
        auto& item = Item();
        // The tax rule of the supplier's state fills the CSTs, the CFOP and
        // the PIS, COFINS and margin rates of an item that has none yet.
        if (!item.cDPProduto()->Codigo.empty() && rt::Trim(item.CST).empty())
            item.ObtemDadosPropTributacao(item.Movimentacao()->PedidoCompra()->DPFornecedor()->DPPessoa());
        // Loads the product data, quantity, prices and import amounts. The CSTs possibly filled
        // just above belong to the other block and appear only with AtualizaTelaTributacao.
        Carrega(BlocoDadosProduto::Tela);
    });
}

void frm_movimento_dados_produto::AtualizaTelaTributacao() {
    // Called on activation and at the end of Calculos. It replaces the texts of the tax block with
    // the item's values, so typed rates must be stored by PreencheObjeto before it runs.
    ProtegeChamada(Origem("AtualizaTelaTributacao"), [&] { Carrega(BlocoDadosProduto::Tributacao); });
}

bool frm_movimento_dados_produto::PreencheObjeto() {
    return ProtegeChamada(Origem("PreencheObjeto"), false, [&] {
        auto& item = Item();
        // Every field read before any is written: a refused one keeps the
        // dialog open on it and the item as it was.
        std::vector<std::pair<const CampoDadosProduto*, rt::Currency>> lidos;
        // Works in two passes over the table: the first collects the converted amounts beside
        // their rows, the second stores them.
        for (const CampoDadosProduto& campo : kCampos) {
            // Display-only rows have no writer. Gross value and discount are among them, so their
            // texts reach the item through Calculos and not from here.
            if (!campo.grava) continue;
            const auto leitura =
                numero_caixa::Le(ControlByName(campo.controle), TextoDe(campo), CampoNumerico(campo.controle));
            // Stops at the first refused field, so the user deals with one refusal at a time. The
            // list built so far is simply dropped.
            if (!leitura.Aceita()) return false;
            lidos.emplace_back(&campo, leitura.valor->ToCurrency());
        }
        // Stored in table order. Nothing can be refused at this stage, because each amount was
        // already accepted above.
        for (const auto& [campo, valor] : lidos) campo->grava(item, valor);
        return true;
    });
}

void frm_movimento_dados_produto::Calculos() {
    // Focus changes call this constantly. While no relevant key has been typed since the last full
    // run, the figures are current and the call costs nothing.
    if (!recalcula_) return;
    ProtegeChamada(Origem("Calculos"), [&] {
        // The texts are taken once at the start, so every later step works with the same quantity,
        // price and discount.
        const std::string quantidade = txt_quantidade.Text();
        const std::string bruto = txt_valor_bruto.Text();
        const std::string desconto = txt_desconto.Text();
        // A field still holding a refused number calculates nothing: its
        // refusal was shown when it was left.
        if (!NumericoDadosProduto("txt_quantidade", quantidade) || !NumericoDadosProduto("txt_valor_bruto", bruto) ||
            !NumericoDadosProduto("txt_desconto", desconto) || !NumericoDadosProduto("txt_pct_ipi", txt_pct_ipi.Text()))
            return;
        // With a quantity or price of zero there is nothing to calculate. The flag stays on, so
        // the next entry into a calculating field tries again once both are filled.
        if (!(ComoMoeda("txt_valor_bruto", bruto) > rt::Currency() &&
              ComoMoeda("txt_quantidade", quantidade) > rt::Currency()))
            return;

        auto& item = Item();
        // Percentage and gross value go in before the three steps, which run from the discount to
        // the net value to the subtotal; each builds on what the previous one left on the item.
        item.PercDesconto = ComoMoeda("txt_desconto", desconto);
        item.ValorBruto = ComoMoeda("txt_valor_bruto", bruto);
        item.CalculaValorDesconto();
        item.CalculaValorLiquido();
        item.CalculaSubtotal();
        // The unit value is shown with six places here, whereas the loading pass uses the sales
        // pattern from the parameters.
        lbl_valor_unitario.SetCaption(rt::Format(item.ValorLiquido, kSeisCasas));
        lbl_valor_total.SetCaption(rt::Format(item.SubTotal, kDuasCasas));

        // From the subtotal as shown, in cents. The IPI is rounded before the
        // division by 100 (12,34 at 3,33 % is 41,09 / 100, shown 0,41).
        const double subtotal = rt::CDbl(rt::Variant(lbl_valor_total.Caption()));
        txt_valor_ipi.SetText(
            rt::Format(rt::Round(subtotal * ComoMoeda("txt_pct_ipi", txt_pct_ipi.Text()).ToDouble(), 2) / 100,
                       kDuasCasas));
        // PIS and COFINS have no rate box, their boxes show amounts, so the rate comes from the
        // item. It was filled from the tax rule or by the caller.
        const auto taxa = [&](T tipo) { return item.ObtenhaValorTributo(tipo, kTaxa).ToCurrency().ToDouble(); };
        // A subtotal of 200,00 at 1,65 % gives 200 * 1,65 / 100 = 3,30. Unlike the IPI above, the
        // division comes before the rounding.
        txt_pis.SetText(rt::Format(rt::Round(subtotal * taxa(T::PIS) / 100, 2), kDuasCasas));
        txt_cofins.SetText(rt::Format(rt::Round(subtotal * taxa(T::COFINS) / 100, 2), kDuasCasas));
        // Quantity times the product's PesoLiquido: 12 units at 0,5 show 6,00. The result is only
        // shown and is not stored on the item.
        peso_bruto.SetCaption(
            rt::Format(ComoMoeda("txt_quantidade", quantidade).ToDouble() * item.cDPProduto()->PesoLiquido.ToDouble(),
                       kDuasCasas));

        // The refusal of a field belongs to leaving it or to OK, not to a
        // calculation that runs on every entry.
        for (const CampoDadosProduto& campo : kCampos)
            if (campo.grava && !Lido(campo.controle, TextoDe(campo))) return;
        // Stores the boxes, including the IPI, PIS and COFINS just written, so the calculations
        // below start from what the dialog shows and not from older values.
        if (!PreencheObjeto()) return;

        const auto calculo = item.DPItemMovEntrada();
        // The calculation object gets the shared pointer to this same item, so its results land on
        // the caller's object and are picked up by the refresh below.
        calculo->DPItensMovimentacao(dtoTelaLanc->ItemMovimento);
        // The order matters: apportioned amounts first, then the taxes, then the item total, and
        // the costs last, since they depend on the figures before them.
        calculo->CalculaRateio();
        calculo->CalculaTributacao();
        calculo->SomaTotalporItem();
        // PIS and COFINS again, now from the exact subtotal, then the unit cost.
        calculo->CalculaCustos(parametros_->TipoCalculodoCusto);
        // The text explaining the cost is read after CalculaCustos, so it belongs to the cost type
        // used in this run.
        lbl_desccusto.SetCaption(item.DescFormulaCusto);
        AtualizaTelaTributacao();
        // Cleared only after a complete run. Each early return above leaves it on, and the
        // calculation is attempted again at the next trigger.
        recalcula_ = false;
    });
}

// Clears the controls only; the item keeps its figures, and a new loading pass would show them
// again.
void frm_movimento_dados_produto::limpaTela() {
    txt_codigoproduto.SetText("");
    lbl_descricao.SetCaption("");
    lbl_unidade.SetCaption("");
    const std::string zero = rt::Format(0, kDuasCasas);
    for (ui::TextBox* t :
         {&txt_quantidade, &txt_valor_bruto, &txt_desconto, &txt_pct_ipi, &txt_desp_acessorias, &txt_outras_desp,
          &txt_isentas, &txt_frete_nota, &txt_valor_seguro, &txt_frete_conhec, &txt_bonificacao, &txt_pct_iva,
          &txt_base_subst, &txt_aliq_subst, &txt_valor_susbt, &txt_red_icms, &txt_base_icms, &txt_pct_icms,
          &txt_valor_icms, &txt_pis, &txt_cofins})
        t->SetText(zero);
    for (ui::Label* l : {&spn_valor_final, &lbl_valor_unitario, &peso_bruto, &ultimo_custo, &custo_medio})
        l->SetCaption(zero);
    // Stops the zeros just written from setting off a calculation when a field is next entered.
    recalcula_ = false;
}

void frm_movimento_dados_produto::RedimensionaTela(const std::string& estado) {
    ProtegeChamada(Origem("RedimensionaTela"), [&] {
        // The argument is the state being left. "Aberto" shrinks the dialog to a height of 1830
        // and tags the button "Fechado"; the next click passes that tag and expands it to 9450.
        if (estado == "Aberto") {
            Move(Left(), 5800, Width(), 1830);
            cmd_redimensiona.SetTag("Fechado");
        } else {
            Move(Left(), 1200, Width(), 9450);
            cmd_redimensiona.SetTag("Aberto");
        }
    });
}

// --- Field entry ---------------------------------------------------------

void frm_movimento_dados_produto::EntraCampo(const CampoDadosProduto& campo) {
    ProtegeChamada(Origem((std::string(campo.controle) + "_GotFocus").c_str()), [&] {
        // Before the highlight, because a full calculation can rewrite this very box: the IPI rate
        // belongs to the block reloaded at its end.
        if (campo.calculaNaEntrada) Calculos();
        mdl_migrado::RealcarTextBox(static_cast<ui::TextBox&>(ControlByName(campo.controle)));
    });
}

void frm_movimento_dados_produto::MoveFoco(const char* destino) {
    // No target in the table means the key leaves the focus where it is.
    if (!destino) return;
    ui::Control* c = FindControl(destino);
    // A target that is missing or cannot take the focus, such as a field in the closed
    // substitution frame, is passed over quietly and the focus stays.
    if (c && c->CanTakeFocus()) c->SetFocus();
}

void frm_movimento_dados_produto::TeclaCampo(const CampoDadosProduto& campo, int& KeyAscii) {
    ProtegeChamada(Origem((std::string(campo.controle) + "_KeyPress").c_str()), [&] {
        if (KeyAscii == ui::vbKeyReturn) {
            // Zero consumes the key, so the box does not process Enter any further.
            KeyAscii = 0;
            // While collapsed, Enter on the IPI rate goes to cmd_ok, because its usual target
            // txt_red_icms lies in a frame below the visible part. Rows without a collapsed target
            // use the normal one in both sizes.
            MoveFoco(!Expandida() && campo.enterRecolhido ? campo.enterRecolhido : campo.enter);
            return;
        }
        // Placed after the Enter branch, so walking through the fields with Enter asks for no new
        // calculation. Esc does count, since it is tested only below.
        if (campo.marca) recalcula_ = true;
        if (KeyAscii == ui::vbKeyEscape) {
            KeyAscii = 0;
            // In manual mode Esc on the quantity returns to the product code instead of going to
            // cmd_sair. Elsewhere the table gives no manual target and the normal one applies.
            MoveFoco(bolLancamentoManual && campo.escManual ? campo.escManual : campo.esc);
        }
    });
}

bool frm_movimento_dados_produto::Normaliza(ui::TextBox& campo) {
    // Refused: the text stays as typed, with the focus back on it. A blank
    // left is 0.
    const auto leitura = numero_caixa::Le(campo, CampoNumerico(campo.Name()).Opcional());
    if (!leitura.Aceita()) return false;
    // PreencheObjeto later reads this text, so the two places shown are also what gets stored:
    // 7,128 typed becomes 7,13 on the item.
    campo.SetText(rt::Format(leitura.valor ? leitura.valor->ToCurrency() : rt::Currency(), kDuasCasas));
    return true;
}

void frm_movimento_dados_produto::SaiCampo(const CampoDadosProduto& campo) {
    // These two have handlers of their own that also touch the item or run the calculation, so
    // they leave before the common rules.
    if (campo.saida == Saida::Quantidade) return txt_quantidade_LostFocus();
    if (campo.saida == Saida::ValorBruto) return txt_valor_bruto_LostFocus();
    ProtegeChamada(Origem((std::string(campo.controle) + "_LostFocus").c_str()), [&] {
        auto& caixa = static_cast<ui::TextBox&>(ControlByName(campo.controle));
        switch (campo.saida) {
        case Saida::Normaliza:
            // On a refusal the background is left alone, so the box keeps its entry look while the
            // focus returns to it.
            if (!Normaliza(caixa)) break;
            caixa.SetBackColor(ui::vbWindowBackground);
            break;
        case Saida::NormalizaSeNumerico:
            caixa.SetBackColor(ui::vbHighlightText);
            // Blank is not numeric here and stays blank, whereas the Normaliza rule turns it into
            // 0,00.
            if (NumericoDadosProduto(caixa.Name(), caixa.Text())) Normaliza(caixa);
            break;
        case Saida::AliquotaIcms:
            // The rate has to be valid before it is compared with zero below, as ComoMoeda raises
            // an error on a text it cannot read.
            if (!Normaliza(caixa)) break;
            caixa.SetBackColor(ui::vbWindowBackground);
            // No ICMS rate: no base, credit or reduction either.
            if (!(ComoMoeda(caixa.Name(), caixa.Text()) > rt::Currency()))
                for (ui::TextBox* t : {&txt_base_icms, &txt_valor_icms, &txt_red_icms})
                    t->SetText(rt::Format(0, kDuasCasas));
            break;
        case Saida::Codigo000:
            // Pads a numeric code to three digits: "1" becomes "001".
            caixa.SetText(rt::Format(rt::Variant(caixa.Text()), "000"));
            caixa.SetBackColor(ui::vbWindowBackground);
            break;
        case Saida::SoCor: caixa.SetBackColor(ui::vbWindowBackground); break;
        // Nenhuma has nothing to do, and Quantidade and ValorBruto were handled before the switch.
        default: break;
        }
    });
}

void frm_movimento_dados_produto::txt_quantidade_LostFocus() {
    ProtegeChamada(Origem("txt_quantidade_LostFocus"), [&] {
        // "1a0" or "12.5" is no quantity: refused, the item keeps its own.
        const auto leitura = numero_caixa::Le(txt_quantidade, CampoNumerico("txt_quantidade").Opcional());
        if (!leitura.Aceita()) return;
        // The field is read as optional, so a blank is accepted and becomes a quantity of zero.
        const double valor = leitura.valor ? leitura.valor->ToDouble() : 0.0;
        // Written first in the stock pattern; the text is then read back, so whatever that pattern
        // drops is not stored either.
        txt_quantidade.SetText(rt::Format(valor, parametros_->FormatoDecimalEstoque));
        auto& item = Item();
        // A product sold only whole still takes cents of a quantity.
        if (item.cDPProduto()->Fracionado == 0)
            txt_quantidade.SetText(
                rt::Format(rt::Round(ComoMoeda("txt_quantidade", txt_quantidade.Text()).ToDouble(), 2), kDuasCasas));
        // The quantity reaches the item as soon as the box is left, before any OK. Leaving with
        // Sair undoes it through the snapshot.
        item.Quantidade = ComoMoeda("txt_quantidade", txt_quantidade.Text());
        txt_quantidade.SetBackColor(ui::vbWindowBackground);
    });
}

void frm_movimento_dados_produto::txt_valor_bruto_LostFocus() {
    ProtegeChamada(Origem("txt_valor_bruto_LostFocus"), [&] {
        if (NumericoDadosProduto("txt_valor_bruto", txt_valor_bruto.Text())) {
            // Six places shown: the exact typed value, not the four of an amount.
            const auto bruto = numero_digitado::Le(txt_valor_bruto.Text(), CampoNumerico("txt_valor_bruto"));
            // The box keeps 1,234567 in full, while the amount Calculos takes from the same text
            // has four places.
            txt_valor_bruto.SetText(rt::Format(bruto.valor->ToDouble(), kSeisCasas));
            Calculos();
            txt_valor_bruto.SetBackColor(ui::vbWindowBackground);
            return;
        }
        // A blank counts as invalid here too. Zero is a number, so it passes without a message and
        // Calculos simply does nothing with it.
        cErros().Alerta("Valor Bruto Inválido", 0);
        // The field's entry again; the focus itself goes where the user sent it.
        Calculos();
        mdl_migrado::RealcarTextBox(txt_valor_bruto);
    });
}

void frm_movimento_dados_produto::txt_codigoproduto_KeyPress(int& KeyAscii) {
    // Keys other than Enter go on to the box untouched. This handler replaced the generic one, so
    // typing a code does not mark a recalculation and Esc does not move the focus.
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    ProtegeChamada(Origem("txt_codigoproduto_KeyPress"), [&] {
        std::string codigo = txt_codigoproduto.Text();
        // Enter on an empty box opens the product search. The chosen code is only written into the
        // box; another Enter then looks it up.
        if (codigo.empty()) {
            auto escolhido = std::make_shared<cDPProduto>();
            if (auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro())
                display->ConsultaProdutos(false, escolhido, false, "");
            // Covers a search that leaves the pointer empty; the box then stays blank.
            txt_codigoproduto.SetText(escolhido ? escolhido->Codigo : std::string());
            return;
        }
        // The code was already looked up, so Enter moves on without another query.
        if (codigo == ultimoCodigo_) {
            txt_quantidade.SetFocus();
            return;
        }
        std::shared_ptr<cDPProduto> produto;
        if (auto mapa = cCrdCadastros().CrieMapProduto()) produto = mapa->ObterInformacoesProduto(codigo);
        // An unknown code or a missing map gives an empty product, which blanks the description
        // and unit left by the previous code.
        if (!produto) produto = std::make_shared<cDPProduto>();
        lbl_descricao.SetCaption(produto->Descricao);
        lbl_unidade.SetCaption(produto->DPUnidade()->Unidade);
        // A preview only: the captions change but the item does not get this product. AnexaProduto
        // attaches it when OK is pressed.
        custo.SetCaption(rt::CStr(produto->PrecoCusto));
        ultimoCodigo_ = codigo;
        txt_quantidade.SetFocus();
    });
}

// --- OK and Sair ---------------------------------------------------------

bool frm_movimento_dados_produto::AnexaProduto() {
    // Manual mode only: hands the typed code to the controller, which must accept the product for
    // this item. Returns true when the item carries its product and false when OK has to stop.
    auto& item = Item();
    const auto& proprio = dtoTelaLanc->ItemMovimento;
    const std::string codigo = txt_codigoproduto.Text();
    auto itens = item.Movimentacao()->ItemMovimentacao();
    // True only when the entry under the key is this same object. An empty key or a missing
    // collection counts as not found, which also makes the removal below valid without a separate
    // check.
    const auto filado = [&](const std::shared_ptr<rt::Collection>& colecao, const std::string& chave) {
        const rt::Variant* achado = colecao && !chave.empty() ? colecao->Find(chave) : nullptr;
        return achado && achado->AsObject<cDPItemMovimentacao>() == proprio;
    };
    // An OK again after a refused validation: the entry under this code is
    // this very item, not a second one.
    if (filado(dtoTelaLanc->colGeral, codigo) || filado(itens, codigo)) return true;
    // Another code than at that OK: the item leaves its old place first.
    if (filado(itens, chaveAdicionada_)) itens->Remove(rt::Variant(chaveAdicionada_));
    // Forgotten before the new attempt, so a refusal leaves no old key behind for Form_Unload to
    // act on.
    chaveAdicionada_.clear();

    // The code goes to the controller on a product of its own: the one the
    // item came with stays as the caller gave it.
    auto pedido = std::make_shared<cDPProduto>();
    // Only the code is set; the product read back from the item after the call supplies the
    // description, unit and final code.
    pedido->Codigo = codigo;
    item.cDPProduto(pedido);
    if (!ctrlProduto_) ctrlProduto_ = std::make_unique<cCtrlMovimentoDadosProduto>();
    if (!ctrlProduto_->ObtemProduto(dtoTelaLanc)) {
        // A refused code must not stay on the item, so it gets an empty product. The one the
        // caller supplied returns through the snapshot if the dialog is left without confirming.
        item.cDPProduto(std::make_shared<cDPProduto>());
        return false;
    }
    const auto produto = item.cDPProduto();
    // Taken from the product and not from the box, since the code may come back in another form
    // than typed. Both the next OK and Form_Unload search with it.
    chaveAdicionada_ = produto->Codigo;
    txt_codigoproduto.SetText(produto->Codigo);
    lbl_descricao.SetCaption(produto->Descricao);
    lbl_unidade.SetCaption(produto->DPUnidade()->Unidade);
    txt_quantidade.SetFocus();
    // What was calculated so far used the empty product: the weight and the
    // unit cost are calculated again with the real one.
    recalcula_ = true;
    // The item now has its product, and cmd_ok_Click goes on to store the boxes and validate.
    return true;
}

void frm_movimento_dados_produto::cmd_ok_Click() {
    ProtegeChamada(Origem("cmd_ok_Click"), [&] {
        // A refused product keeps the dialog open: a confirmed item always
        // carries its product.
        if (bolLancamentoManual && !AnexaProduto()) return;
        // After the product is attached, because in manual mode its tax code is known only from
        // this point.
        HabilitaSubstituicao();
        // Needed before the validation, which looks at the item and not at the boxes.
        if (!PreencheObjeto()) return;
        if (!ctrlTributacao_) ctrlTributacao_ = std::make_unique<cCtrlLancTributacaoProd>();
        // A failed validation returns with the dialog open and bolConfirmado still false, so
        // leaving afterwards restores the item.
        if (!ctrlTributacao_->ValidaDadosObjeto(dtoTelaLanc)) return;
        // Usually returns at once, since focusing OK already calculated. It does the work when
        // AnexaProduto has just attached a product and set the flag again.
        Calculos();
        // Set before Unload, because Form_Unload reads it to decide whether the snapshot goes
        // back.
        bolConfirmado = true;
        Unload();
    });
}

void frm_movimento_dados_produto::cmd_sair_Click() {
    // Makes Form_Unload restore the item, including the quantity and figures already written while
    // the user moved through the fields.
    bolConfirmado = false;
    Unload();
}
