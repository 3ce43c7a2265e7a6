/*
 * Lists open receivable titles and moves a chosen set of them from one bearer to another, booking
 * the cash, the journal, the transfer record and the audit rows in one transaction.
 * TransferirEspecies drives it: the titles are grouped by species, checked for changes, and each
 * group then gets a debit, a credit, a journal entry and a transfer header with its titles.
 * Afterwards the titles receive the new bearer and, on request, are settled. The steps hand each
 * other numbers through numeroMovimento_, numeroDebito_ and numeroCredito_, so their order is
 * fixed and one instance serves one transfer at a time. A step reports trouble by returning false,
 * and the rollback is left to TransferirEspecies.
 */
#include <mappers/caixa/cMapTransEspecieCaixa.h>

#include <mappers/caixa/ValoresCaixa.h>
#include <mappers/configuracao/cMapParametrosSistema.h>
#include <mappers/empresa/cMapEmpresas.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/ChaveDaLoja.h>

#include <domain/caixa/cDPSaldoCaixa.h>
#include <domain/contabil/cDPContaContabil.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/resultados/dtoTelasConsulta.h>
#include <domain/financeiro/cDPConsultaReceberPortador.h>
#include <domain/financeiro/cDPContasReceberTransferir.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/resultados/cDPRetorno.h>

#include <rules/cConexao.h>
#include <rules/cDuplicataReceber.h>
#include <rules/cDuplicatasBaixadas.h>
#include <rules/cMovimentoCaixaGeral.h>
#include <rules/mFuncoesDiversas.h>

#include <core/ReplicacaoSql.h>
#include <core/UnidadeConexao.h>

#include <ado/Connection.h>
#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <cstdio>

COM_REGISTER_CLASS(cMapTransEspecieCaixa, "Jarnel.cMapTransEspecieCaixa");

namespace {

// Fills the result object the caller already holds and returns it, so that a failing step can be
// left in one statement; leaving before the commit is what triggers the rollback.
std::shared_ptr<cDPRetorno> FalhaTransEspecie(const std::shared_ptr<cDPRetorno>& r, std::string mensagem) {
    r->Resultado = false;
    r->Mensagem = std::move(mensagem);
    return r;
}

}  // namespace

cMapTransEspecieCaixa::cMapTransEspecieCaixa() : cMapeador("cMapTransEspecieCaixa", Nivel::Nenhum) {}
cMapTransEspecieCaixa::~cMapTransEspecieCaixa() = default;

cConexao& cMapTransEspecieCaixa::Conexao() {
    // Created on first use and then kept, so that BeginTrans, the writes made through it and the
    // commit or rollback all go to the same object.
    if (!conexao_) conexao_ = std::make_shared<cConexao>();
    return *conexao_;
}

// Translates the type of a document into the species code of the cash book, the one the statement
// of cMapMovimentoCaixaGeral puts into words. The two numberings differ: type 7 becomes species 2,
// shown there as 'Chq. A Vista', and type 2 becomes species 4, 'Cartão'.
int16_t cMapTransEspecieCaixa::ObterEspecie(int32_t tipo) {
    switch (tipo) {
        case 1: return 1;
        case 7: return 2;
        case 3: return 3;
        case 2: return 4;
        case 0: return 10;
        case 9: return 11;
        // An unlisted type gives 0, a code the statement has no wording for; such titles still
        // form a group of their own.
        default: return 0;
    }
}

