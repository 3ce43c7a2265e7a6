/*
 * Loads, saves and deletes tax rules, each tied to a company, a billing form, a tax group and a
 * state, together with the optional message kept in a second table. Reads check the caller's
 * condition against a list of columns, run one joined query and pass each row to PreencheObjeto,
 * which also fetches the message. Salvar and Excluir own the transaction; the methods they call do
 * the statements and report failure with False, which leads to the rollback. New codes are taken
 * under a database lock, so they must be asked for inside that transaction.
 */
#include <mappers/tributacao/cMapPropTributacao.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/faturamento/cDPMensagemTributacao.h>
#include <domain/faturamento/cDPPropTributacao.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

COM_REGISTER_CLASS(cMapPropTributacao, "Jarnel.cMapPropTributacao");

namespace {

constexpr const char* kTabelaPropTributacao = "tb_propriedades_tributacao";
constexpr const char* kMensagens = "tb_mensagem_tributacao";
constexpr const char* kTela = "Cadastro Propriedades Tributacao";

// The rule's two inner joins, shared by the read of the rules and the
// CFOP grouping.
constexpr const char* kRegras =
    "FROM tb_propriedades_tributacao TPT "
    "INNER JOIN forma_faturamento FF ON FF.codigo = TPT.fk_formafaturamento "
    "INNER JOIN tb_cadastro_tributacao TCT ON TCT.pk_codigo = TPT.fk_cadastrotributacao";

// The columns a caller's condition may name; the four rule columns also
// arrive unqualified and are read as TPT's.
const std::vector<std::string>& ColunasDaCondicao() {
    // Names must match in qualified form, which is why ComAlias runs before the check. A column
    // added to a caller's condition has to be listed here as well.
    static const std::vector<std::string> colunas = {
        "TPT.pk_codigo", "TPT.pk_empresa", "TPT.fk_formafaturamento", "TPT.fk_cadastrotributacao", "TPT.estado",
        "FF.codigo",     "FF.descricao",   "TCT.pk_codigo",           "TCT.descricao"};
    return colunas;
}
constexpr const char* kSemAlias[] = {"pk_empresa", "fk_formafaturamento", "fk_cadastrotributacao", "estado"};

std::shared_ptr<cCondicao> ComAlias(const std::shared_ptr<cCondicao>& condicao) {
    // Each pass works on the result of the one before, so a condition naming several bare columns
    // gets them all renamed: "estado" becomes "TPT.estado". The prefix also avoids an ambiguous
    // name among the joined tables.
    auto c = condicao;
    for (const char* coluna : kSemAlias) c = c->ComColuna(coluna, std::string("TPT.") + coluna);
    return c;
}

// The orderings the rule grid offers: by tax group name, or by code.
bool OrdemPermitida(const cCondicao& condicao) {
    // An empty ordering passes, since all_of is true for an empty range; the rows then come in
    // whatever order the database gives.
    return std::all_of(condicao.Ordenacao().begin(), condicao.Ordenacao().end(), [](const cCondicao::Ordem& o) {
        return o.coluna == "TCT.descricao" || o.coluna == "TPT.pk_codigo";
    });
}

// Halves move away from zero: 17.125 becomes 17.13 and -17.125 becomes -17.13.
rt::Currency Duas(const rt::Currency& v) { return rt::RoundHalfAway(v, 2); }
rt::Currency Quatro(const rt::Currency& v) { return rt::RoundHalfAway(v, 4); }

// The revenue-nature code as the screen hands it: a code, or the word
// "Null" (also an empty text) for none.
void NaturezaReceita(ColunasSql& c, const std::string& natureza) {
    // Trimming comes first so that blanks alone count as no code, and the word is compared in
    // capitals so "null" is taken too.
    const std::string v = rt::Trim(natureza);
    if (v.empty() || rt::UCase(v) == "NULL") {
        c.CodigoOuNulo("codigo_natureza_receita", 0);
        return;
    }
    // Signs, points and inner blanks are refused, as is anything above nine digits, so stoll
    // cannot overflow: the largest value is 999999999. Leading zeros are lost, "0123" being stored
    // as 123. The cast to unsigned char is needed because isdigit is undefined for negative
    // values.
    if (!std::all_of(v.begin(), v.end(), [](unsigned char ch) { return std::isdigit(ch) != 0; }) || v.size() > 9)
        rt::Raise(rt::errnum::TypeMismatch, "Código de natureza da receita inválido: " + v);
    c.Numero("codigo_natureza_receita", std::stoll(v));
}

// The 27 columns of a rule other than its key, in the order of the insert.
void ColunasDaRegra(ColunasSql& c, const cDPPropTributacao& r) {
    // Shared by insert and update so that both write the same columns. The key is missing here
    // because the insert puts it in front and the update needs it in the WHERE.
    c.Numero("fk_formafaturamento", r.FormaFaturamento).Numero("fk_cadastrotributacao", r.Cadastrotributacao);
    c.Texto("origem_mercadoria", r.OrigemMercadoria).Texto("cst", r.CST);
    // A rate code of 0 means none and goes as Null, as do the other two rate codes below. The
    // rules query therefore reaches the rate table with LEFT JOINs, or such rules would vanish
    // from the result.
    c.CodigoOuNulo("fk_aliquotaicms", r.CodAliquotaICMS);
    c.Valor("reducao_baseicms", r.ReducaoBaseicms).Valor("iva", r.Iva);
    c.CodigoOuNulo("fk_aliquotaicmssubst", r.CodAliquotaICMSSubst);
    c.Valor("reducao_base_icms_subst", r.ReducaoBaseIcmsSubst);
    c.Numero("calcula_ipi", r.CalculaIpi).Numero("inclui_ipi_base_icms", r.IncluiIpiBaseIcms);
    c.Texto("cst_ipi", r.CSTIPI).Texto("cst_pis", r.CSTPIS).Valor("aliquota_pis", r.AliquotaPIS);
    c.Texto("cst_cofins", r.CstCofins).Valor("aliquota_cofins", r.AliquotaCOFINS);
    c.Numero("codigo_cfop", r.CodigoCFOP).Texto("estado", r.Estado);
    NaturezaReceita(c, r.CodigoNaturezaReceita);
    c.Numero("codigo_estado", r.CodigoEstado).Numero("calcula_dif_aliq_subst", r.CalculaDifAlqSubst);
    c.CodigoOuNulo("fk_aliquotaredcf", r.CodAliquotaRedCF);
    // Column and field have different names here: percentual_diferencial_aliquota holds
    // AliquotaICMSInterno. The read puts the column back in the same field, so the pair must
    // change together.
    c.Valor("percentual_diferencial_aliquota", r.AliquotaICMSInterno);
    c.Decimal("aliquota_icms_destino", r.AliquotaICMSDestino).Decimal("aliquota_fcp", r.AliquotaFCP);
    // True is stored as -1. The read accepts any non-zero value as true, so a 1 in the column
    // works as well.
    c.Numero("calcular_icms_compartilhado", r.CalcularICMSCompartilhado ? -1 : 0);
    c.Numero("icms_desonerado_desconto", r.DescontoICMSDesonerado);
}

int16_t Curto(ado::Recordset& rs, std::string_view coluna) { return static_cast<int16_t>(campo::Longo(rs, coluna)); }
// Both helpers narrow without a range check. A column value of -1 read through Byte becomes 255,
// so flags read this way should be tested against 0 and not against 1.
uint8_t Byte(ado::Recordset& rs, std::string_view coluna) { return static_cast<uint8_t>(campo::Longo(rs, coluna)); }

}  // namespace

