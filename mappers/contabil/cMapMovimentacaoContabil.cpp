/*
 * Saves, reads and removes journal entries together with their link to the movement they come
 * from, their account lines and the cost center shares of those lines. Saving goes from the header
 * down, since each level needs the key of the one above, and removing goes the opposite way. An
 * entry is found by its origin, a movement type and number, through the pairs Ligacao gives.
 * Changing an entry is removing it and inserting it again. No transaction is opened or confirmed
 * here: the caller owns it and can hand in its connection through DefinirConexaoAtiva before the
 * other calls.
 */
#include <mappers/contabil/cMapMovimentacaoContabil.h>

#include <mappers/caixa/ValoresCaixa.h>
#include <mappers/configuracao/cMapPlanoConta.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/ChaveDaLoja.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/contabil/cDPContaContabil.h>
#include <domain/contabil/cDPMovimentoCC.h>
#include <domain/contabil/cDPMovimentoContabil.h>
#include <domain/contabil/cDPMovimentoContabilItem.h>
#include <domain/resultados/cDPRetorno.h>

#include <core/cConn.h>

#include <ado/Connection.h>
#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Error.h>

#include <vector>

COM_REGISTER_CLASS(cMapMovimentacaoContabil, "Jarnel.cMapMovimentacaoContabil");

namespace {

// The message may stay empty when a statement does not go in, so callers have to test Resultado
// and not the text.
std::shared_ptr<cDPRetorno> Falhou(std::string mensagem = {}) {
    auto r = std::make_shared<cDPRetorno>();
    r->Resultado = false;
    r->Mensagem = std::move(mensagem);
    return r;
}

std::shared_ptr<cDPRetorno> Deu() {
    auto r = std::make_shared<cDPRetorno>();
    r->Resultado = true;
    return r;
}

}  // namespace

cMapMovimentacaoContabil::cMapMovimentacaoContabil() : cMapeador("cMapMovimentacaoContabil", Nivel::Nenhum) {}

// Gives the two things that identify an origin in the link table: the code stored in
// tipo_movimento and the column that holds the movement's number. A sale numbered 57 is linked by
// tipo_movimento 'S' and sequencia_saida 57. Insert and lookup both use this pair, so what one
// writes the other finds. A type without a pair gives nullopt, which the insert answers with a
// failure and the lookup by raising.
std::optional<cMapMovimentacaoContabil::FormaLigacao> cMapMovimentacaoContabil::Ligacao(ETipoMovimento tipo) {
    switch (tipo) {
        case ETipoMovimento::Compras: return FormaLigacao{"E", "sequencia_entrada"};
        case ETipoMovimento::Vendas: return FormaLigacao{"S", "sequencia_saida"};
        case ETipoMovimento::DevolucaoVendas: return FormaLigacao{"DV", "sequencia_devolucao"};
        case ETipoMovimento::Canceladas: return FormaLigacao{"C", "sequencia_cancelamento"};
        case ETipoMovimento::CaixaDiario: return FormaLigacao{"CD", "identificador_caixa_diario"};
        case ETipoMovimento::CaixaGeral: return FormaLigacao{"CG", "identificador_caixa_geral"};
        case ETipoMovimento::NotaServico: return FormaLigacao{"SV", "fk_nfse"};
        default: return std::nullopt;
    }
}

// The reverse of Ligacao, from the stored code to the type. A type added there needs its row here
// too: an unknown code falls through to Compras, so the entry would read back as a purchase
// without any error.
ETipoMovimento cMapMovimentacaoContabil::ObterIndiceTipoMovimento(const std::string& codigo) {
    static const std::pair<const char*, ETipoMovimento> tipos[] = {
        {"E", ETipoMovimento::Compras},         {"S", ETipoMovimento::Vendas},
        {"DV", ETipoMovimento::DevolucaoVendas}, {"C", ETipoMovimento::Canceladas},
        {"CD", ETipoMovimento::CaixaDiario},     {"CG", ETipoMovimento::CaixaGeral},
        {"SV", ETipoMovimento::NotaServico},
    };
    for (const auto& [c, t] : tipos)
        if (codigo == c) return t;
    return ETipoMovimento::Compras;
}