// Returns an empty collection when nothing matches. The titles carry the balance and bearer seen
// now, which TituloMudadoDesdeAEscolha compares again when the transfer runs.
std::shared_ptr<rt::Collection> cMapTransEspecieCaixa::ConsultarContasReceber(
    std::shared_ptr<cDPConsultaReceberPortador>& cDPConsulta) {
    return Protege("ConsultarContasReceber", std::shared_ptr<rt::Collection>(), [&] {
        if (!cDPConsulta) rt::Raise(rt::errnum::ObjectNotSet, "Filtro não informado.");
        const auto& f = *cDPConsulta;
        // Both ends of the period must parse; otherwise the query is not built at all.
        const auto inicial = DataEstrita(f.DataInicial), final_ = DataEstrita(f.DataFinal);
        if (!inicial || !final_)
            rt::Raise(rt::errnum::TypeMismatch, "Período inválido: " + f.DataInicial + " a " + f.DataFinal + ".");
        std::string sql =
            "SELECT DR.numero_do_documento, DR.numero_da_duplicata, DR.codigo_do_cliente, DR.nome_do_cliente, "
            "DR.tipo_de_documento, DR.nome_do_documento, DR.data_de_entrada, DR.data_do_vencimento, DR.saldo, "
            "DR.codigo_portador, TP.tipo FROM duplicata_receber AS DR INNER JOIN tipo_documento AS TP ON "
            "DR.tipo_de_documento = TP.codigo WHERE DR.empresa = " + std::to_string(EmpresaLogada()) + " AND ";
        // Only the exact text "Entrada" selects the entry date; whatever else arrives falls back
        // to the due date.
        sql += (f.TipoData == "Entrada" ? "DR.data_de_entrada" : "DR.data_do_vencimento");
        sql += " BETWEEN " + LiteralData(*inicial) + " AND " + LiteralData(*final_);
        // A code of 0 or less leaves its filter out, here and in the two tests below.
        if (f.Portador > 0) sql += " AND DR.codigo_portador = " + std::to_string(f.Portador);
        if (f.CodigoCliente > 0) sql += " AND DR.codigo_do_cliente = " + std::to_string(f.CodigoCliente);
        if (f.CodigoTipoDocumento > 0) sql += " AND DR.tipo_de_documento = " + std::to_string(f.CodigoTipoDocumento);
        if (!f.NumeroDuplicata.empty()) sql += " AND DR.numero_da_duplicata = " + cUtlGeral::TextoCitado(f.NumeroDuplicata);
        // Types 3 and 7 are the ones ObterEspecie turns into species 3 and 2, the two kinds of
        // cheque in the cash statement.
        if (f.Cheque) sql += " AND TP.tipo IN (3, 7)";
        // Keeps the titles of one document type together. This matters later, because
        // ObterValoresPorEspecie groups neighbouring titles only.
        sql += " ORDER BY DR.tipo_de_documento, DR.numero_do_documento";
        auto rs = Gerente().AbreConsulta(sql);
        auto colecao = std::make_shared<rt::Collection>();
        int32_t i = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto t = std::make_shared<cDPContasReceberTransferir>();
            t->NumeroDocumento = campo::Longo(*rs, "numero_do_documento");
            t->NumeroDuplicata = campo::Texto(*rs, "numero_da_duplicata");
            t->CodigoCliente = campo::Longo(*rs, "codigo_do_cliente");
            t->NomeCliente = campo::Texto(*rs, "nome_do_cliente");
            t->CodigoTipoDocumento = campo::Longo(*rs, "tipo_de_documento");
            t->DescricaoTipoDocumento = campo::Texto(*rs, "nome_do_documento");
            t->DataEntrada = DataCurta(campo::Data(*rs, "data_de_entrada"));
            t->DataVencimento = DataCurta(campo::Data(*rs, "data_do_vencimento"));
            // The title's value is its open balance, not its face value; this is the amount that
            // gets transferred.
            t->ValorTitulo = campo::Duplo(*rs, "saldo");
            t->PortadorOrigem = campo::Longo(*rs, "codigo_portador");
            // The species is worked out here, once per title; grouping and cash rows rely on it
            // afterwards.
            t->Especie = ObterEspecie(campo::Longo(*rs, "tipo"));
            colecao->Add(rt::Variant(t), std::to_string(++i));
        }
        rs->Close();
        return colecao;
    });
}

// A null collection gives an empty one, while an empty element raises. TransferirEspecies reads a
// null result as a failed grouping and stops before it opens the transaction.
std::shared_ptr<rt::Collection> cMapTransEspecieCaixa::ObterValoresPorEspecie(
    const std::shared_ptr<rt::Collection>& titulos) {
    return Protege("ObterValoresPorEspecie", std::shared_ptr<rt::Collection>(), [&] {
        auto grupos = std::make_shared<rt::Collection>();
        std::shared_ptr<cDPSaldoCaixa> atual;
        if (titulos) {
            for (const auto& elemento : *titulos) {
                auto t = elemento.AsObject<cDPContasReceberTransferir>();
                if (!t) rt::Raise(rt::errnum::ObjectNotSet, "Título vazio na transferência.");
                // A group ends as soon as the species changes. Species 1, 1, 4, 1 with values 10,
                // 20, 5, 7 give three groups, of 30, 5 and 7, and so three pairs of cash rows.
                if (!atual || atual->Especie != t->Especie) {
                    atual = std::make_shared<cDPSaldoCaixa>();
                    atual->Especie = t->Especie;
                    grupos->Add(rt::Variant(atual), std::to_string(grupos->Count() + 1));
                }
                // The group holds both the sum and the titles it was made of; the transfer header
                // later stores the sum and the detail rows store the titles.
                atual->ValorEntradas += t->ValorTitulo;
                // The same title twice in one group raises (key already there).
                atual->TitulosDaEspecie()->Add(rt::Variant(t), std::to_string(t->NumeroDocumento));
            }
        }
        return grupos;
    });
}