cMapPropTributacao::cMapPropTributacao() : cMapeador("cMapPropTributacao", Nivel::Proprio) {}

void cMapPropTributacao::ExigeCondicaoDasRegras(const cCondicao& condicao, bool aceitaOrdem) {
    // The columns are checked first, then the ordering: with aceitaOrdem it must be one the grid
    // offers, without it there must be none at all. A refused ordering raises, which the calling
    // read turns into its failure answer.
    ExigeColunasProprias(condicao, {}, ColunasDaCondicao());
    if (!aceitaOrdem ? !condicao.Ordenacao().empty() : !OrdemPermitida(condicao))
        rt::Raise(rt::errnum::InvalidProcedureCall, "A ordem pedida não é oferecida por esta consulta.");
}

bool cMapPropTributacao::BuscaDadosPropTributacao(int32_t& lngPKCodigo, int32_t& lngEmpresa, bool& bolPreencheVetor,
                                                  std::shared_ptr<rt::Collection>& colColecao,
                                                  RefOpcional<std::shared_ptr<cCondicao>> strCondicao,
                                                  bool* bolConcatenaChave) {
    return Protege("cIMapPropTributacao_BuscaDadosPropTributacao", false, [&] {
        // dada refers to the caller's own condition, so assigning to it further down hands the
        // default condition back to the caller.
        auto& dada = strCondicao();
        std::shared_ptr<cCondicao> condicao;
        if (dada && !dada->Vazia()) {
            // The renamed condition is a separate pointer: the query uses it, while the caller
            // keeps the condition it passed. The code and company parameters play no part on this
            // path, so a caller that wants a single company must say so in the condition.
            condicao = ComAlias(dada);
            ExigeCondicaoDasRegras(*condicao, true);
        } else {
            // Without a usable condition the read falls back on the full key of one rule. Both
            // parts are needed because two companies can each have a rule with the same code.
            condicao = cCondicao::E(Igual("TPT.pk_codigo", lngPKCodigo), Igual("TPT.pk_empresa", lngEmpresa));
            dada = condicao;
        }
        // With bolPreencheVetor off no query runs and the answer is False, yet the condition has
        // by then been checked or filled in for the caller.
        if (!bolPreencheVetor) return false;
        const bool concatena = bolConcatenaChave && *bolConcatenaChave;
        // The rate table is joined three times, for the normal, the substitution and the reduced
        // rate, hence the distinct aliases. TPT.iva is read a second time as pmva, to feed the
        // unrounded margin.
        auto rs = Consulta(std::string("SELECT TPT.*, FF.descricao AS nomefaturamento, TCT.descricao AS nometributacao, "
                                       "AL.aliquota_do_imposto AS aliquotaicms, TPT.iva AS pmva, "
                                       "AL2.aliquota_do_imposto AS aliquotaicmssubst, AL.nome AS nomealiquotaicms, "
                                       "AL2.nome AS nomealiquotaicmssubst, AL3.nome AS nomealiquotaredcf, "
                                       "AL3.aliquota_do_imposto AS aliquotaredcf ") +
                           kRegras +
                           " LEFT JOIN aliquota AL ON AL.codigo = TPT.fk_aliquotaicms"
                           " LEFT JOIN aliquota AL2 ON AL2.codigo = TPT.fk_aliquotaicmssubst"
                           " LEFT JOIN aliquota AL3 ON AL3.codigo = TPT.fk_aliquotaredcf WHERE " +
                           condicao->Sql() + condicao->OrderBy());
        if (!rs) return false;
        // The message of each rule is read on the same manager while the
        // rows are walked: the walk goes over a copy.
        auto linhas = rs->Clone();
        rs->Close();
        // No rows answers False and leaves colColecao as it was, without creating it.
        if (linhas->Eof()) {
            linhas->Close();
            return false;
        }
        if (!colColecao) colColecao = std::make_shared<rt::Collection>();
        // Raised before its first use, so the plain keys run "1", "2", "3".
        int32_t chave = 0;
        for (; !linhas->Eof(); linhas->MoveNext()) {
            auto& l = *linhas;
            // The values go into named locals because PreencheObjeto takes most of them by
            // non-const reference, which a temporary cannot bind to.
            int32_t codigo = campo::Longo(l, "pk_codigo");
            int16_t empresa = Curto(l, "pk_empresa"), forma = Curto(l, "fk_formafaturamento");
            int16_t grupo = Curto(l, "fk_cadastrotributacao"), cfop = Curto(l, "codigo_cfop");
            int16_t codigoEstado = Curto(l, "codigo_estado"), desonerado = Curto(l, "icms_desonerado_desconto");
            std::string estado = campo::Texto(l, "estado"), origem = campo::Texto(l, "origem_mercadoria");
            std::string cst = campo::Texto(l, "cst"), cstIpi = campo::Texto(l, "cst_ipi");
            std::string cstPis = campo::Texto(l, "cst_pis"), cstCofins = campo::Texto(l, "cst_cofins");
            std::string nomeTributacao = campo::Texto(l, "nometributacao");
            std::string nomeFaturamento = campo::Texto(l, "nomefaturamento");
            std::string natureza = campo::Texto(l, "codigo_natureza_receita");
            std::string nomeIcms = campo::Texto(l, "nomealiquotaicms");
            std::string nomeRed = campo::Texto(l, "nomealiquotaredcf");
            std::string nomeSubst = campo::Texto(l, "nomealiquotaicmssubst");
            rt::Currency icms = campo::Moeda(l, "aliquotaicms"), reducao = campo::Moeda(l, "reducao_baseicms");
            rt::Currency iva = campo::Moeda(l, "iva"), subst = campo::Moeda(l, "aliquotaicmssubst");
            rt::Currency reducaoSubst = campo::Moeda(l, "reducao_base_icms_subst");
            rt::Currency pis = campo::Moeda(l, "aliquota_pis"), cofins = campo::Moeda(l, "aliquota_cofins");
            uint8_t ipi = Byte(l, "calcula_ipi"), ipiNaBase = Byte(l, "inclui_ipi_base_icms");
            double fcp = campo::Duplo(l, "aliquota_fcp"), destino = campo::Duplo(l, "aliquota_icms_destino");
            bool compartilhado = campo::Duplo(l, "calcular_icms_compartilhado") != 0;
            rt::Currency pmva = campo::Moeda(l, "pmva");
            ++chave;
            if (!PreencheObjeto(colColecao, chave, codigo, empresa, forma, estado, grupo, origem, cst, icms, reducao,
                                iva, subst, reducaoSubst, ipi, ipiNaBase, cstIpi, cstPis, pis, cstCofins, cofins,
                                cfop, nomeTributacao, nomeFaturamento, natureza, codigoEstado,
                                Curto(l, "fk_aliquotaicms"), Curto(l, "fk_aliquotaicmssubst"),
                                Byte(l, "calcula_dif_aliq_subst"), Curto(l, "fk_aliquotaredcf"),
                                campo::Moeda(l, "aliquotaredcf"), campo::Moeda(l, "percentual_diferencial_aliquota"),
                                nomeIcms, nomeRed, nomeSubst, concatena, &fcp, &destino, &compartilhado, &pmva,
                                &desonerado)) {
                // A row that cannot be built stops the walk. Rules added before it remain in the
                // collection, so its contents should be used just when the answer is True.
                linhas->Close();
                return false;
            }
        }
        linhas->Close();
        return true;
    });
}

