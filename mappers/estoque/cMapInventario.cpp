/*
 * Runs SQL over tb_inventario and its related tables, with the entry points that read or write
 * data wrapped in Protege, which reports a raised error and hands back the fallback value it was
 * given. Saving writes the inventory row, then the rows that depend on its key; closing or
 * reopening writes the new situation, then adds or removes accounting entries in the same
 * transaction. LancaFechamento marks its entries with the inventory's key and the type 'INV', and
 * RetiraLancamentos finds them again by that mark, so the two must change together. The period
 * checks rest mostly on UltimaData, and on inventories being dated the first day of their month.
 */
#include <mappers/estoque/cMapInventario.h>

#include <mappers/configuracao/cMapPlanoConta.h>
#include <mappers/contabil/LancamentoDaLoja.h>
#include <mappers/empresa/cMapEmpresas.h>
#include <mappers/estoque/CamposItensEstoque.h>
#include <mappers/estoque/cMapConsertaEstoque.h>
#include <mappers/estoque/cMapEstoque.h>
#include <mappers/estoque/cMapItemInventario.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/ChaveDaLoja.h>
#include <mappers/frame/ChavesDadas.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/contabil/cDPContaContabil.h>
#include <domain/contabil/cDPContasPadrao.h>
#include <domain/contabil/cDPFechamentoEstoqueContabil.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/estoque/cDPInventario.h>
#include <domain/estoque/dtoTelaEncInventario.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

COM_REGISTER_CLASS(cMapInventario, "Jarnel.cMapInventario");

namespace {

// Zero-padded day, month and year for the audit texts: 1 March 2024 gives "01/03/2024", ten
// characters, which fits the buffer with its terminator.
std::string DataTextoInventario(const rt::Date& d) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", rt::Day(d), rt::Month(d), rt::Year(d));
    return texto;
}

// Month and year for the deletion message, 1 March 2024 giving "03/2024". LancaFechamento builds
// the same form for the histories of its entries.
std::string MesAno(const rt::Date& d) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d/%04d", rt::Month(d), rt::Year(d));
    return texto;
}

// Drops the day so that two dates can be compared by month: 15 and 30 April 2024 both become 1
// April 2024.
rt::Date PrimeiroDia(const rt::Date& d) { return rt::DateSerial(rt::Year(d), rt::Month(d), 1); }

}  // namespace

cMapInventario::cMapInventario() : cMapeador("cMapInventario", Nivel::Proprio) {}

rt::Date cMapInventario::DataDoLancamento(const rt::Date& dataInventario) {
    // Day 0 of a month is the last day of the month before. For an inventory of 1 March 2024 this
    // is 29 February 2024, and one month later gives 29 March, so the result is not always the
    // last day of the inventory's month.
    const rt::Date ultimoDoAnterior = rt::DateSerial(rt::Year(dataInventario), rt::Month(dataInventario), 0);
    return rt::DateAdd("m", 1, ultimoDoAnterior);
}

// Called by SalvarInventario for a new inventory, inside its transaction. A key that cannot be
// made raises, and the save's inner Protege turns that into a failed step.
int32_t cMapInventario::ProximaChave() {
    return ProximaChaveDaLoja(Gerente(), Utl(), "tb_inventario_pk_inventario_seq");
}

