/*
 * Keeps the delinquency period ranges in their table and reads them back. The three writes pass
 * their statement as a function to GravaComAuditoria, which runs it with the audit row in one
 * transaction and confirms only when both succeed. The reads fill objects through Preenche, one
 * into the caller's object and the other into new ones. Chave gives the key in the form used by
 * SQL conditions and collection keys alike.
 */
#include <mappers/cadastros/cMapCadFaixaPeriodoInadimplencia.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/financeiro/cDPFaixaPeriodoInadimplencia.h>

#include <ado/Recordset.h>
#include <com/Registry.h>

COM_REGISTER_CLASS(cMapCadFaixaPeriodoInadimplencia, "Jarnel.cMapCadFaixaPeriodoInadimplencia");

namespace {
constexpr const char* kTabelaFaixaPeriodo = "tb_cadastro_faixa_periodo";
constexpr const char* kChave = "pk_cadastro_faixa_periodo";
constexpr const char* kTela = "Cadastro Faixa Periodo";

// Narrows Identificador to 32 bits, so keys have to stay within that range.
int32_t Chave(const cDPFaixaPeriodoInadimplencia& f) { return static_cast<int32_t>(f.Identificador); }

// The key is left out so that the same list serves the insert, which puts the key in front, and
// the change, which uses it in the condition only.
ColunasSql Colunas(const cDPFaixaPeriodoInadimplencia& f) {
    ColunasSql c;
    c.Texto("descricao_faixa", f.Descricao)
        .Numero("qtde_dias_inicial", f.QtdeInicial)
        .Numero("qtde_faixas", f.QtdeFaixas)
        .Numero("qtde_dias_faixa", f.QtdeDiasFaixa);
    return c;
}

// Fills in place and overwrites just these five fields. Anything else the object holds, such as
// Empresa, keeps its value.
void Preenche(cDPFaixaPeriodoInadimplencia& f, ado::Recordset& r) {
    f.Identificador = campo::Longo(r, kChave);
    f.Descricao = campo::Texto(r, "descricao_faixa");
    f.QtdeInicial = campo::Longo(r, "qtde_dias_inicial");
    f.QtdeFaixas = campo::Longo(r, "qtde_faixas");
    f.QtdeDiasFaixa = campo::Longo(r, "qtde_dias_faixa");
}
}  // namespace

cMapCadFaixaPeriodoInadimplencia::cMapCadFaixaPeriodoInadimplencia()
    : cMapeador("cMapCadFaixaPeriodoInadimplencia", Nivel::Nenhum) {}

// The write and its audit row stand or fall together.
bool cMapCadFaixaPeriodoInadimplencia::GravaComAuditoria(std::string_view procedimento,
                                                         const std::function<bool()>& grava,
                                                         const std::string& historico, int32_t empresa) {
    return Protege(procedimento, false, [&] {
        // The transaction opens before the write function runs, so everything in that function,
        // including the search for the next key, happens inside it. Leaving the block without
        // Confirma drops the work.
        TransacaoPersistencia transacao(Gerente());
        // The order matters: a failed write ends here and no audit row is attempted. If only the
        // audit fails, the write is given up too.
        if (!grava() || !Audita(historico, kTela, empresa)) return false;
        transacao.Confirma();
        return true;
    });
}

// The audit text is put together before the write runs, from the description as the caller passed
// it.
bool cMapCadFaixaPeriodoInadimplencia::Incluir(std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) {
    auto& f = *DPFaixaPeriodo;
    const bool feito = GravaComAuditoria(
        "cIMapCadFaixaPeriodo_Incluir",
        [&] {
            // The key goes into the object first because Chave reads it from there. If the highest
            // stored key is 7, the new range gets 8.
            f.Identificador = ProximoCodigo(kTabelaFaixaPeriodo, kChave);
            ColunasSql c;
            c.Numero(kChave, Chave(f));
            const ColunasSql resto = Colunas(f);
            // Columns and values are joined from the same two lists in the same order, key first,
            // so each value stays under its column. Adding to one side only would shift them.
            return Gerente().InserirRecordset(kTabelaFaixaPeriodo, c.Colunas() + ", " + resto.Colunas(),
                                              c.Valores() + ", " + resto.Valores(), f.Empresa, ReplicaCadastro());
        },
        "Inclusão de Cadastro Faixa Periodo " + f.Descricao, f.Empresa);
    // Placed outside the guarded function so that the reset also happens when an error cut the
    // write short.
    if (!feito) f.Identificador = 0;  // a retry inserts again
    return feito;
}