bool cMapPropTributacao::PreencheObjeto(
    std::shared_ptr<rt::Collection>& colColecao, int32_t lngKey, int32_t& lngCodigo, int16_t& intEmpresa,
    int16_t& intFormafaturamento, std::string& strEstado, int16_t& intCadastrotributacao,
    std::string& strOrigemMercadoria, std::string& strCST, rt::Currency& curAliquotaIcms,
    rt::Currency& curReducaoBaseicms, rt::Currency& curIva, rt::Currency& curAliquotaIcmsSubst,
    rt::Currency& curReducaoBaseIcmsSubst, uint8_t& bytCalculaIpi, uint8_t& bytIncluiIpiBaseIcms,
    std::string& strCSTIPI, std::string& strCSTPIS, rt::Currency& curAliquotaPis, std::string& strCstCofins,
    rt::Currency& curAliquotaCofins, int16_t& intCFOP, std::string& strNomeTributacao,
    std::string& strNomeFaturamento, std::string& strCodigoNaturezaReceita, int16_t& intCodigoEstado,
    int16_t intCodAliqICMS, int16_t intCodAliqICMSSubst, uint8_t bytCalculaDifAliqSubst, int16_t intCodAliquotaRedCF,
    rt::Currency curAliquotaRedCF, rt::Currency curAliquotaICMSIterno, std::string& strNomeAliquotaICMS,
    std::string& strNomeAliquotaRedICMS, std::string& strNomeAliquotaSubstituicao, bool bolConcatenaChave,
    double* dblAliquotaFCP, double* dblAliquotaICMSDestino, bool* bolCalcularICMSCompartilhado, rt::Currency* curPmva,
    int16_t* DescontoICMSDesonerado) {
    // Builds one rule from loose values, reads its message and adds it to the collection. Many
    // neighbouring parameters share a type, so arguments given in the wrong order would compile;
    // check both callers when the list changes.
    return Protege("cIMapPropTributacao_PreencheObjeto", false, [&] {
        auto r = std::make_shared<cDPPropTributacao>();
        r->Codigo = lngCodigo;
        r->Empresa = intEmpresa;
        r->FormaFaturamento = intFormafaturamento;
        r->NomeFaturamento = strNomeFaturamento;
        r->Estado = strEstado;
        r->Cadastrotributacao = intCadastrotributacao;
        r->NomeTributacao = strNomeTributacao;
        r->CodigoCFOP = intCFOP;
        r->OrigemMercadoria = strOrigemMercadoria;
        r->CST = strCST;
        // Rates to two decimals and base reductions to four, halves away
        // from zero; the margin also as read (Pmva).
        r->AliquotaIcms = Duas(curAliquotaIcms);
        r->ReducaoBaseicms = Quatro(curReducaoBaseicms);
        r->Iva = Duas(curIva);
        // For a stored margin of 35.555, Iva becomes 35.56 and Pmva stays 35.555. A caller that
        // passes no pointer gets the unrounded curIva here.
        r->Pmva = curPmva ? *curPmva : curIva;
        r->AliquotaIcmsSubst = Duas(curAliquotaIcmsSubst);
        r->ReducaoBaseIcmsSubst = Quatro(curReducaoBaseIcmsSubst);
        r->CalculaIpi = bytCalculaIpi;
        r->IncluiIpiBaseIcms = bytIncluiIpiBaseIcms;
        r->CSTIPI = strCSTIPI;
        r->CSTPIS = strCSTPIS;
        r->CstCofins = strCstCofins;
        r->AliquotaPIS = Duas(curAliquotaPis);
        r->AliquotaCOFINS = Duas(curAliquotaCofins);
        r->CodigoNaturezaReceita = strCodigoNaturezaReceita;
        r->CodigoEstado = intCodigoEstado;
        r->CodAliquotaICMS = intCodAliqICMS;
        r->CodAliquotaICMSSubst = intCodAliqICMSSubst;
        r->CodAliquotaRedCF = intCodAliquotaRedCF;
        r->NomeAliquotaICMS = strNomeAliquotaICMS;
        r->NomeAliquotaSubstituicao = strNomeAliquotaSubstituicao;
        r->NomeAliquotaRedICMS = strNomeAliquotaRedICMS;
        // This rate and AliquotaICMSInterno are taken over as read, without the rounding applied
        // to the rates above.
        r->AliquotaRedCF = curAliquotaRedCF;
        r->CalculaDifAlqSubst = bytCalculaDifAliqSubst;
        r->AliquotaICMSInterno = curAliquotaICMSIterno;
        // The trailing pointers are optional: a null one leaves 0, or False for the shared ICMS
        // flag, as happens in the CFOP grouping.
        r->AliquotaICMSDestino = dblAliquotaICMSDestino ? *dblAliquotaICMSDestino : 0.0;
        r->AliquotaFCP = dblAliquotaFCP ? *dblAliquotaFCP : 0.0;
        r->CalcularICMSCompartilhado = bolCalcularICMSCompartilhado && *bolCalcularICMSCompartilhado;
        r->DescontoICMSDesonerado = DescontoICMSDesonerado ? *DescontoICMSDesonerado : int16_t{0};
        // This runs one more query for each rule. A null pointer means the message could not be
        // read and fails the rule; a rule without a message gets an object all the same.
        auto mensagem = ObterMensagemTributacao(r->Codigo, r->Empresa);
        if (!mensagem) return false;
        r->MensagemTributacao(mensagem);
        // State SP, group 3 and form 1 give the key "SP.3.1", which lets a caller look a rule up
        // directly. Otherwise the key is the running number in lngKey.
        r->ChaveColecao = bolConcatenaChave ? r->Estado + "." + std::to_string(r->Cadastrotributacao) + "." +
                                                  std::to_string(r->FormaFaturamento)
                                            : std::to_string(lngKey);
        if (!colColecao) colColecao = std::make_shared<rt::Collection>();
        // A key already in the collection (two rules of one state, group
        // and form) raises here and fails the read.
        colColecao->Add(rt::Variant(rt::ObjectPtr(r)), rt::Variant(r->ChaveColecao));
        return true;
    });
}