// Goes from the bearer to its ledger account through banco.conta_contabil. The inner join finds no
// row when the bearer is unknown or its account is not in the plan, and null is returned; the cash
// steps then refuse to book.
std::shared_ptr<cDPContaContabil> cMapTransEspecieCaixa::ObterContaCaixaGeral(int32_t portador) {
    return Protege("ObterContaCaixaGeral", std::shared_ptr<cDPContaContabil>(),
                   [&]() -> std::shared_ptr<cDPContaContabil> {
        auto rs = Conexao().GeraRecordset(
            "SELECT PC.* FROM   banco AS BC INNER JOIN plano_conta AS PC ON PC.conta = BC.conta_contabil WHERE "
            "BC.codigo = " + std::to_string(portador),
            1);
        if (rs->Eof()) {
            rs->Close();
            return nullptr;
        }
        auto c = ContaDoPlano(*rs);
        rs->Close();
        return c;
    });
}

namespace {

// The values both rows of a group share.
void Comum(cMovimentoCaixaGeral& m, const cDPEmpresas& empresa, const cDPContaContabil& conta, double total,
           int32_t usuario) {
    // Taken once and cut to the day, so that the four dates of the row cannot differ.
    const rt::Date hoje = rt::Now().DatePart();
    m.CodigoEmpresa = empresa.Codigo;
    m.NomeEmpresa = empresa.Nome;
    m.Data = m.DataEmissao = m.DataVencimento = m.DataMovimentacao = hoje;
    // The cash book's caixa column receives the code of the logged-in user, which is why the
    // statement reads it back into DPUsuario.
    m.Caixa = usuario;
    m.NumeroConta = conta.NumeroConta;
    m.NumeroContaReduzida = Inteiro(conta.ContaReduzida);
    m.DigitoConta = conta.Digito;
    m.TipoConta = conta.TipoConta;
    // The group's total is a sum of doubles; it is turned into Currency here, the type in which
    // the row keeps its value.
    m.valor = rt::CCur(rt::Variant(total));
    // The row books the sum of a group of titles, so no single bill number applies.
    m.NumeroDuplicata = "0";
    m.TipoLancamento = 1;
    m.SerieNota = "NF";
    m.Conciliado = "N";
}

}  // namespace

// Books the debit at the origin and must come before InserirTransferenciaCaixa, which uses the
// movement number fixed here. It answers false, with nothing written, when the origin has no
// ledger account.
bool cMapTransEspecieCaixa::RetirarTransferenciaCaixa(const cDPSaldoCaixa& grupo, const cDPPortador& origem,
                                                      const cDPPortador& destino, const cDPEmpresas& empresa) {
    return Protege("RetirarTransferenciaCaixa", false, [&] {
        const auto conta = ObterContaCaixaGeral(origem.Codigo);
        if (!conta) return false;
        cMovimentoCaixaGeral m;
        Comum(m, empresa, *conta, grupo.ValorEntradas, Utl().RetornaCodigoUsuarioLogado());
        m.CodigoBanco = origem.Codigo;
        m.NomeBanco = origem.NomeBanco;
        m.NumeroMovimento = numeroMovimento_ > 0 ? numeroMovimento_ : 0;
        m.CreditoOuDebito = "D";
        m.Especie = grupo.Especie;
        m.CodigoHistorico = 2;
        // The debit names the destination and the credit names the origin, so each row tells where
        // the other half lies.
        m.ComplementoHistorico = "TRANSFERENCIA PARA O PORTADOR " + std::to_string(destino.Codigo);
        if (!m.Incluir("Transferência de Especie", rt::Variant(std::to_string(Utl().RetornaCodigoUsuarioLogado())),
                       rt::Variant(std::string())))
            return false;
        // Kept for the journal link and the transfer header, which refer to this row by its
        // number.
        numeroDebito_ = m.NumeroIdentificador;
        // The first debit of a transfer lends its number to all that follows. If it is booked as
        // 57, its credit and the debits and credits of the later groups carry movement 57 too.
        // This can only happen after Incluir, when the number is known.
        if (numeroMovimento_ == 0) numeroMovimento_ = m.NumeroIdentificador;
        return true;
    });
}