// The row is found by Identificador, which must therefore come from a stored range.
bool cMapCadFaixaPeriodoInadimplencia::Alterar(std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) {
    const auto& f = *DPFaixaPeriodo;
    return GravaComAuditoria(
        "cIMapCadFaixaPeriodo_Alterar",
        [&] {
            return Gerente().AlterarRecordset(kTabelaFaixaPeriodo, Colunas(f).Atribuicoes(),
                                              Igual(kChave, Chave(f))->Sql(), f.Empresa, ReplicaCadastro());
        },
        "Alteração de Cadastro Faixa Periodo " + f.Descricao, f.Empresa);
}

// The row is not read first: the audit text takes Descricao from the object and the write takes
// Empresa from it. An object holding just the key would leave an audit entry without a
// description.
bool cMapCadFaixaPeriodoInadimplencia::Excluir(const std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) {
    const auto& f = *DPFaixaPeriodo;
    return GravaComAuditoria(
        "cIMapCadFaixaPeriodo_Excluir",
        [&] {
            return Gerente().DeleteSintetico(kTabelaFaixaPeriodo, Igual(kChave, Chave(f))->Sql(), f.Empresa, false,
                                             ReplicaCadastro());
        },
        "Exclusão Cadastro Faixa Periodo " + f.Descricao, f.Empresa);
}

std::shared_ptr<cDPFaixaPeriodoInadimplencia> cMapCadFaixaPeriodoInadimplencia::retornaDPFaixaPeriodo(
    std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) {
    return Protege("cIMapCadFaixaPeriodo_retornaDPFaixaPeriodo", std::shared_ptr<cDPFaixaPeriodoInadimplencia>(),
                   [&]() -> std::shared_ptr<cDPFaixaPeriodoInadimplencia> {
                       auto rs = Consulta(std::string("SELECT * FROM ") + kTabelaFaixaPeriodo + " WHERE " +
                                              Igual(kChave, Chave(*DPFaixaPeriodo))->Sql(),
                                          1);
                       // Null is returned here and also when no row matches, so the caller cannot
                       // tell a failed query from a missing range.
                       if (!rs) return nullptr;
                       std::shared_ptr<cDPFaixaPeriodoInadimplencia> f;
                       if (!rs->Eof()) {
                           // The caller's object is touched only when a row exists, and the result
                           // points to that same object, so a later change through one is seen
                           // through the other.
                           Preenche(*DPFaixaPeriodo, *rs);
                           f = DPFaixaPeriodo;
                       }
                       rs->Close();
                       return f;
                   });
}

std::shared_ptr<rt::Collection> cMapCadFaixaPeriodoInadimplencia::retornaColecaoFaixaPeriodo() {
    return Protege("cIMapCadFaixaPeriodo_retornaColecaoFaixaPeriodo", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        auto colecao = std::make_shared<rt::Collection>();
        // There is no condition, so the whole table is read in key order. The function hands back
        // the object and sets its collection key through the second parameter; range 8 is stored
        // under "8".
        const bool alguma = PreencheColecao(std::string("SELECT * FROM ") + kTabelaFaixaPeriodo, nullptr, kChave,
                                            *colecao, [](ado::Recordset& r, std::string& chave) {
                                                auto f = std::make_shared<cDPFaixaPeriodoInadimplencia>();
                                                Preenche(*f, r);
                                                chave = std::to_string(Chave(*f));
                                                return rt::ObjectPtr(f);
                                            });
        // An empty table gives null instead of an empty collection, so callers must test the
        // pointer before counting.
        return alguma ? colecao : nullptr;
    });
}