std::shared_ptr<cDPMensagemTributacao> cMapPropTributacao::ObterMensagemTributacao(int32_t codigo, int32_t empresa) {
    return Protege("ObterMensagemTributacao", std::shared_ptr<cDPMensagemTributacao>(), [&] {
        auto& u = Utl();
        // Rule codes run per company: the message is the rule's of its own
        // company.
        std::string sql = u.sqlNumero("SELECT pk_mensagem_tributacao, mensagem FROM tb_mensagem_tributacao WHERE ", 2,
                                      "fk_propriedade_tributacao = ", codigo);
        u.sqlNumero1(sql, 2, " AND fk_empresa = ", empresa);
        auto rs = Consulta(sql, 1);
        // Raising here keeps a failed read apart from a rule that has no message. Callers see null
        // for the first and an object with Identificador 0 for the second, and a save or delete
        // relies on that difference.
        if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler a mensagem da tributação.");
        auto m = std::make_shared<cDPMensagemTributacao>();
        if (!rs->Eof()) {
            m->Identificador = campo::Longo(*rs, "pk_mensagem_tributacao");
            m->Mensagem = campo::Texto(*rs, "mensagem");
        }
        rs->Close();
        return m;
    });
}

bool cMapPropTributacao::Salvar(std::shared_ptr<rt::Collection>& colColecao, bool& bolAlterar, int32_t& lngCodigo,
                                bool& bolLancaTodos) {
    return Protege("cIMapPropTributacao_Salvar", false, [&] {
        bool ok = false;
        {
            // The inner block ends the transaction before any alert is shown, so no lock is held
            // while a message waits for the user.
            TransacaoPersistencia transacao(Gerente());
            // A null collection counts as success with nothing to save. One failing rule undoes
            // the whole collection, including rules already written in this call.
            ok = !colColecao || PersisteDadosnaTabela(*colColecao, bolAlterar, lngCodigo);
            if (ok) transacao.Confirma();
            else transacao.Desfaz();
        }
        if (!ok) {
            // The codes given to new rules went with the rollback.
            if (!bolAlterar && colColecao) {
                // Rules that keep a code would look saved to the caller although the rows are
                // gone. After a failed update the codes stay, since they name existing rows.
                for (const auto& elemento : *colColecao)
                    if (auto r = elemento.AsObject<cDPPropTributacao>()) r->Codigo = 0;
                lngCodigo = 0;
            }
            Erros().Alerta("Inconsistência na atualização dos dados", 48);
            return false;
        }
        // bolLancaTodos silences the success message alone; the failure alert above is shown in
        // either case.
        if (!bolLancaTodos) Erros().Alerta("Dados Atualizados com sucesso!", 64);
        return true;
    });
}