// Looks the inventory up by the company and exact date already set in the object, then fills that
// same object with the key, date, situation and company found.
bool cMapInventario::ObtemDadosInventario(std::shared_ptr<cDPInventario>& DPInventario) {
    return Protege("cIMapInventario_ObtemDadosInventario", false, [&] {
        auto& inventario = prop::Definido(DPInventario);
        // The inner join means an inventory without items is not found here. The join gives one
        // row for each item, and the GROUP BY folds them back: an inventory with 500 items still
        // comes out as one row. Should several inventories share the date, the order puts the
        // lowest key first, and that row is the one read.
        auto rs = Consulta("SELECT TINV.fk_empresa, TINV.pk_inventario, TINV.data_inventario, TINV.situacao FROM "
                           "tb_inventario TINV INNER JOIN tb_item_inventario INV ON INV.fk_empresa = TINV.fk_empresa "
                           "AND INV.fk_inventario = TINV.pk_inventario WHERE TINV.fk_empresa = " +
                               std::to_string(inventario.DPEmpresa()->Codigo) + " AND TINV.data_inventario = " +
                               Utl().preparaData(inventario.DataInventario) +
                               " GROUP BY TINV.fk_empresa, TINV.pk_inventario, TINV.data_inventario, TINV.situacao "
                               "ORDER BY TINV.fk_empresa, TINV.pk_inventario",
                           1);
        if (!rs) return false;
        if (!rs->Eof()) {
            // Only the code is set here; PreencheDPEmpresa is given the object to complete before
            // it replaces the inventory's company.
            auto empresa = std::make_shared<cDPEmpresas>();
            empresa->Codigo = campo::Longo(*rs, "fk_empresa");
            inventario.Identificador = campo::Longo(*rs, "pk_inventario");
            inventario.DataInventario = campo::Data(*rs, "data_inventario");
            inventario.Situacao = static_cast<eTipoSituacaoFechInventario>(campo::Longo(*rs, "situacao"));
            // The needed columns have been copied by now, so the recordset is closed before the
            // company mapper does its own work.
            rs->Close();
            cMapEmpresas().PreencheDPEmpresa(empresa);
            inventario.DPEmpresa(empresa);
        } else {
            rs->Close();
        }
        // True means the query ran, not that an inventory was found. With no matching row the
        // object keeps the values it came with, so a caller has to look at the key to tell the two
        // cases apart.
        return true;
    });
}

// With bolAlterar false a new inventory is inserted under a fresh key; with true the existing row
// is updated by the key in the object. The work is one chain of steps in one transaction, where
// the first step that returns false ends the save.
bool cMapInventario::SalvarInventario(const std::shared_ptr<cDPInventario>& DPInventario, bool& bolAlterar) {
    return Protege("cIMapInventario_SalvarInventario", false, [&] {
        auto& inventario = prop::Definido(DPInventario);
        const int32_t empresa = inventario.DPEmpresa()->Codigo;
        const std::string situacao = "'" + std::to_string(static_cast<int32_t>(inventario.Situacao)) + "'";
        // The steps are kept in a lambda so that they can run under a Protege of their own, inside
        // the transaction. An error raised in them then comes back as false and reaches the
        // rollback and the alert below, instead of leaving the whole method at once.
        auto passos = [&] {
            cMapItemInventario itens;
            if (!bolAlterar) {
                // The key goes into the object before anything is written, because the item mapper
                // receives the same object and takes the inventory's identity from it.
                inventario.Identificador = ProximaChave();
                ColunasSql c;
                c.Numero("fk_empresa", empresa).Numero("pk_inventario", inventario.Identificador);
                // The inventory row is inserted before its items, which refer to it by company and
                // key.
                if (!Gerente().InserirRecordset("tb_inventario", c.Colunas() + ", situacao, data_inventario",
                                                c.Valores() + ", " + situacao + ", " +
                                                    Utl().preparaData(inventario.DataInventario),
                                                empresa, false))
                    return false;
                // The audit note belongs to the save: if it cannot be written, the inserted row is
                // rolled back with it. FecharReabrirInventario treats its note differently.
                if (!Audita("Inventário gerado para o período " + DataTextoInventario(inventario.DataInventario),
                            "Encerramento de Inventário", empresa))
                    return false;
                return rt::CBool(itens.PersisteDadosnaTabela(DPInventario, false));
            }
            // On an existing inventory only the situation is written. Company and key serve to
            // find the row, and a date changed in the object is not stored by this statement.
            if (!Gerente().AlterarRecordset("tb_inventario", "situacao = " + situacao,
                                            "pk_inventario = " + std::to_string(inventario.Identificador) +
                                                " AND fk_empresa = " + std::to_string(empresa),
                                            empresa, false))
                return false;
            if (!Audita("Alteração de inventário do período " + DataTextoInventario(inventario.DataInventario),
                        "Encerramento de Inventário", empresa))
                return false;
            // Stock corrections are saved on the update path alone, before the items. A new
            // inventory has returned by this point.
            auto correcoes = inventario.colConsertaEstoque();
            bool alteracao = true;
            if (!rt::CBool(cMapConsertaEstoque().PersisteDadosnaTabela(correcoes, alteracao))) return false;
            return rt::CBool(itens.PersisteDadosnaTabela(DPInventario, true));
        };
        bool feito = false;
        ChavesDadas chaves;
        // Must come before passos runs, while Identificador still holds the value the caller gave,
        // since ProximaChave's result overwrites it. Confirma follows only after a save that went
        // through.
        chaves.Guarda(inventario.Identificador);
        {
            // The inner block ends the transaction's life before the alert below is raised, so the
            // message never comes while the transaction is open.
            TransacaoPersistencia transacao(Gerente());
            // A step that raises (a key that cannot be made) is reported
            // and ends the save like a failed write: rolled back, with the
            // save's own message.
            feito = Protege("cIMapInventario_SalvarInventario", false, passos);
            if (feito) transacao.Confirma();
            else transacao.Desfaz();
        }
        if (feito) chaves.Confirma();
        else Erros().Alerta("Inconsistência na atualização dos dados", 48);
        return feito;
    });
}

