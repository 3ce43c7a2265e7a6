/*
 * Loads, checks and saves tax properties, and fills the lists their screen offers. A save goes
 * from AtualizaTabela through ValidaCampos, which runs the replication gate, the field table, the
 * duplicate search and the PIS and COFINS rate checks in that order; after that come the question
 * and the mapper. The first refusal ends the chain, so the user sees one message at a time. The
 * searches share BuscaDadosPropTributacao, called by key from Pesquisar and by condition from the
 * duplicate check.
 */
#include <controllers/cadastros/cCtrlPropTributacao.h>

#include <controllers/cadastros/PassosCadastro.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <creators/cCrdCadastros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/faturamento/cDPPropTributacao.h>
#include <domain/interfaces/cIMapAliquotas.h>
#include <domain/interfaces/cIMapCadEmpresas.h>
#include <domain/interfaces/cIMapCadTributacao.h>
#include <domain/interfaces/cIMapFormaFaturamento.h>
#include <domain/interfaces/cIMapPropTributacao.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Strings.h>

#include <functional>
#include <utility>
#include <vector>

COM_REGISTER_CLASS(cCtrlPropTributacao, "Mirtox.cCtrlPropTributacao");

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

// A text of blanks alone counts as empty, so "  " fails a required field just as "" does.
bool Vazio(const std::string& s) { return rt::Trim(s).empty(); }

// Rate codes below this one name rates without a percentage for a base
// reduction to apply to.
constexpr int16_t kPrimeiraAliquotaComPercentual = 4;

// The field checks after the gate, in order; the first that fails is shown
// (information).
const std::vector<std::pair<std::function<bool(const cDPPropTributacao&)>, const char*>>& Checagens() {
    // Each function answers true when its check fails, and its text is what the user then sees.
    // The order of the entries is the order of the messages, so a new check belongs where its
    // message should come. The table is built once, on first use.
    static const std::vector<std::pair<std::function<bool(const cDPPropTributacao&)>, const char*>> checagens = {
        {[](const cDPPropTributacao& p) { return p.CodigoCFOP == 0; }, "Informe o Código da Natureza de Operação"},
        {[](const cDPPropTributacao& p) { return p.CodigoEstado == 0; }, "Informe o Estado"},
        // The blank at the end is the screen's own.
        {[](const cDPPropTributacao& p) { return Vazio(p.OrigemMercadoria); }, "Informe a origem do produto "},
        {[](const cDPPropTributacao& p) { return Vazio(p.CST); }, "Informe o CST do produto"},
        {[](const cDPPropTributacao& p) {
             // A reduction of 10 with rate code 3 is refused, while the same reduction with code 4
             // passes; with a reduction of 0 any code passes.
             return p.CodAliquotaICMS < kPrimeiraAliquotaComPercentual && p.ReducaoBaseicms > rt::Currency();
         },
         "Informe o percentual da aliquota do ICMS para informar a redução do ICMS"},
        {[](const cDPPropTributacao& p) {
             return p.CodAliquotaICMSSubst < kPrimeiraAliquotaComPercentual && p.ReducaoBaseIcmsSubst > rt::Currency();
         },
         "Informe o percentual da aliquota do ICMS sustituição para informar a redução do ICMS substituição"},
        {[](const cDPPropTributacao& p) { return p.CalculaIpi == 1 && Vazio(p.CSTIPI); }, "Informe o CST do IPI"},
        {[](const cDPPropTributacao& p) { return Vazio(p.CstCofins); }, "Informe o CST do COFINS"},
        {[](const cDPPropTributacao& p) { return Vazio(p.CSTPIS); }, "Informe o CST do PIS"},
    };
    return checagens;
}

std::shared_ptr<cCondicao> Numero(const char* coluna, int64_t valor) {
    return cColecaoMetaDados::CondicaoFixa(coluna, Op::Igual, Como::Numero, std::to_string(valor));
}

} // namespace

cCtrlPropTributacao::~cCtrlPropTributacao() = default;