// Rolls back whatever transaction is open on the active connection. When the caller has handed in
// its own connection, that takes back the caller's earlier writes as well as the entry's. Without
// a connection or an open transaction it does nothing.
void cMapMovimentacaoContabil::DesfazTransacao() {
    try {
        auto holder = Gerente().Conexao();
        if (holder && holder->Connection() && holder->Connection()->InTransaction()) Gerente().RollbackTrans();
    } catch (const std::exception&) {
        // Nothing more can be undone: the failure itself is what the caller sees.
    }
}

void cMapMovimentacaoContabil::DefinirConexaoAtiva(std::shared_ptr<ado::Connection>& cConexao) {
    Protege("DefinirConexaoAtiva", 0, [&] {
        // The shared connection is made available first, so that the one
        // handed in stays this manager's own and never becomes everybody's.
        Gerente().AbrirConexao(false);
        // A new holder is made for the connection instead of changing the current one, which
        // others may be sharing.
        auto holder = std::make_shared<cConn>();
        holder->SetConnection(cConexao);
        Gerente().SetConexao(holder);
        // The value means nothing; it only gives Protege something to return.
        return 0;
    });
}

bool cMapMovimentacaoContabil::VerificarUtilizacaoContabil() { return UtilizaContabil(EmpresaLogada()); }

bool cMapMovimentacaoContabil::UtilizaContabil(int32_t empresa) {
    return Protege("VerificarUtilizacaoContabil", false, [&] {
        // The store's own parameters row: another store's may come first.
        auto rs = Gerente().AbreConsulta(
            "SELECT controlar_contabil FROM dados_impressora WHERE fk_empresa = " + std::to_string(empresa), 1);
        // A company without a parameters row counts as not using the accounting, and any value
        // other than 0 counts as using it.
        const bool usa = !rs->Eof() && campo::Duplo(*rs, "controlar_contabil") != 0;
        rs->Close();
        return usa;
    });
}

// Inserts the header and, unless the entry is manual, the row that links it to its origin. The new
// key is left in mov.Codigo, where InserirItensMovimentacao reads it, so this has to run first.
std::shared_ptr<cDPRetorno> cMapMovimentacaoContabil::InserirCabecalhoMovimentacao(cDPMovimentoContabil& mov,
                                                                                  int16_t empresa) {
    // Exceptions become a failed answer here instead of leaving the method, so
    // InserirMovimentacaoContabil still gets to its rollback.
    try {
        const auto data = DataEstrita(mov.Data);
        ColunasSql c;
        c.Data("data_movimento", data ? *data : rt::Date()).Texto("historico", mov.Historico);
        // Under the store's key, as every writer of the journal: the other
        // stores replay the entry with a key their own sequences never give.
        mov.Codigo = InsereComChaveDaLoja(Gerente(), Utl(), "tb_movimento_contabil", "pk_movimento_contabil",
                                          "tb_movimento_contabil_pk_movimento_contabil_seq", c, empresa);
        if (mov.Codigo == 0) return Falhou();
        // A manual entry has no movement behind it and gets no link row. LeMovimentacao searches
        // by that row, so it does not find such an entry.
        if (mov.LancamentoManual) return Deu();
        const auto forma = Ligacao(mov.TipoMovimentacao);
        // The header is already in at this point; the failed answer makes
        // InserirMovimentacaoContabil roll it back.
        if (!forma) return Falhou("Tipo de movimentação sem vínculo contábil.");
        ColunasSql l;
        l.Numero("fk_movimento_contabil", mov.Codigo)
            .Numero("empresa", empresa)
            .Texto("tipo_movimento", forma->codigo)
            .Numero(forma->coluna, mov.Movimentacao);
        if (!Gerente().InserirRecordset("tb_movimento_fiscal_movimento_contabil", l.Colunas(), l.Valores(), empresa,
                                        false))
            return Falhou();
        return Deu();
    } catch (const std::exception& e) {
        return Falhou(e.what());
    }
}