// Removes the inventory together with what hangs on it, in one transaction, and tells the user the
// outcome either way.
bool cMapInventario::ExcluirInventario(const std::shared_ptr<cDPInventario>& DPInventario) {
    return Protege("cIMapInventario_ExcluirInventario", false, [&] {
        auto& inventario = prop::Definido(DPInventario);
        const int32_t empresa = inventario.DPEmpresa()->Codigo;
        bool feito = false;
        {
            TransacaoPersistencia transacao(Gerente());
            // The order goes from the dependent rows to the inventory itself: accounting entries,
            // items, then the row they point to. The && stops at the first failure, so the
            // inventory row is not deleted when its entries or items could not be.
            // RetiraLancamentos also answers true when there was nothing to remove, which lets an
            // inventory that was never posted be deleted.
            feito = RetiraLancamentos(inventario) && cMapItemInventario().ExcluiItemInventario(DPInventario) &&
                    Gerente().DeleteSintetico("tb_inventario",
                                              "fk_empresa = " + std::to_string(empresa) +
                                                  " AND pk_inventario = " + std::to_string(inventario.Identificador),
                                              empresa, false, false);
            if (feito) transacao.Confirma();
            else transacao.Desfaz();
        }
        if (feito)
            Erros().Alerta("Inventário do Período " + MesAno(inventario.DataInventario) + " excluído com sucesso!", 64);
        else
            Erros().Alerta("Inconsistência na exclusão de registros", 48);
        return feito;
    });
}

// The caller sets Situacao to the wanted state before the call, and that value is both stored and
// used to choose the direction.
bool cMapInventario::FecharReabrirInventario(const std::shared_ptr<cDPInventario>& DPInventario) {
    return Protege("cIMapInventario_FecharReabrirInventario", false, [&] {
        auto& inventario = prop::Definido(DPInventario);
        const int32_t empresa = inventario.DPEmpresa()->Codigo;
        // Only Fechado posts entries; any other situation takes the reopening path and removes
        // them.
        const bool fecha = inventario.Situacao == eTipoSituacaoFechInventario::Fechado;
        {
            TransacaoPersistencia transacao(Gerente());
            if (!Gerente().AlterarRecordset(
                    "tb_inventario", "situacao = '" + std::to_string(static_cast<int32_t>(inventario.Situacao)) + "'",
                    "pk_inventario = " + std::to_string(inventario.Identificador) +
                        " AND fk_empresa = " + std::to_string(empresa),
                    empresa, false))
                return false;
            // Runs before Confirma, so a situation is confirmed only together with its entries. If
            // posting or removal fails, the method leaves with the transaction unconfirmed and the
            // new situation is not kept.
            if (!(fecha ? LancaFechamento(inventario) : RetiraLancamentos(inventario))) return false;
            transacao.Confirma();
        }
        // Written after the transaction has been confirmed, and its result is not looked at: the
        // closing or reopening stands and true is returned even when the note fails. In
        // SalvarInventario a failed note undoes the save.
        Audita(std::string(fecha ? "Fechamento" : "Reabertura") + " do inventário período " +
                   DataTextoInventario(inventario.DataInventario),
               "Encerramento de Inventário", empresa);
        return true;
    });
}