// Books the credit at the destination under the movement number the debit has set, with the
// destination's own ledger account and the same total.
bool cMapTransEspecieCaixa::InserirTransferenciaCaixa(const cDPSaldoCaixa& grupo, const cDPPortador& origem,
                                                      const cDPPortador& destino, const cDPEmpresas& empresa,
                                                      int16_t especie) {
    return Protege("InserirTransferenciaCaixa", false, [&] {
        const auto conta = ObterContaCaixaGeral(destino.Codigo);
        if (!conta) return false;
        cMovimentoCaixaGeral m;
        Comum(m, empresa, *conta, grupo.ValorEntradas, Utl().RetornaCodigoUsuarioLogado());
        m.CodigoBanco = destino.Codigo;
        m.NomeBanco = destino.NomeBanco;
        m.NumeroMovimento = numeroMovimento_;
        m.CreditoOuDebito = "C";
        // A positive especie changes the species on arrival only. A group of species 3 moved with
        // especie 1 leaves the origin as 3 and enters the destination as 1; with 0 it stays 3 on
        // both sides.
        m.Especie = especie > 0 ? especie : grupo.Especie;
        m.CodigoHistorico = 1;
        m.ComplementoHistorico = "TRANSFERENCIA DO PORTADOR " + std::to_string(origem.Codigo);
        if (!m.Incluir("Transferência de Especie", rt::Variant(std::to_string(Utl().RetornaCodigoUsuarioLogado())),
                       rt::Variant(std::string())))
            return false;
        // Kept beside numeroDebito_ for the journal link and the transfer header.
        numeroCredito_ = m.NumeroIdentificador;
        return true;
    });
}

// Inserts one row and returns the key the database gave it, or nothing when the row or its
// replication entry failed. The column list and the values are placed in the statement as they
// come, so the caller must pass finished SQL literals.
std::optional<int64_t> cMapTransEspecieCaixa::InsereCabecalho(const std::string& tabela, const std::string& colunas,
                                                              const std::string& valores, const std::string& chave,
                                                              int32_t empresa) {
    // The table and key names become part of the SQL text and cannot be quoted as values, so they
    // are checked as identifiers first.
    cUtlGeral::ExigeIdentificador(tabela);
    cUtlGeral::ExigeIdentificador(chave);
    auto conexao = Conexao().ObterConexaoAtiva();
    if (!conexao) rt::Raise(rt::errnum::ObjectNotSet, "A conexão das regras de negócio não está aberta");
    const std::string sql = "INSERT INTO " + tabela + " (" + colunas + ") VALUES (" + valores + ") RETURNING " + chave;
    std::optional<int64_t> lida;
    // The insert and its replication entry are handed over as one unit: a false from inside covers
    // both, so a row does not stay behind without its entry.
    const bool feito = ExecutaEmUnidade(*conexao, [&] {
        auto rs = conexao->Execute(sql);
        // RETURNING makes the insert answer with a row, so a closed or empty recordset means that
        // no key came back.
        if (!rs || rs->State() != ado::adStateOpen || rs->Eof()) return false;
        const rt::Variant v = (*rs)(0L);
        rs->Close();
        // A row without a key is treated as a failure, since the detail rows could not point to
        // it.
        if (v.IsNull() || v.IsEmpty()) return false;
        lida = static_cast<int64_t>(rt::CDbl(v));
        // The other stores replay it with this store's key, which the
        // entries below name.
        return mFuncoesDiversas::GravaReplicacao(
            *conexao, replicacao::SqlInsertComChave(tabela, colunas, valores, chave, *lida), empresa);
    });
    // The outcome decides here, not lida: the key has already been stored there when the
    // replication entry is the part that fails.
    if (!feito) return std::nullopt;
    return lida;
}

// Needs both cash rows booked, because it links the journal entry to numeroCredito_ and
// numeroDebito_. True means either booked or nothing to book.
bool cMapTransEspecieCaixa::InserirMovimentacaoContabil(const rt::Date& data, int32_t empresa, double total,
                                                        const cDPPortador& origem, const cDPPortador& destino) {
    return Protege("InserirMovimentacaoContabil", false, [&] {
        const auto contaOrigem = ObterContaCaixaGeral(origem.Codigo);
        const auto contaDestino = ObterContaCaixaGeral(destino.Codigo);
        // A company that does not use accounting passes here, before the missing accounts are
        // tested; for one that does, a missing account fails the transfer.
        if (!cMapParametrosSistema().VerificarUtilizacaoContabil(empresa)) return true;
        if (!contaOrigem || !contaDestino) return false;
        // A blank account number or "0" on either side means there is no journal entry for this
        // pair, and the transfer goes on without one.
        for (const auto* c : {contaOrigem.get(), contaDestino.get()})
            if (rt::Trim(c->NumeroConta).empty() || rt::Trim(c->NumeroConta) == "0") return true;
        const std::string e = std::to_string(empresa);
        // Under the store's key, as every writer of the journal: the other
        // stores replay the entry with a key their own sequences never give.
        const std::string k = std::to_string(
            ProximaChaveDaLoja(Gerente(), Utl(), "tb_movimento_contabil_pk_movimento_contabil_seq"));
        auto& c = Conexao();
        // The head goes in first, as the links and account lines below refer to its key.
        if (!c.InserirRecordset("tb_movimento_contabil", "pk_movimento_contabil, data_movimento, historico",
                                k + ", " + LiteralData(data) + ", " +
                                    cUtlGeral::TextoCitado("TRANSFERENCIA DE ESPÉCIE: PORTADOR " +
                                                           std::to_string(origem.Codigo) + " PARA " +
                                                           std::to_string(destino.Codigo)),
                                empresa, false))
            return false;
        const std::string ligacao = "empresa, identificador_caixa_geral, tipo_movimento, fk_movimento_contabil";
        const std::string linha = "fk_movimento_contabil, fk_conta_contabil, empresa, tipo_movimento, valor";
        // Writes two links, one per cash row, and two account lines. For a total of 150 the
        // destination's account is debited 150 and the origin's credited 150, so the entry
        // balances. The && chain stops at the first insert that fails.
        return c.InserirRecordset("tb_movimento_fiscal_movimento_contabil", ligacao,
                                  e + ", " + std::to_string(numeroCredito_) + ", 'CG', " + k, empresa, false) &&
               c.InserirRecordset("tb_movimento_fiscal_movimento_contabil", ligacao,
                                  e + ", " + std::to_string(numeroDebito_) + ", 'CG', " + k, empresa, false) &&
               c.InserirRecordset("tb_movimento_conta_contabil", linha,
                                  k + ", " + cUtlGeral::TextoCitado(contaDestino->NumeroConta) + ", " + e + ", 'D', " +
                                      Decimal(total),
                                  empresa, false) &&
               c.InserirRecordset("tb_movimento_conta_contabil", linha,
                                  k + ", " + cUtlGeral::TextoCitado(contaOrigem->NumeroConta) + ", " + e + ", 'C', " +
                                      Decimal(total),
                                  empresa, false);
    });
}