// Writes one row per cost center share under the journal line chaveItem. A line of 300 shared as
// 200 and 100 stays one line of 300 with two share rows. An empty share raises, and the try in
// InserirItensMovimentacao turns that into a failed answer.
bool cMapMovimentacaoContabil::InserirMovimentacoesCC(const cDPMovimentoContabilItem& item, int64_t chaveItem,
                                                      int16_t empresa) {
    // The shares are taken by their keys "1" to the count: a collection
    // keyed otherwise raises and fails the save.
    for (int32_t i = 1; i <= item.MovimentosCC->Count(); ++i) {
        auto cc = item.MovimentosCC->ItemAs<cDPMovimentoCC>(std::to_string(i));
        if (!cc) rt::Raise(rt::errnum::ObjectNotSet, "Rateio de centro de custo vazio.");
        ColunasSql c;
        c.Numero("fk_movimento_conta_contabil", chaveItem)
            .Numero("fk_centro_custo", cc->CentroCusto)
            .Decimal("valor", cc->ValorMovimento);
        if (!Gerente().InserirRecordset("tb_movimento_centro_custo", c.Colunas(), c.Valores(), empresa, false))
            return false;
    }
    return true;
}

// Inserts the lines in the order of the collection, each followed at once by its shares. The first
// failure stops the loop; lines already inserted are taken back by the caller's rollback, not
// here.
std::shared_ptr<cDPRetorno> cMapMovimentacaoContabil::InserirItensMovimentacao(cDPMovimentoContabil& mov,
                                                                              int16_t empresa) {
    try {
        for (const auto& elemento : *mov.Itens) {
            auto item = elemento.AsObject<cDPMovimentoContabilItem>();
            if (!item) rt::Raise(rt::errnum::ObjectNotSet, "Item da movimentação contábil vazio.");
            ColunasSql c;
            c.Numero("fk_movimento_contabil", mov.Codigo)
                .Texto("fk_conta_contabil", item->ContaContabil ? item->ContaContabil->NumeroConta : std::string())
                .Numero("empresa", empresa)
                .Texto("tipo_movimento", item->DebitoCredito)
                .Decimal("valor", item->ValorMovimento);
            // A line without shares needs no key afterwards, so the plain insert is enough. Its
            // item->Codigo is not updated; only lines with shares receive their new key.
            if (item->MovimentosCC->Count() == 0) {
                if (!Gerente().InserirRecordset("tb_movimento_conta_contabil", c.Colunas(), c.Valores(), empresa,
                                                false))
                    return Falhou();
                continue;
            }
            // The shares point to the line by its key, so this insert has to hand the key back.
            const auto chave = Gerente().InserirRetornandoChave("tb_movimento_conta_contabil", c.Colunas(),
                                                                c.Valores(), "pk_movimento_conta_contabil", empresa,
                                                                false);
            if (!chave) return Falhou();
            item->Codigo = static_cast<int32_t>(*chave);
            // The shares get the key at its full width; only the copy kept in the item is narrowed
            // to 32 bits.
            if (!InserirMovimentacoesCC(*item, *chave, empresa)) return Falhou();
        }
        return Deu();
    } catch (const std::exception& e) {
        return Falhou(e.what());
    }
}

// Header first, then the lines, and the lines only when the header went in. A failed answer from
// either rolls back the open transaction. Success confirms nothing, so the entry lasts only if the
// caller commits.
std::shared_ptr<cDPRetorno> cMapMovimentacaoContabil::InserirMovimentacaoContabil(
    std::shared_ptr<cDPMovimentoContabil>& cDPMovimentacao, int16_t& intEmpresa) {
    return Protege("InserirMovimentacaoContabil", std::shared_ptr<cDPRetorno>(), [&] {
        if (!cDPMovimentacao) rt::Raise(rt::errnum::ObjectNotSet, "Movimentação contábil não informada.");
        auto resultado = InserirCabecalhoMovimentacao(*cDPMovimentacao, intEmpresa);
        if (resultado->Resultado) resultado = InserirItensMovimentacao(*cDPMovimentacao, intEmpresa);
        if (!resultado->Resultado) DesfazTransacao();
        return resultado;
    });
}

std::shared_ptr<cDPRetorno> cMapMovimentacaoContabil::AlterarMovimentacaoContabil(
    std::shared_ptr<cDPMovimentoContabil>& cDPMovimentacao, int16_t& intEmpresa) {
    return Protege("AlterarMovimentacaoContabil", std::shared_ptr<cDPRetorno>(), [&]() -> std::shared_ptr<cDPRetorno> {
        if (!cDPMovimentacao) rt::Raise(rt::errnum::ObjectNotSet, "Movimentação contábil não informada.");
        // ExcluirMovimentacaoContabil takes its arguments by non-const reference, so it gets
        // copies and cannot touch the object that is inserted next.
        int32_t origem = cDPMovimentacao->Movimentacao;
        ETipoMovimento tipo = cDPMovimentacao->TipoMovimentacao;
        auto exclusao = ExcluirMovimentacaoContabil(origem, tipo, intEmpresa);
        if (!exclusao || !exclusao->Resultado) return exclusao;
        return InserirMovimentacaoContabil(cDPMovimentacao, intEmpresa);
    });
}