// Returns true both when the two entries were posted and when there was nothing to post, so true
// lets the closing go on. False stops it and leaves the situation change unconfirmed.
bool cMapInventario::LancaFechamento(const cDPInventario& inventario) {
    if (!UsaContabil(inventario.DPEmpresa()->Codigo)) return true;
    auto padrao = cMapPlanoConta().ObterContasPadrao();
    if (!padrao) return false;
    // Shows the message and gives false, so that each missing account below can end the method in
    // one statement.
    auto falta = [&](const char* texto) {
        Erros().Alerta(texto, 48);
        return false;
    };
    // The three default accounts are required as soon as the company uses accounting, before it is
    // known whether this closing asks for entries.
    if (!padrao->ContaEstoque) return falta("Conta contábil padrão do Estoque não localizada nos parâmetros!");
    if (!padrao->ContaEstoqueInicial)
        return falta("Conta contábil padrão do Estoque inicial não localizada nos parâmetros!");
    if (!padrao->ContaEstoqueFinal) return falta("Conta contábil padrão do Estoque final não localizada nos parâmetros!");
    const auto& fechamento = inventario.FechamentoEstoque;
    // A closing that carries no accounting data, or does not ask for posting, is still a valid
    // closing.
    if (!fechamento || !fechamento->LancarContabil) return true;
    const int32_t empresa = inventario.DPEmpresa()->Codigo;
    char mes[16];
    std::snprintf(mes, sizeof mes, "%02d/%04d", rt::Month(inventario.DataInventario), rt::Year(inventario.DataInventario));
    // Posts one entry from the debit account to the credit account. It must run inside the
    // caller's transaction so that both entries and the new situation stand or fall together.
    auto lanca = [&](const std::string& historico, const std::string& debito, const std::string& credito,
                     double valor) {
        LancamentoDaLoja lancamento;
        lancamento.data = DataDoLancamento(inventario.DataInventario);
        lancamento.historico = historico + mes;
        lancamento.ligacoes.resize(1);
        // This link is how the entry is found again: RetiraLancamentos and
        // VerificarFechamentoContabil both search for the type 'INV' with the inventory's key. A
        // changed type here would leave the entries behind on reopening.
        lancamento.ligacoes[0].Numero("fk_inventario", inventario.Identificador).Texto("tipo_movimento", "INV");
        lancamento.contaDebito = debito;
        lancamento.contaCredito = credito;
        lancamento.valor = valor;
        // A key of 0 means the entry was not made; any other value counts as success.
        return LancaComChaveDaLoja(Gerente(), Utl(), empresa, lancamento) != 0;
    };
    const std::string estoque = padrao->ContaEstoque->NumeroConta;
    // The opening and closing accounts come from the inventory's own closing data, while the stock
    // account comes from the defaults. The default opening and closing accounts were checked above
    // for presence only.
    const std::string inicial = fechamento->ContaSaldoInicial ? fechamento->ContaSaldoInicial->NumeroConta : "";
    const std::string final_ = fechamento->ContaSaldoFinal ? fechamento->ContaSaldoFinal->NumeroConta : "";
    // The opening balance leaves the stock account and the closing balance enters it. With 1000.00
    // opening and 1500.00 closing, stock is credited 1000.00 and debited 1500.00, a net rise of
    // 500.00. The second entry is tried only after the first succeeded.
    return lanca("ESTOQUE INICIAL ENCERRAMENTO DO INVENTÁRIO ", inicial, estoque, fechamento->SaldoInicial) &&
           lanca("ESTOQUE FINAL ENCERRAMENTO DO INVENTÁRIO ", estoque, final_, fechamento->SaldoFinal);
}