// Records the pair of cash rows with the group's total, then one row per title under the header's
// key. The title values add up to the header's value, since the total was summed from these same
// titles.
bool cMapTransEspecieCaixa::InserirDadosTranferenciaPortadores(const cDPSaldoCaixa& grupo) {
    return Protege("InserirDadosTranferenciaPortadores", false, [&] {
        const int32_t empresa = EmpresaLogada();
        // Goes through InsereCabecalho instead of InserirRecordset because the key given by the
        // database is needed for the detail rows.
        const auto chave = InsereCabecalho(
            "tb_transferencia_portadores",
            "fk_movimento_origem, fk_movimento_destino, data_transferencia, valor_transferencia",
            std::to_string(numeroDebito_) + ", " + std::to_string(numeroCredito_) + ", " +
                LiteralData(rt::Now().DatePart()) + ", " + Decimal(grupo.ValorEntradas),
            "pk_transferencia_portadores", empresa);
        if (!chave) return false;
        for (const auto& elemento : *grupo.TitulosDaEspecie()) {
            auto t = elemento.AsObject<cDPContasReceberTransferir>();
            if (!Conexao().InserirRecordset("tb_transferencia_portadores_titulos",
                                            "fk_transferencia_portadores, fk_titulo, valor_titulo",
                                            std::to_string(*chave) + ", " + std::to_string(t->NumeroDocumento) + ", " +
                                                Decimal(t->ValorTitulo),
                                            empresa, false))
                return false;
        }
        return true;
    });
}

// Writes one audit row for a settled title over the transaction's connection, so it disappears
// with the transfer if that is rolled back.
bool cMapTransEspecieCaixa::Audita(const std::string& historico, const std::string& tela,
                                   const std::string& observacao) {
    const int32_t usuario = Utl().RetornaCodigoUsuarioLogado();
    std::string nome;
    auto rs = Conexao().GeraRecordset("SELECT nome FROM usuario WHERE codigo = " + std::to_string(usuario), 1);
    // The name stays empty when the user's row is not found; the audit row is written all the
    // same, with the code.
    if (!rs->Eof()) nome = campo::Texto(*rs, "nome");
    rs->Close();
    const rt::Date agora = rt::Now();
    // Observations that are blank after trimming are replaced with "TELA PRINCIPAL"; otherwise the
    // text goes in untrimmed.
    return Conexao().InserirRecordset(
        "log_senhas", "data, hora, codigo_usuario, nome_usuario, historico, tela, observacoes, outros",
        LiteralData(agora) + ", " + cUtlGeral::TextoCitado(Hora(agora)) + ", " + std::to_string(usuario) + ", " +
            cUtlGeral::TextoCitado(nome) + ", " + cUtlGeral::TextoCitado(historico) + ", " +
            cUtlGeral::TextoCitado(tela) + ", " +
            cUtlGeral::TextoCitado(rt::Trim(observacao).empty() ? std::string("TELA PRINCIPAL") : observacao) + ", 'NF'",
        EmpresaLogada(), false);
}