// Writes each rule in three steps: its row, its message, its audit entry. It opens no transaction,
// so it depends on Salvar to undo the earlier steps when a later one answers False.
bool cMapPropTributacao::PersisteDadosnaTabela(rt::Collection& colColecao, bool bolAlterar, int32_t& lngCodigo) {
    return Protege("PersisteDadosnaTabela", false, [&] {
        auto& u = Utl();
        for (const auto& elemento : colColecao) {
            auto r = elemento.AsObject<cDPPropTributacao>();
            // An element that is not a rule, or is empty, fails the save instead of being skipped.
            if (!r) return false;
            if (bolAlterar) {
                ColunasSql c;
                ColunasDaRegra(c, *r);
                // The company belongs in the condition because codes repeat between companies; the
                // code alone could change another company's rule.
                std::string onde = u.sqlNumero("", 2, "pk_codigo = ", r->Codigo);
                u.sqlNumero1(onde, 2, " AND pk_empresa = ", r->Empresa);
                // AlterarRecordset answers False when no row changed (the
                // rule was deleted meanwhile).
                if (!Gerente().AlterarRecordset(kTabelaPropTributacao, c.Atribuicoes(), onde, r->Empresa,
                                                ReplicaCadastro()))
                    return false;
            } else {
                // The code is set on the object before the insert, as the message and the audit
                // text below read it from there. With several new rules of one company, each sees
                // the row inserted just before: after 41 come 42 and 43.
                r->Codigo = BuscaProximpoID(r->Empresa);
                // Overwritten on each turn, so the caller ends up with the code of the last rule
                // in the collection.
                lngCodigo = r->Codigo;
                ColunasSql c;
                c.Numero("pk_codigo", r->Codigo).Numero("pk_empresa", r->Empresa);
                ColunasDaRegra(c, *r);
                if (!Gerente().InserirRecordset(kTabelaPropTributacao, c.Colunas(), c.Valores(), r->Empresa,
                                                ReplicaCadastro()))
                    return false;
            }
            // The message comes after the rule because it is linked by the rule's code, which for
            // a new rule has just been assigned.
            if (!InserirMensagemTributacao(*r)) return false;
            const std::string historico = (bolAlterar ? "Alterando Propriedade Tributacao "
                                                      : "Inserido Nova Propriedade Tributacao ") +
                                          std::to_string(r->Codigo);
            if (!Audita(historico, kTela, r->Empresa)) return false;
        }
        return true;
    });
}