// Undoes LancaFechamento for reopening and deletion, and expects the caller's transaction to be
// open. With the accounting switch off nothing is searched or removed, and the step counts as
// done.
bool cMapInventario::RetiraLancamentos(const cDPInventario& inventario) {
    if (!UsaContabil(inventario.DPEmpresa()->Codigo)) return true;
    const int32_t empresa = inventario.DPEmpresa()->Codigo;
    const std::string daLoja = "empresa = " + std::to_string(empresa);
    // Must match the link columns written by LancaFechamento. The same text serves the search and
    // the deletion of the links.
    const std::string ligacoes = daLoja + " AND tipo_movimento = 'INV' AND fk_inventario = " +
                                 std::to_string(inventario.Identificador);
    auto rs = Consulta("SELECT fk_movimento_contabil FROM tb_movimento_fiscal_movimento_contabil WHERE " + ligacoes);
    if (!rs) return false;
    // Collects the entries' keys as a list for IN: entries 101 and 102 give "101, 102". They have
    // to be read before the deletions, since the links that lead to them are deleted too.
    std::string chaves;
    for (; !rs->Eof(); rs->MoveNext())
        chaves += (chaves.empty() ? "" : ", ") + std::to_string(campo::Longo(*rs, "fk_movimento_contabil"));
    rs->Close();
    // An inventory closed without posting has no links. Returning here also avoids an empty IN (),
    // which is not valid SQL.
    if (chaves.empty()) return true;
    // Lines, links, then the entries; each must remove a row, and each
    // removal goes to the other stores with the reopening.
    return Gerente().DeleteSintetico("tb_movimento_conta_contabil",
                                     daLoja + " AND fk_movimento_contabil IN (" + chaves + ")", empresa, true, false) &&
           Gerente().DeleteSintetico("tb_movimento_fiscal_movimento_contabil", ligacoes, empresa, true, false) &&
           Gerente().DeleteSintetico("tb_movimento_contabil", "pk_movimento_contabil IN (" + chaves + ")", empresa,
                                     true, false);
}

// Shared by the period checks. The result is the stored date, not moved to the first of the month;
// callers that compare months do that themselves.
rt::Date cMapInventario::UltimaData(int32_t empresa, int32_t situacao) {
    auto rs = Consulta("SELECT MAX(data_inventario) AS ultima FROM tb_inventario WHERE fk_empresa = " +
                       std::to_string(empresa) + " AND situacao = " + std::to_string(situacao));
    // A failed read raises instead of giving the empty date, because callers take the empty date
    // to mean that the company has no such inventory. The caller's Protege then returns its own
    // fallback.
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler os inventários.");
    // MAX without GROUP BY gives one row even when nothing matches, with Null in it. The case of
    // no inventory therefore shows up in the column's value rather than as an end of file, and
    // callers test it with IsZero.
    const rt::Date data = rs->Eof() ? rt::Date() : campo::Data(*rs, "ultima");
    rs->Close();
    return data;
}

rt::Date cMapInventario::RetornaMesAnoUltimoInventarioFechado(int32_t lngEmpresa,
                                                              RefOpcional<eTipoSituacaoFechInventario> eStatus) {
    return Protege("cIMapInventario_RetornaMesAnoUltimoInventarioFechado", rt::Date(), [&] {
        // Situation 0 stands for no choice and becomes Fechado. The assignment goes through the
        // reference, so a variable passed by the caller is changed as well.
        if (static_cast<int32_t>(eStatus()) == 0) eStatus() = eTipoSituacaoFechInventario::Fechado;
        return UltimaData(lngEmpresa, static_cast<int32_t>(eStatus()));
    });
}

rt::Date cMapInventario::RetornaMesAnoUltimoInventario(int32_t lngEmpresa) {
    return Protege("RetornaMesAnoUltimoInventario", rt::Date(), [&] {
        const rt::Date ultima = UltimaData(lngEmpresa, 2);
        // The empty date is returned as it is. PrimeiroDia would turn it into the first of
        // December 1899, a real date that IsZero no longer recognises.
        return ultima.IsZero() ? ultima : PrimeiroDia(ultima);
    });
}

void cMapInventario::RetornaDadosProgressBar(int32_t& lngRegistroTotal, int32_t& lngRegistroUn) {
    // This class walks no rows of its own: the inventory screen follows the
    // stock processing's progress.
    lngRegistroTotal = 0;
    lngRegistroUn = 0;
}

// True when the company has an inventory on exactly this date, whatever its situation. A failed
// read also answers false, so false is not proof that none exists.
bool cMapInventario::VerificaEncerramento(const std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv) {
    return Protege("cIMapInventario_VerificaEncerramento", false, [&] {
        auto inventario = prop::Definido(dtoTelaEncInv).DPInventario();
        auto rs = Consulta("SELECT 1 FROM tb_inventario WHERE fk_empresa = " +
                           std::to_string(inventario->DPEmpresa()->Codigo) +
                           " AND data_inventario = " + Utl().preparaData(inventario->DataInventario));
        if (!rs) return false;
        const bool existe = !rs->Eof();
        rs->Close();
        return existe;
    });
}