// Reached for changes as well as inclusions, since ValidaCampos calls it whatever bolAlterar says.
// True means stop, the reverse of the other checks that answer bool.
bool cCtrlPropTributacao::VerificaDuplicidadeNaInclusao(const cDPPropTributacao& p) {
    // A check that could not be made stops the save too: going on would
    // save a duplicate nobody looked for. Its failure has been reported
    // once, by the mapper or here.
    return ProtegeChamada(Origem("VerificaDuplicidadeNaInclusao"), true, [&] {
        auto mapa = cCrdCadastros().CrieMapCadPropTributacao();
        if (!mapa) return true;  // the creator has reported it
        // The parts are joined with AND, so a row is a duplicate only when company, billing form,
        // tax group and state all match; a property that differs in the state alone is accepted.
        std::shared_ptr<cCondicao> condicao = Numero("pk_empresa", p.Empresa);
        condicao = cCondicao::E(condicao, Numero("fk_formafaturamento", p.FormaFaturamento));
        condicao = cCondicao::E(condicao, Numero("fk_cadastrotributacao", p.Cadastrotributacao));
        condicao = cCondicao::E(condicao, cColecaoMetaDados::CondicaoFixa("estado", Op::Igual, Como::Texto, p.Estado));
        // The property's own row never counts as its duplicate.
        condicao = cCondicao::E(condicao, cColecaoMetaDados::CondicaoFixa("TPT.pk_codigo", Op::Diferente, Como::Numero,
                                                                          std::to_string(p.Codigo)));
        // The search rests on condicao here; the key arguments are passed as 0, where Pesquisar
        // does the opposite and passes keys without a condition.
        int32_t codigo = 0, empresa = 0;
        bool preenche = true, concatena = false;
        auto colecao = std::make_shared<rt::Collection>();
        // Must exist before the query so that a failure during it is noticed.
        const passos_cadastro::VigiaFalha vigia;
        const bool achou = mapa->BuscaDadosPropTributacao(codigo, empresa, preenche, colecao, condicao, &concatena);
        // Tested before achou, because a failed query can also answer false and would otherwise be
        // taken for "no duplicate".
        if (vigia.Falhou()) return true;
        if (!achou) return false;
        passos_cadastro::Recusa("Registro já inseridos com estes dados altere Estado ou Tributação dos Produtos");
        return true;
    });
}

bool cCtrlPropTributacao::ValidaCampos(const std::shared_ptr<cDPPropTributacao>& DPPropTrib, bool bolAlterar) {
    return ProtegeChamada(Origem("ValidaCampos"), false, [&] {
        if (!DPPropTrib) rt::Raise(rt::errnum::ObjectNotSet);
        const auto& p = *DPPropTrib;
        // Only inclusions pass through the replication gate; a change to an existing property goes
        // straight to the field checks.
        if (!bolAlterar && !passos_cadastro::InclusaoLiberadaNaReplicacao("Formas de Faturamento"))
            return passos_cadastro::Recusa("Cadastro não liberado para inclusão por motivo de replicação",
                                           dlg::vbExclamation);
        // These need only the object itself, so they come before the duplicate search and the
        // company lookups, which go through mappers.
        for (const auto& [falha, texto] : Checagens())
            if (falha(p)) return passos_cadastro::Recusa(texto);
        // No message is added here: the duplicate, or the failure of the search, has already been
        // shown.
        if (VerificaDuplicidadeNaInclusao(p)) return false;
        // PIS is checked before COFINS, and the COFINS code is not looked at when PIS fails. The
        // results are Variants, hence CBool.
        if (!rt::CBool(ValidaCSTPISCOFINS(p.CSTPIS, true, DPPropTrib))) return false;
        return rt::CBool(ValidaCSTPISCOFINS(p.CstCofins, false, DPPropTrib));
    });
}

bool cCtrlPropTributacao::AtualizaTabela(bool bolAlterar, std::shared_ptr<cDPPropTributacao>& DPPropTrib,
                                         bool bolLancaTodos) {
    return ProtegeChamada(Origem("AtualizaTabela"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapCadPropTributacao();
        // Also guards the lines below: a null DPPropTrib never gets past ValidaCampos, so its
        // Codigo can be read afterwards.
        if (!ValidaCampos(DPPropTrib, bolAlterar)) return false;
        // With bolLancaTodos the question is skipped but the checks above are not, so in a run
        // over all states each property is still validated.
        if (!bolLancaTodos && !passos_cadastro::ConfirmaGravacao(bolAlterar)) return false;
        auto colecao = std::make_shared<rt::Collection>();
        // The mapper takes a collection, so the one property is wrapped as a single entry under
        // the key "1".
        colecao->Add(rt::Variant(rt::ObjectPtr(DPPropTrib)), rt::Variant("1"));
        bool alterar = bolAlterar, lancaTodos = bolLancaTodos;
        // A copy: if the mapper alters it, the new value is not written back to DPPropTrib->Codigo
        // from here.
        int32_t codigo = DPPropTrib->Codigo;
        return mapa && mapa->Salvar(colecao, alterar, codigo, lancaTodos);
    });
}