// lngCodigo is the number of the movement the entry comes from, not the entry's key; the key is
// looked up through LeMovimentacao and drives every delete.
std::shared_ptr<cDPRetorno> cMapMovimentacaoContabil::ExcluirMovimentacaoContabil(int32_t& lngCodigo,
                                                                                  ETipoMovimento& enumTipo,
                                                                                  int16_t& intEmpresa) {
    return Protege("ExcluirMovimentacaoContabil", std::shared_ptr<cDPRetorno>(), [&]() -> std::shared_ptr<cDPRetorno> {
        const auto mov = LeMovimentacao(lngCodigo, enumTipo, intEmpresa);
        const std::string chave = std::to_string(mov->Codigo);
        struct Passo {
            const char* tabela;
            std::string condicao;
            const char* falha;
        };
        // The order matters: the shares are found through the account lines, so they go while
        // those lines still exist, and the header goes last, once nothing refers to it. A new
        // table that points to the entry needs its step before the row it points to.
        const Passo passos[] = {
            {"tb_movimento_centro_custo",
             "fk_movimento_conta_contabil IN (SELECT pk_movimento_conta_contabil FROM tb_movimento_conta_contabil "
             "WHERE fk_movimento_contabil = " + chave + ")",
             "Impossível excluir movimentação de Centro de Custo!"},
            {"tb_movimento_conta_contabil", "fk_movimento_contabil = " + chave,
             "Impossível excluir movimentação de contas contábil!"},
            {"tb_movimento_fiscal_movimento_contabil", "fk_movimento_contabil = " + chave,
             "Impossível excluir movimentação Contábil!"},
            {"tb_movimento_contabil", "pk_movimento_contabil = " + chave, "Impossível excluir movimentação Contábil!"},
        };
        // The first delete that fails ends the sequence and answers with that step's own message.
        for (const auto& p : passos)
            if (!Gerente().DeleteSintetico(p.tabela, p.condicao, intEmpresa, false, false)) return Falhou(p.falha);
        return Deu();
    });
}

// Finds the entry by company, type code and origin number, then loads its lines and their shares.
// When several entries share an origin, the one with the lowest key is taken, because of the ORDER
// BY and the limit of 1. The conditions on MF drop the rows the LEFT JOIN would keep without a
// link.
std::shared_ptr<cDPMovimentoContabil> cMapMovimentacaoContabil::LeMovimentacao(int32_t codigo, ETipoMovimento tipo,
                                                                               int16_t empresa) {
    const auto forma = Ligacao(tipo);
    if (!forma) rt::Raise(rt::errnum::InvalidProcedureCall, "Tipo de movimentação sem vínculo contábil.");
    auto mov = std::make_shared<cDPMovimentoContabil>();
    auto rs = Gerente().AbreConsulta(
        "SELECT MC.pk_movimento_contabil, MC.data_movimento, MC.historico, MF.tipo_movimento "
        "FROM tb_movimento_contabil MC LEFT JOIN tb_movimento_fiscal_movimento_contabil MF "
        "ON MF.fk_movimento_contabil = MC.pk_movimento_contabil WHERE MF.empresa = " + std::to_string(empresa) +
            " AND MF.tipo_movimento = " + cUtlGeral::TextoCitado(forma->codigo) + " AND MF." + forma->coluna +
            " = " + std::to_string(codigo) +
            " ORDER BY MC.pk_movimento_contabil",
        1);
    // No entry gives a newly made object and not a null pointer; ExcluirMovimentacaoContabil uses
    // the result without testing it.
    if (rs->Eof()) {
        rs->Close();
        return mov;
    }
    mov->Codigo = campo::Longo(*rs, "pk_movimento_contabil");
    mov->Data = DataCurta(campo::Data(*rs, "data_movimento"));
    const std::string historicoCabecalho = campo::Texto(*rs, "historico");
    mov->Movimentacao = codigo;
    mov->TipoMovimentacao = ObterIndiceTipoMovimento(campo::Texto(*rs, "tipo_movimento"));
    // Closed before the lines are read, which opens further queries through the same manager.
    rs->Close();
    mov->Itens = ObterItensMovimentacaoContabil(mov->Codigo);
    // The history is the first line's; the header's when that line has none.
    std::string historico;
    // InserirItensMovimentacao does not fill the historico of the lines, so the text it leaves to
    // the header is what the fallback below brings back.
    if (mov->Itens->Count() > 0) historico = mov->Itens->ItemAs<cDPMovimentoContabilItem>(1)->Historico;
    mov->Historico = historico.empty() ? historicoCabecalho : historico;
    return mov;
}