void cMapInventario::PreencheComboPesquisaInventario(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                     std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    // The 0 results carry no meaning: Protege returns the value of its lambda, and this method has
    // none to give.
    Protege("cIMapInventario_PreencheComboPesquisaInventario", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado, CamposItensEstoque());
        return 0;
    });
}

// Lets months be closed in sequence: the inventory dated one month before must exist with
// situation 2. For 1 March 2024 that is the one dated 1 February 2024.
bool cMapInventario::VerificaSeInventarioAnteriorEstaFechado(const std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv) {
    return Protege("cIMapInventario_VerificaSeInventarioAnteriorEstaFechado", false, [&] {
        auto inventario = prop::Definido(dtoTelaEncInv).DPInventario();
        const int32_t empresa = inventario->DPEmpresa()->Codigo;
        // A company with no closed inventory yet has no predecessor to demand, so its first one
        // passes.
        if (UltimaData(empresa, 2).IsZero()) return true;
        const rt::Date anterior = rt::DateAdd("m", -1, inventario->DataInventario);
        // The date is compared for equality, so the check depends on inventories being stored on
        // the first of the month. A skipped month counts as not closed, even if an earlier month
        // is closed.
        auto rs = Consulta("SELECT 1 FROM tb_inventario WHERE fk_empresa = " + std::to_string(empresa) +
                           " AND situacao = 2 AND data_inventario = " + Utl().preparaData(anterior));
        if (!rs) return false;
        const bool fechado = !rs->Eof();
        rs->Close();
        return fechado;
    });
}

// Looks for a strictly later date, so the inventory itself never counts. Later inventories with
// situation 3 are ignored: for 1 March 2024, one of 1 April with situation 1 or 2 gives true, one
// with situation 3 does not.
bool cMapInventario::VerificaSeExisteInventarioPosterior(const std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv) {
    return Protege("cIMapInventario_VerificaSeExisteInventarioPosterior", false, [&] {
        auto inventario = prop::Definido(dtoTelaEncInv).DPInventario();
        auto rs = Consulta("SELECT 1 FROM tb_inventario WHERE fk_empresa = " +
                           std::to_string(inventario->DPEmpresa()->Codigo) + " AND data_inventario > " +
                           Utl().preparaData(inventario->DataInventario) + " AND situacao <> 3");
        if (!rs) return false;
        const bool existe = !rs->Eof();
        rs->Close();
        return existe;
    });
}

// Gives the text to show when a past month is still waiting to be closed, and empty text when
// nothing is pending.
std::string cMapInventario::MensagemInventarioAberto(int32_t lngEmpresa) {
    return Protege("cIMapInventario_MensagemInventarioAberto", std::string(), [&] {
        // None closed: the month after the empty date, January 1900.
        const rt::Date ultima = UltimaData(lngEmpresa, 2);
        // DateSerial carries month 13 into the next year: after a last closing of December 2024,
        // the pending month is 1 January 2025.
        const rt::Date pendente = ultima.IsZero() ? rt::DateSerial(1900, 1, 1)
                                                  : rt::DateSerial(rt::Year(ultima), rt::Month(ultima) + 1, 1);
        // The current month is not yet due. In March 2024, a last closing in January makes
        // February pending and gives the message with month 2; a last closing in February makes
        // March pending, which is not before 1 March, so the text is empty.
        if (pendente < PrimeiroDia(rt::Today()))
            return "Inventário do mês " + std::to_string(rt::Month(pendente)) + " se encontra pendente de fechamento!";
        return std::string();
    });
}

// Tells whether a date falls in a later month than the company's latest inventories of situations
// 1 and 2. No inventory in either situation means there is nothing to be later than, and the
// answer is true.
bool cMapInventario::verificaDataPosteriorAoUltimoInventario(rt::Date& dtaData, int32_t& lngEmpresa) {
    return Protege("cIMapInventario_verificaDataPosteriorAoUltimoInventario", false, [&] {
        // The caller's own variable is moved to the first of its month and keeps that value after
        // the call.
        dtaData = PrimeiroDia(dtaData);
        for (int32_t situacao : {1, 2}) {
            const rt::Date ultima = UltimaData(lngEmpresa, situacao);
            // Both sides are first days of a month, so the same month fails: for 15 April 2024, a
            // latest inventory in April gives false and one in March passes.
            if (!ultima.IsZero() && !(PrimeiroDia(ultima) < dtaData)) return false;
        }
        return true;
    });
}