// Returns nothing when the title is still as picked, and otherwise the message for the user. It
// has to run inside the transaction, before the first cash row is written.
std::optional<std::string> cMapTransEspecieCaixa::TituloMudadoDesdeAEscolha(const cDPContasReceberTransferir& titulo,
                                                                           const cDPPortador& origem) {
    const std::string numero = std::to_string(titulo.NumeroDocumento);
    // FOR UPDATE locks the title's row until the transaction ends, so it cannot be paid or moved
    // elsewhere between this check and the updates further on.
    auto rs = Conexao().GeraRecordset("SELECT saldo, codigo_portador FROM duplicata_receber WHERE empresa = " +
                                          std::to_string(EmpresaLogada()) + " AND numero_do_documento = " + numero +
                                          " FOR UPDATE",
                                      1);
    const bool ausente = rs->Eof();
    // The bearer is compared with the origin of the transfer, so a title held by a third bearer is
    // refused too. The balance is compared as Currency: a title picked at 150 and since paid down
    // to 100 no longer matches. Converting the picked double first avoids a mismatch from binary
    // fractions.
    const bool comoEscolhido = !ausente && campo::Longo(*rs, "codigo_portador") == origem.Codigo &&
                               campo::Moeda(*rs, "saldo") == rt::CCur(rt::Variant(titulo.ValorTitulo));
    rs->Close();
    if (comoEscolhido) return std::nullopt;
    return "O título de identificador " + numero + " (" + titulo.NomeCliente + ") foi " +
           (ausente ? "excluído" : "alterado") + " depois da pesquisa. Nenhum título foi transferido: pesquise novamente!";
}

// Gives each title its new bearer and, with baixar, settles it: archive copy, settled record,
// audit row, deletion. The first step that fails ends the loop with false, and the titles already
// handled are undone by the caller's rollback.
bool cMapTransEspecieCaixa::AtualizarPortadoresTitulos(const std::shared_ptr<rt::Collection>& titulos,
                                                       const cDPPortador& destino, bool baixar) {
    return Protege("AtualizarPortadoresTitulos", false, [&] {
        // No collection means nothing to update, which counts as success.
        if (!titulos) return true;
        const int32_t empresa = EmpresaLogada();
        const int32_t usuario = Utl().RetornaCodigoUsuarioLogado();
        for (const auto& elemento : *titulos) {
            auto t = elemento.AsObject<cDPContasReceberTransferir>();
            // Document numbers repeat per store: the store is part of the title's key.
            const std::string titulo =
                "empresa = " + std::to_string(empresa) + " AND numero_do_documento = " + std::to_string(t->NumeroDocumento);
            // Runs before the title is loaded below, so the settled record takes its bearer from
            // the row as it stands after the change.
            if (!Conexao().AlterarRecordset("duplicata_receber",
                                            "codigo_portador = " + std::to_string(destino.Codigo) +
                                                ", nome_portador = " + cUtlGeral::TextoCitado(destino.NomeBanco),
                                            titulo, empresa, false))
                return false;
            // Without settlement the title stays open under its new bearer.
            if (!baixar) continue;
            // Never settled or deleted without its archive copy.
            cDuplicataReceber receber;
            // Loads the title that the settled record is copied from; if it cannot be found, the
            // whole transfer fails.
            if (!receber.LocalizarCodigo(empresa, t->NumeroDocumento)) return false;
            if (!receber.InsertExclusão(titulo, empresa)) return false;
            cDuplicatasBaixadas b;
            // From here the title is copied field by field, as its own row is deleted at the end
            // of the loop. A new field that should survive the settlement has to be added to this
            // list.
            b.Empresa = receber.Empresa;
            b.CodigoCliente = receber.CodigoCliente;
            b.NomeCliente = receber.NomeCliente;
            b.CodigoEmitido = receber.CodigoEmitido;
            b.NomeEmitido = receber.NomeEmitido;
            b.CodigoPortador = receber.CodigoPortador;
            b.NomePortador = receber.NomePortador;
            b.NumeroDuplicata = receber.NumeroDuplicata;
            b.Banco = receber.Banco;
            b.Agencia = receber.Agencia;
            b.ValorVencimento = receber.ValorVencimento;
            b.SerieNf = receber.SerieNf;
            b.TipoDocumento = receber.TipoDocumento;
            b.NomeDocumento = receber.NomeDocumento;
            b.Vendedor = receber.Vendedor;
            b.Observacoes = receber.Observacoes;
            b.CodigoFornecedor = receber.CodigoFornecedor;
            b.NomeFornecedor = receber.NomeFornecedor;
            b.Descontados = receber.Descontados;
            b.CodigoUsuario = receber.CodigoUsuario;
            b.NomeUsuario = receber.NomeUsuario;
            b.LiquidacaoTitulos = receber.LiquidacaoTitulos;
            b.CgcTerceiro = receber.CgcTerceiro;
            b.CodigoConveniado = receber.CodigoConveniado;
            b.NomeConveniado = receber.NomeConveniado;
            b.NumeroPedido = receber.NumeroPedido;
            b.NossoNumero = receber.NossoNumero;
            b.Comissao = receber.Comissao;
            b.SequenciaNF = receber.SequenciaNF;
            b.ContaCorrente = receber.ContaCorrente;
            // The dates are cut to the day; the hour of the settlement goes separately into Time.
            b.DataEntrada = receber.DataEntrada.DatePart();
            b.DataEmissao = receber.DataEmissao.DatePart();
            b.DataVencimento = receber.DataVencimento.DatePart();
            b.DataRemessa = receber.DataRemessa.DatePart();
            b.DataPgtoComissao = receber.DataPgtoComissao.DatePart();
            b.NumeroNf = Inteiro(receber.NumeroNf);
            // The amount paid is the open balance, not the face value: a title of 300 with 200
            // still open is settled for 200. The remaining balance of the settled record is set to
            // zero below.
            b.ValorPago = receber.Saldo;
            b.ValorDosJuros = receber.ValorJuros;
            // Keeps the number of the title, so that the settled record can still be traced to it
            // after the deletion.
            b.SeqDuplicataReceber = receber.NumeroDocumento;
            b.Saldo = rt::Currency();
            b.Desconto = rt::Currency();
            b.NumeroMovimentoCaixa = 0;
            b.SequenciaDev = 0;
            // Read once per title, so that the payment date and the hour belong to the same
            // instant.
            const rt::Date agora = rt::Now();
            b.DataPagamento = b.Data = agora.DatePart();
            b.Time = Hora(agora);
            b.Perdidos = "EC";
            int32_t semPagar = 0;
            if (!b.Incluir("Transferência de Espécies", semPagar)) return false;
            if (!Audita("Baixa título N. " + b.NumeroDuplicata, "Transferência de Espécies do Caixa",
                        "Documento: " + b.NomeDocumento + " Valor: " +
                            rt::Format(rt::Variant(b.ValorVencimento), "##,###,##0.00")))
                return false;
            // The deletion comes last, after the archive copy, the settled record and the audit
            // row have succeeded.
            if (!receber.Excluir(receber.NumeroDocumento, empresa, usuario, rt::Variant(std::string()),
                                 "Transferência de Espécies", receber.NumeroDuplicata, receber.NomeCliente,
                                 rt::CStr(rt::Variant(receber.Saldo)), receber.TipoDocumento))
                return false;
        }
        return true;
    });
}