int32_t cMapPropTributacao::BuscaProximpoID(int32_t empresa) {
    // Codes run per company. Every saver of rules waits on the same lock
    // as the frame's next codes until the other's transaction ends, so the
    // highest code it reads is final; a failure raises, failing the save.
    auto trava = Consulta("SELECT pg_advisory_xact_lock(hashtext(" +
                          cUtlGeral::TextoCitado(std::string("codigo:") + kTabelaPropTributacao) + "))");
    if (!trava) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível reservar o próximo código da tributação.");
    // Closing the recordset does not free the lock: PostgreSQL holds a transaction-level advisory
    // lock until commit or rollback. This is why the method must run inside the save's
    // transaction.
    trava->Close();
    auto rs = Consulta(Utl().sqlNumero("SELECT MAX(pk_codigo) AS ultimo FROM tb_propriedades_tributacao WHERE ", 2,
                                       "pk_empresa = ", empresa));
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler o próximo código da tributação.");
    // MAX without grouping gives one row even for a company with no rules. From 0 the first code
    // is 1; from a highest code of 41 the next is 42.
    const int32_t ultimo = rs->Eof() ? 0 : campo::Longo(*rs, "ultimo");
    rs->Close();
    return ultimo + 1;
}

bool cMapPropTributacao::InserirMensagemTributacao(cDPPropTributacao& regra) {
    // The stored message decides between insert, update and delete, so it is read afresh instead
    // of relying on the identifier the object carries.
    auto guardada = ObterMensagemTributacao(regra.Codigo, regra.Empresa);
    if (!guardada) return false;
    // The rule must hold a message object, even an empty one, because it is dereferenced below
    // without a test.
    auto propria = regra.MensagemTributacao();
    auto& u = Utl();
    // Plain statements: the messages leave no replication rows.
    if (!propria->Mensagem.empty()) {
        // Identifier 0 means the rule has no stored message yet, so a row is inserted. Unlike rule
        // codes, the message key is requested for the table without naming a company.
        if (guardada->Identificador <= 0) {
            const int32_t chave = ProximoCodigo(kMensagens, "pk_mensagem_tributacao");
            return Gerente().ExecutaNaoQuery(
                       "INSERT INTO tb_mensagem_tributacao (pk_mensagem_tributacao, fk_propriedade_tributacao, "
                       "fk_empresa, mensagem) VALUES (" +
                       std::to_string(chave) + ", " + std::to_string(regra.Codigo) + ", " +
                       std::to_string(regra.Empresa) + ", " + cUtlGeral::TextoCitado(propria->Mensagem) + ")") >= 1;
        }
        // The row updated is the one just found in the table. Zero rows affected answers False,
        // which makes the whole save roll back.
        return Gerente().ExecutaNaoQuery("UPDATE tb_mensagem_tributacao SET mensagem = " +
                                         cUtlGeral::TextoCitado(propria->Mensagem) +
                                         u.sqlNumero(" WHERE ", 2, "pk_mensagem_tributacao = ",
                                                     guardada->Identificador)) >= 1;
    }
    // An empty text removes the stored message just when the object also carries an identifier,
    // meaning it was loaded with one. A rule object built without its message therefore leaves the
    // stored text alone.
    if (propria->Identificador <= 0 || guardada->Identificador <= 0) return true;
    Gerente().ExecutaNaoQuery(
        u.sqlNumero("DELETE FROM tb_mensagem_tributacao WHERE ", 2, "pk_mensagem_tributacao = ", guardada->Identificador));
    // The result of the delete is judged by reading again: success needs a readable answer with no
    // message left for the rule.
    auto resta = ObterMensagemTributacao(regra.Codigo, regra.Empresa);
    return resta && resta->Identificador == 0;
}