// Strips leading zeros when the store's setting says product codes are numeric: " 000123 " becomes
// "123". The caller's string is not changed; the result is a new one.
std::string cMapInventario::ObterCodigoProdutoFormatado(std::string& strCodigo) {
    return Protege("cIMapInventario_ObterCodigoProdutoFormatado", std::string(), [&] {
        auto rs = Consulta("SELECT codigo_produto_numerico FROM dados_impressora WHERE fk_empresa = " +
                               std::to_string(EmpresaLogada()),
                           1);
        // When the setting cannot be read, or is not 1, the code goes back exactly as it came,
        // spaces included.
        if (!rs) return strCodigo;
        const bool numerico = !rs->Eof() && campo::Longo(*rs, "codigo_produto_numerico") == 1;
        rs->Close();
        if (!numerico) return strCodigo;
        // The leading zeros are dropped from the digits themselves: a code
        // of any length keeps every digit (through a number, a long bar code
        // would lose its last ones), and a code that is no whole number
        // ("ABC", "12A") is no numeric code and stays as it is.
        const std::string digitos = rt::Trim(strCodigo);
        // The character is taken as unsigned because isdigit is undefined for negative values,
        // which accented letters can have where char is signed.
        if (digitos.empty() || !std::all_of(digitos.begin(), digitos.end(),
                                            [](unsigned char c) { return std::isdigit(c) != 0; }))
            return strCodigo;
        const size_t primeiro = digitos.find_first_not_of('0');
        // A code made of zeros alone has no first other digit, so "000" becomes "0" rather than
        // empty text.
        return primeiro == std::string::npos ? std::string("0") : digitos.substr(primeiro);
    });
}

bool cMapInventario::VerificarUtilizacaoContabil() {
    // Asks about the company logged in, whereas closing and reopening ask about the inventory's
    // own company.
    return Protege("cIMapInventario_VerificarUtilizacaoContabil", false, [&] { return UsaContabil(EmpresaLogada()); });
}

bool cMapInventario::UsaContabil(int32_t empresa) {
    // The store's own parameters row: another store's may come first.
    auto rs = Consulta("SELECT controlar_contabil FROM dados_impressora WHERE fk_empresa = " + std::to_string(empresa),
                       1);
    // A failed read must not pass for accounting switched off: LancaFechamento would then return
    // true and the inventory would be closed without its entries. Raising ends the operation
    // instead.
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler os parâmetros da empresa.");
    // A company without a parameters row counts as not using accounting; any value other than 0
    // switches it on.
    const bool usa = !rs->Eof() && campo::Longo(*rs, "controlar_contabil") != 0;
    rs->Close();
    return usa;
}

// For queries whose caller knows the inventory's key but not its company. The parentheses let it
// stand on the right of an equals sign, and an unknown key gives Null, which matches no row.
std::string cMapInventario::LojaDoInventario(int32_t inventario) {
    return "(SELECT fk_empresa FROM tb_inventario WHERE pk_inventario = " + std::to_string(inventario) + ")";
}