// Writes one row for the whole transfer, naming both bearers; the rows of Audita come on top of
// it, one per settled title.
bool cMapTransEspecieCaixa::InserirLogSenhas(const cDPPortador& origem, const cDPPortador& destino) {
    return Protege("InserirLogSenhas", false, [&] {
        const rt::Date agora = rt::Now();
        return Conexao().InserirRecordset(
            "log_senhas", "data, hora, codigo_usuario, nome_usuario, historico, tela, observacoes, outros",
            LiteralData(agora) + ", " + cUtlGeral::TextoCitado(Hora(agora)) + ", " +
                std::to_string(Utl().RetornaCodigoUsuarioLogado()) + ", '', " +
                cUtlGeral::TextoCitado("Transferência de espécie do portador " + std::to_string(origem.Codigo) +
                                       " para " + std::to_string(destino.Codigo)) +
                ", 'Transferência de espécie entre caixas', '', 'NF'",
            EmpresaLogada(), false);
    });
}

// Runs the transfer from start to end. A refusal comes back as a result with Resultado false and a
// message, and only the path through CommitTrans sets it to true. Whichever way the body is left
// before that, the local guard rolls back what was written.
std::shared_ptr<cDPRetorno> cMapTransEspecieCaixa::TransferirEspecies(std::shared_ptr<rt::Collection>& colTitulos,
                                                                      std::shared_ptr<cDPPortador>& cDPPortadorOrigem,
                                                                      std::shared_ptr<cDPPortador>& cDPPortadorDestino,
                                                                      int16_t& intEspecie, bool& bolBaixarTitulos) {
    // Declared outside the body, with emTransacao, so that the result object is still at hand for
    // the final return when the body ends in an exception.
    std::shared_ptr<cDPRetorno> retorno;
    bool emTransacao = false;
    auto resultado = Protege("TransferirEspecies", std::shared_ptr<cDPRetorno>(), [&]() -> std::shared_ptr<cDPRetorno> {
        // Whatever ends the body without the commit rolls the transfer back.
        struct Desfaz {
            cMapTransEspecieCaixa& m;
            bool& ativa;
            ~Desfaz() {
                // Nothing to undo when the transaction was not opened or has been committed.
                if (!ativa) return;
                ativa = false;
                // An exception that leaves a destructor ends the program, and this one may run
                // while another exception is unwinding, so a failing rollback is swallowed here.
                try {
                    m.Conexao().RollbackTrans();
                } catch (const std::exception&) {
                }
            }
        } desfaz{*this, emTransacao};
        if (!cDPPortadorOrigem || !cDPPortadorDestino) rt::Raise(rt::errnum::ObjectNotSet, "Portador não informado.");
        const auto& origem = *cDPPortadorOrigem;
        const auto& destino = *cDPPortadorDestino;
        retorno = std::make_shared<cDPRetorno>();
        // Grouping comes before BeginTrans, so a title repeated within a group is refused without
        // a transaction.
        auto grupos = ObterValoresPorEspecie(colTitulos);
        if (!grupos) rt::Raise(rt::errnum::InvalidProcedureCall, "Títulos repetidos na transferência.");
        // Clears the number left by an earlier transfer on the same instance; otherwise the new
        // rows would join the old movement.
        numeroMovimento_ = 0;
        Conexao().BeginTrans();
        // Set only after BeginTrans has returned, so the guard does not roll back a transaction
        // that never began.
        emTransacao = true;
        auto consulta = std::make_shared<dtoTelasConsulta>();
        consulta->Codigo = std::to_string(EmpresaLogada());
        cMapEmpresas().ObtemDadosEmpresa(consulta, 0);
        // The cash rows need the company's code and name, so the transfer stops when its record is
        // not found.
        if (!consulta->colecao() || consulta->colecao()->Count() == 0)
            rt::Raise(rt::errnum::ObjectNotSet, "Empresa " + consulta->Codigo + " não localizada.");
        const auto empresa = consulta->colecao()->ItemAs<cDPEmpresas>(1);
        // A title paid, moved or transferred from another workstation since
        // it was picked stops the whole transfer: no cash leaves the origin
        // for a balance it no longer holds.
        if (colTitulos)
            for (const auto& elemento : *colTitulos)
                if (auto recusa = TituloMudadoDesdeAEscolha(*elemento.AsObject<cDPContasReceberTransferir>(), origem))
                    return FalhaTransEspecie(retorno, *recusa);
        // Counts the groups from 1 for the messages below.
        int32_t posicao = 0;
        for (const auto& elemento : *grupos) {
            ++posicao;
            auto grupo = elemento.AsObject<cDPSaldoCaixa>();
            // Cleared for each group, so that a journal link or header cannot pick up the cash
            // rows of the group before.
            numeroDebito_ = numeroCredito_ = 0;
            const std::string especie = std::to_string(grupo->Especie);
            // The order of the four steps is fixed: the debit sets the movement number, the credit
            // uses it, and the journal and the transfer record need the numbers of both rows.
            if (!RetirarTransferenciaCaixa(*grupo, origem, destino, *empresa))
                return FalhaTransEspecie(retorno, "Ocorreu um problema na retirada de " + especie + " do caixa " +
                                                      std::to_string(origem.Codigo) + "!");
            if (!InserirTransferenciaCaixa(*grupo, origem, destino, *empresa, intEspecie))
                return FalhaTransEspecie(retorno, "Ocorreu um problema na entrada de " + especie + " do caixa " +
                                                      std::to_string(destino.Codigo) + "!");
            if (!InserirMovimentacaoContabil(rt::Now().DatePart(), empresa->Codigo, grupo->ValorEntradas, origem,
                                             destino))
                return FalhaTransEspecie(
                    retorno, "Ocorreu um problema no lançamento Contábil no item: " + std::to_string(posicao) + " !");
            if (!InserirDadosTranferenciaPortadores(*grupo))
                return FalhaTransEspecie(retorno,
                                         "Ocorreu um problema no lançamento dos dados da transferência no item: " +
                                             std::to_string(posicao) + "! ");
        }
        // The titles change only after all groups are booked, and the log row is written only when
        // the titles went through.
        if (!AtualizarPortadoresTitulos(colTitulos, destino, bolBaixarTitulos) || !InserirLogSenhas(origem, destino))
            return FalhaTransEspecie(retorno, "Ocorreu um problema ao atualizar os portadores dos títulos!");
        Conexao().CommitTrans();
        // Cleared only after the commit has returned; if CommitTrans raises, the guard still tries
        // the rollback.
        emTransacao = false;
        retorno->Resultado = true;
        return retorno;
    });
    // When Protege hands back its empty fallback, the caller gets the result object as the body
    // left it. It is null if the bearers were missing, since that check comes before it is
    // created.
    return resultado ? resultado : retorno;
}