// An origin without an entry comes back as an object with nothing read into it, so a caller cannot
// tell by a null pointer that none was found.
std::shared_ptr<cDPMovimentoContabil> cMapMovimentacaoContabil::ObterMovimentacaoContabil(int32_t& lngCodigo,
                                                                                        ETipoMovimento& enumTipo,
                                                                                        int16_t& intEmpresa) {
    return Protege("ObterMovimentacaoContabil", std::shared_ptr<cDPMovimentoContabil>(),
                   [&] { return LeMovimentacao(lngCodigo, enumTipo, intEmpresa); });
}

// Loads the lines of one entry in key order. The rows are first copied into linhas and the
// recordset is closed, because completing each line takes further calls, one for its account and
// one query for its shares.
std::shared_ptr<rt::Collection> cMapMovimentacaoContabil::ObterItensMovimentacaoContabil(int32_t cabecalho) {
    struct Linha {
        int32_t codigo;
        std::string conta, tipo, historico;
        double valor;
    };
    std::vector<Linha> linhas;
    auto rs = Gerente().AbreConsulta(
        "SELECT pk_movimento_conta_contabil, fk_conta_contabil, tipo_movimento, historico, valor "
        "FROM tb_movimento_conta_contabil WHERE fk_movimento_contabil = " + std::to_string(cabecalho) +
        " ORDER BY pk_movimento_conta_contabil");
    for (; !rs->Eof(); rs->MoveNext())
        linhas.push_back({campo::Longo(*rs, "pk_movimento_conta_contabil"), campo::Texto(*rs, "fk_conta_contabil"),
                          campo::Texto(*rs, "tipo_movimento"), campo::Texto(*rs, "historico"),
                          campo::Duplo(*rs, "valor")});
    rs->Close();
    auto itens = std::make_shared<rt::Collection>();
    cMapPlanoConta plano;
    int32_t i = 0;
    for (auto& l : linhas) {
        auto item = std::make_shared<cDPMovimentoContabilItem>();
        item->Codigo = l.codigo;
        item->Cabecalho = cabecalho;
        // The table holds only the account number; the chart of accounts gives the full account
        // object for it.
        item->ContaContabil = plano.ObterContaContabil(l.conta);
        item->DebitoCredito = l.tipo;
        item->Historico = l.historico;
        item->ValorMovimento = l.valor;
        item->MovimentosCC = ObterMovimentacoesCC(l.codigo);
        itens->Add(rt::Variant(item), std::to_string(++i));
    }
    return itens;
}

// Returns an empty collection, not null, for a line without shares, which is what the Count test
// in InserirItensMovimentacao relies on when the entry is saved again.
std::shared_ptr<rt::Collection> cMapMovimentacaoContabil::ObterMovimentacoesCC(int32_t item) {
    auto cotas = std::make_shared<rt::Collection>();
    auto rs = Gerente().AbreConsulta(
        "SELECT pk_movimento_centro_custo, fk_centro_custo, valor FROM tb_movimento_centro_custo "
        "WHERE fk_movimento_conta_contabil = " + std::to_string(item) + " ORDER BY pk_movimento_centro_custo");
    int32_t i = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        auto cc = std::make_shared<cDPMovimentoCC>();
        cc->Codigo = campo::Longo(*rs, "pk_movimento_centro_custo");
        cc->CentroCusto = campo::Longo(*rs, "fk_centro_custo");
        cc->ValorMovimento = campo::Duplo(*rs, "valor");
        // The keys run "1", "2" and so on without gaps, as InserirMovimentacoesCC expects when it
        // takes the shares by key.
        cotas->Add(rt::Variant(cc), std::to_string(++i));
    }
    rs->Close();
    return cotas;
}