// Works out the balances for closing an inventory: the final ones from its items, the opening one
// from the last accounting closing before strData. Returns null when the default opening or
// closing account is missing or a read fails.
std::shared_ptr<cDPFechamentoEstoqueContabil> cMapInventario::ObterValoresFechamentoEstoque(int32_t& lngInventario,
                                                                                          std::string& strData) {
    return Protege("cIMapInventario_ObterValoresFechamentoEstoque", std::shared_ptr<cDPFechamentoEstoqueContabil>(),
                   [&]() -> std::shared_ptr<cDPFechamentoEstoqueContabil> {
                       auto padrao = cMapPlanoConta().ObterContasPadrao();
                       if (!padrao || !padrao->ContaEstoqueInicial || !padrao->ContaEstoqueFinal) return nullptr;
                       auto valores = std::make_shared<cDPFechamentoEstoqueContabil>();
                       valores->ContaSaldoInicial = padrao->ContaEstoqueInicial;
                       valores->ContaSaldoFinal = padrao->ContaEstoqueFinal;
                       // Sums over no resale item are 0, not Null.
                       auto rs = Consulta(
                           "SELECT COALESCE(SUM(INV.quantidade * INV.preco_de_custo), 0) AS saldo, "
                           "COALESCE(SUM(INV.quantidade * INV.preco_custo_medio), 0) AS medio FROM tb_item_inventario "
                           "INV INNER JOIN produto PD ON PD.codigo = INV.fk_produto WHERE INV.fk_inventario = " +
                           std::to_string(lngInventario) + " AND INV.fk_empresa = " + LojaDoInventario(lngInventario) +
                           " AND PD.industria_revenda = 'R'");
                       if (!rs) return nullptr;
                       // Read without an Eof test because a sum without GROUP BY always gives one
                       // row. Ten units at 5.00 and four at 2.50 make a final balance of 60.00;
                       // the second sum does the same with the average cost.
                       valores->SaldoFinal = campo::Duplo(*rs, "saldo");
                       valores->SaldoFinalMedio = campo::Duplo(*rs, "medio");
                       rs->Close();
                       // The inventory's own store's closings (one stored with
                       // no company is nobody's).
                       auto anterior = Consulta(
                           "SELECT FCI.saldo_final FROM tb_fechamento_contabil FC INNER JOIN "
                           "tb_fechamento_contabil_item FCI ON FCI.fk_fechamento_contabil = FC.pk_fechamento_contabil "
                           "WHERE FC.empresa = " + LojaDoInventario(lngInventario) +
                               " AND COALESCE(FC.substituido, false) = false AND FC.data_final < " +
                               Utl().preparaData(cMapEstoque::LeData(strData)) + " AND " +
                               Utl().sqlTexto("", 2, "FCI.fk_conta_contabil = ",
                                              rt::Variant(padrao->ContaEstoqueFinal->NumeroConta)) +
                               " ORDER BY FC.data_final DESC",
                           1);
                       if (!anterior) return nullptr;
                       // The query lists closings that end before strData, newest first, so the
                       // balance left in the closing account by the latest one opens this period.
                       // For 31 March, a closing of 29 February is taken before one of 31 January.
                       // Without an earlier closing, SaldoInicial keeps the value the object was
                       // created with.
                       if (!anterior->Eof()) valores->SaldoInicial = campo::Duplo(*anterior, "saldo_final");
                       anterior->Close();
                       return valores;
                   });
}

// True when an account touched by this inventory's entries is part of an accounting closing of the
// same company in the month of strData. Closings marked as replaced do not count, and a Null mark
// is read as not replaced.
bool cMapInventario::VerificarFechamentoContabil(int32_t& lngInventario, std::string& strData) {
    return Protege("cIMapInventario_VerificarFechamentoContabil", false, [&] {
        const rt::Date data = cMapEstoque::LeData(strData);
        // The path runs from the inventory's 'INV' links to the lines of those entries, then by
        // account to the closing's items and the closing itself. An inventory without posted
        // entries therefore gives false. The closing is matched by month and year, so any final
        // day within March 2024 matches a strData in that month.
        auto rs = Consulta(
            "SELECT 1 FROM tb_movimento_conta_contabil MCC INNER JOIN tb_movimento_fiscal_movimento_contabil MF ON "
            "MF.fk_movimento_contabil = MCC.fk_movimento_contabil AND MF.tipo_movimento = 'INV' INNER JOIN "
            "tb_fechamento_contabil_item FCI ON FCI.fk_conta_contabil = MCC.fk_conta_contabil INNER JOIN "
            "tb_fechamento_contabil FC ON FC.pk_fechamento_contabil = FCI.fk_fechamento_contabil AND FC.empresa = "
            "MF.empresa WHERE MF.fk_inventario = " + std::to_string(lngInventario) +
            " AND COALESCE(FC.substituido, false) = false AND EXTRACT(MONTH FROM FC.data_final) = " +
            std::to_string(rt::Month(data)) + " AND EXTRACT(YEAR FROM FC.data_final) = " + std::to_string(rt::Year(data)),
            1);
        if (!rs) return false;
        const bool fechado = !rs->Eof();
        rs->Close();
        return fechado;
    });
}