void cMapPropTributacao::Excluir(int32_t& lngCodigo, int32_t& lngEmpresa, std::string& strNome) {
    // Protege needs a value to return, so the lambda answers a 0 that nobody uses; the outcome
    // reaches the user through the alerts.
    Protege("cIMapPropTributacao_Excluir", 0, [&] {
        // Rule codes start at 1, so zero or less means no rule was chosen, and the method leaves
        // before opening a transaction.
        if (lngCodigo <= 0) {
            Erros().Alerta("Escolha um item para exclusão!", 64);
            return 0;
        }
        bool ok = false;
        {
            TransacaoPersistencia transacao(Gerente());
            // False covers a declined confirmation as well as a failed statement. Both take the
            // rollback path, and no further alert is given here.
            ok = EfetuarExclusao(lngCodigo, lngEmpresa, strNome);
            if (ok) transacao.Confirma();
            else transacao.Desfaz();
        }
        if (ok) Erros().Alerta("Registro excluído com sucesso!", 64);
        return 0;
    });
}

bool cMapPropTributacao::EfetuarExclusao(int32_t& lngCodigo, int32_t& lngEmpresa, std::string& strNome) {
    return Protege("cIMapPropTributacao_EfetuarExclusao", false, [&] {
        // The question comes before the first statement, so any answer other than 6 leaves the
        // data untouched.
        if (Erros().Confirma("Confirma exclusão de registro?", 0) != 6) return false;
        auto& u = Utl();
        std::string onde = u.sqlNumero("", 2, "pk_codigo = ", lngCodigo);
        u.sqlNumero1(onde, 2, " AND pk_empresa = ", lngEmpresa);
        // The rule goes first; if this fails, its message is still in place and the later steps
        // are not reached.
        if (!Gerente().DeleteSintetico(kTabelaPropTributacao, onde, lngEmpresa, false, ReplicaCadastro())) return false;
        // The message goes with its rule: a later rule that takes the same
        // code must not inherit it.
        std::string mensagem = u.sqlNumero("DELETE FROM tb_mensagem_tributacao WHERE ", 2,
                                           "fk_propriedade_tributacao = ", lngCodigo);
        u.sqlNumero1(mensagem, 2, " AND fk_empresa = ", lngEmpresa);
        Gerente().ExecutaNaoQuery(mensagem);
        auto resta = ObterMensagemTributacao(lngCodigo, lngEmpresa);
        // Reading again proves that the message is gone. A failed read counts as failure too, so
        // the rule's deletion is undone with it.
        if (!resta || resta->Identificador != 0) return false;
        // The audit entry is the last condition for success. Its text relies on strNome as the
        // caller gives it, since the rule can no longer be read at this point.
        return Audita("Exclusão Propriedades Tributação " + strNome, kTela, lngEmpresa);
    });
}