bool cCtrlPropTributacao::Pesquisar(int32_t lngCodigo, int32_t lngEmpresa, std::shared_ptr<rt::Collection>& colColecao) {
    return ProtegeChamada(Origem("Pesquisar"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapCadPropTributacao();
        bool preenche = true, concatena = false;
        // Left null on purpose of the call: the property is chosen by lngCodigo and lngEmpresa
        // alone.
        std::shared_ptr<cCondicao> semCondicao;
        return mapa && mapa->BuscaDadosPropTributacao(lngCodigo, lngEmpresa, preenche, colColecao, semCondicao,
                                                      &concatena);
    });
}

bool cCtrlPropTributacao::PreencheComboFaturamento(std::shared_ptr<rt::Collection>& colColecao) {
    return ProtegeChamada(Origem("PreencheComboFaturamento"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapFormaFaturamento();
        int32_t codigo = 0;
        bool preenche = true, inativos = false;
        // Keeps the form with code 0, and any negative code, out of the list.
        std::shared_ptr<cCondicao> condicao = cColecaoMetaDados::CondicaoFixa("FF.codigo", Op::Maior, Como::Numero, "0");
        return mapa && mapa->BuscaDadosFormaFaturamento(codigo, preenche, colColecao, condicao, "", inativos);
    });
}

bool cCtrlPropTributacao::PreencheComboTributacao(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons, bool bolOrdemAlf) {
    return ProtegeChamada(Origem("PreencheComboTributacao"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapCadTributacao();
        return mapa && mapa->ObtemDadosCadTributacao(dtoTelaCons, bolOrdemAlf, true);
    });
}

int32_t cCtrlPropTributacao::RecarregaTabelaNaturezaReceita(const std::string& strCst) {
    return ProtegeChamada(Origem("RecarregaTabelaNaturezaReceita"), int32_t{0}, [&]() -> int32_t {
        // The code picker's revenue-nature tables, by situation code.
        static const std::pair<const char*, int32_t> tabelas[] = {
            {"02", 23}, {"03", 23}, {"04", 23}, {"05", 24}, {"06", 25}, {"07", 26}, {"08", 27}, {"09", 28},
        };
        // The comparison is exact: "06" gives 25, but "6" matches nothing and falls to the 23
        // below, as "01" does.
        for (const auto& [cst, tabela] : tabelas)
            if (strCst == cst) return tabela;
        // An unlisted code is not an error; the 0 passed to ProtegeChamada is kept for a failed
        // call, so callers can tell the two apart.
        return 23;
    });
}

rt::Variant cCtrlPropTributacao::ValidaCSTPISCOFINS(const std::string& strCodigo, bool bolPis,
                                                    const std::shared_ptr<cDPPropTributacao>& DPPropTrib) {
    return ProtegeChamada(Origem("ValidaCSTPISCOFINS"), rt::Variant(false), [&] {
        if (!DPPropTrib) rt::Raise(rt::errnum::ObjectNotSet);
        auto mapa = cCrdCadastros().CrieMapCadEmpresa();
        auto empresa = std::make_shared<cDPEmpresas>();
        // Only the key is set; PreencheDPEmpresa fills in the rest, including the
        // NotaFiscalEletronica read below.
        empresa->Codigo = DPPropTrib->Empresa;
        if (!mapa || !mapa->PreencheDPEmpresa(empresa)) return rt::Variant(false);
        // Companies with another setting, and codes other than these two, pass with any rate: code
        // "06" is accepted with a rate of 0.
        if (rt::Trim(empresa->NotaFiscalEletronica) == "1" && (strCodigo == "01" || strCodigo == "02")) {
            // bolPis picks both the rate tested and the name in the message. With code "01" and a
            // PIS rate of 0 the text is "Valor do PIS Não Pode ser Zero para CST 01!"; a rate of
            // 1.65 passes.
            const rt::Currency aliquota = bolPis ? DPPropTrib->AliquotaPIS : DPPropTrib->AliquotaCOFINS;
            if (aliquota <= rt::Currency()) {
                passos_cadastro::Recusa(std::string(bolPis ? "Valor do PIS" : "Valor do COFINS") +
                                        " Não Pode ser Zero para CST " + strCodigo + "!");
                return rt::Variant(false);
            }
        }
        return rt::Variant(true);
    });
}

bool cCtrlPropTributacao::BuscaAliquotas(std::shared_ptr<rt::Collection>& colColecao) {
    return ProtegeChamada(Origem("BuscaAliquotas"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapCadAliquota();
        int32_t codigo = 0;
        bool preenche = true;
        // Same approach as the billing forms: the list is every rate whose code is above 0, asked
        // by condition with a key of 0.
        std::shared_ptr<cCondicao> condicao = cColecaoMetaDados::CondicaoFixa("AL.codigo", Op::Maior, Como::Numero, "0");
        return mapa && mapa->BuscaDadosAliquota(codigo, preenche, colColecao, condicao);
    });
}