bool cMapPropTributacao::BuscaCodigoCFOPAgrupado(std::shared_ptr<rt::Collection>& colColecao,
                                                 std::shared_ptr<cCondicao>& strCondicao) {
    return Protege("cIMapPropTributacao_BuscaCodigoCFOPAgrupado", false, [&] {
        std::string onde;
        // A null or empty condition leaves the WHERE out, and the grouping then covers the rules
        // of all companies.
        if (strCondicao && !strCondicao->Vazia()) {
            auto condicao = ComAlias(strCondicao);
            // No ordering is accepted here: the query groups by codigo_cfop, and the columns a
            // rule read may sort by are not part of that grouping.
            ExigeCondicaoDasRegras(*condicao, false);
            onde = " WHERE " + condicao->Sql();
        }
        // Grouping returns each CFOP once however many rules use it. The joins stay because the
        // condition may name FF or TCT columns.
        auto rs = Consulta(std::string("SELECT TPT.codigo_cfop ") + kRegras + onde + " GROUP BY TPT.codigo_cfop");
        if (!rs) return false;
        // As in the read of the rules, the walk uses a copy, because PreencheObjeto runs a message
        // query for each row.
        auto linhas = rs->Clone();
        rs->Close();
        if (linhas->Eof()) {
            linhas->Close();
            return false;
        }
        if (!colColecao) colColecao = std::make_shared<rt::Collection>();
        int32_t chave = 0;
        for (; !linhas->Eof(); linhas->MoveNext()) {
            // Only the CFOP: the texts the grouping gives "0", the rest empty
            // or 0.
            int32_t codigo = 0;
            // PreencheObjeto expects references, so each placeholder needs a variable of the right
            // type even though it carries no data.
            int16_t zero = 0, cfop = Curto(*linhas, "codigo_cfop");
            int16_t empresa = 0, forma = 0, grupo = 0, codigoEstado = 0;
            std::string estado = "0", origem = "0", cst = "0", vazio1, vazio2, vazio3, vazio4, vazio5, vazio6, vazio7,
                        vazio8, vazio9;
            rt::Currency z1, z2, z3, z4, z5, z6, z7;
            uint8_t b1 = 0, b2 = 0;
            ++chave;
            // The final false asks for running keys. With concatenated keys each row would get
            // "0.0.0", and the second CFOP would collide with the first.
            if (!PreencheObjeto(colColecao, chave, codigo, empresa, forma, estado, grupo, origem, cst, z1, z2, z3, z4,
                                z5, b1, b2, vazio1, vazio2, z6, vazio3, z7, cfop, vazio4, vazio5, vazio6,
                                codigoEstado, zero, zero, 0, zero, rt::Currency(), rt::Currency(), vazio7, vazio8,
                                vazio9, false)) {
                linhas->Close();
                return false;
            }
        }
        linhas->Close();
        return true;
    });
}

bool cMapPropTributacao::ObtemPropTributacaoPorFormaFaturamento(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) {
    return Protege("cIMapPropTributacao_ObtemPropTributacaoPorFormaFaturamento", false, [&] {
        auto& dto = *dtoTelaCons;
        // A Codigo that is not a number becomes form 0 instead of raising in CLng; the query then
        // looks for a form with code 0.
        const int32_t forma = rt::IsNumeric(rt::Variant(dto.Codigo)) ? rt::CLng(rt::Variant(dto.Codigo)) : 0;
        // This condition is never empty, so BuscaDadosPropTributacao takes it as given and the
        // zero code and company below serve just to fill its parameters.
        std::shared_ptr<cCondicao> condicao = cCondicao::E(Igual("TPT.pk_empresa", dto.Empresa), Igual("FF.codigo", forma));
        int32_t codigo = 0, empresa = 0;
        // Concatenation is switched on so that the rules of the form are keyed by state, group and
        // form, such as "SP.3.1". Two rules with the same three values therefore make the read
        // answer False.
        bool preenche = true, concatena = true;
        auto colecao = dto.colecao();
        return BuscaDadosPropTributacao(codigo, empresa, preenche, colecao, condicao, &concatena);
    });
}
