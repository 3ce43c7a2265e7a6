/*
 * Keeps the stock addresses of a store, the balance of each product at them and the movements that
 * explain those balances. Balance changes follow one path: the balance row is created or added to,
 * an adjustment row is inserted, a movement of type T points to that adjustment, and an audit
 * entry closes the chain, all within one transaction of the outermost call. The comparison then
 * sums the movements and sets them against the stored balances, and its rows are the input of the
 * update that brings the balances into line. Registration and balance changes report failure in a
 * cDPRetorno, so callers have to look at Resultado.
 */
#include <mappers/estoque/cMapEnderecoEstoque.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/produtos/cDPEnderecoEstoque.h>
#include <domain/produtos/cDPEstoque.h>
#include <domain/produtos/cDPFiltrosEnderecoEstoque.h>
#include <domain/produtos/cDPMovimentacaoEndEstoque.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>
#include <domain/produtos/cDPTransferenciaEndEstoque.h>
#include <domain/produtos/dtoEnderecoEstoqueProc.h>
#include <domain/resultados/cDPRetorno.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

#include <exception>
#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>
#include <string_view>

COM_REGISTER_CLASS(cMapEnderecoEstoque, "Jarnel.cMapEnderecoEstoque");

namespace {

// Answered when the audit row cannot be written. The callers return it before confirming, so a
// change without its audit entry is not kept.
constexpr const char* kFalhaLog = "Falha ao inserir o log de senhas!";

// The code is filled in by a successful save of an address and stays 0 in the other answers.
std::shared_ptr<cDPRetorno> Resposta(bool resultado, std::string mensagem = {}, int32_t codigo = 0) {
    auto r = std::make_shared<cDPRetorno>();
    r->Resultado = resultado;
    r->Mensagem = std::move(mensagem);
    r->CodigoRegistro = codigo;
    return r;
}

// The balance changes answer a failure in their result, the error's text
// after the operation's prefix; a transaction open in the body has been
// rolled back by then.
template <class F>
std::shared_ptr<cDPRetorno> RespondeFalha(std::string_view prefixo, F&& corpo) {
    // Because the exception ends here, a balance change called from another one reports its
    // trouble as a result with Resultado false, not as an exception. An outer method must
    // therefore test that result before it confirms its transaction.
    try {
        return std::forward<F>(corpo)();
    } catch (const std::exception& e) {
        return Resposta(false, std::string(prefixo) + e.what());
    }
}

std::string Literal(const std::string& texto) { return cUtlGeral::TextoCitado(texto); }
// For amounts written or added in SQL. The equality test on a stored balance uses Exato instead,
// which keeps every digit needed.
std::string Quantidade(double valor) { return cUtlGeral::LiteralDecimal(rt::Variant(valor)); }
std::string Booleano(bool valor) { return valor ? "true" : "false"; }
// A stored double as text that reads back as the same double.
std::string Exato(double valor) {
    // Seventeen significant digits are enough to bring any IEEE double back unchanged: 0.1 is
    // written as 0.10000000000000001. The classic locale fixes the decimal point and leaves out
    // digit grouping, so the text is valid SQL whatever locale the program runs in.
    std::ostringstream texto;
    texto.imbue(std::locale::classic());
    texto << std::setprecision(17) << valor;
    return texto.str();
}

// "fk_empresa = 3 AND fk_endereco_estoque = 7 AND fk_produto = 'A_1'": the
// store's own balance (another store keeps its own under the same address
// and product), the product by equality, so "_" and "%" in a code are only
// themselves.
std::string DoSaldo(int32_t empresa, const std::string& produto, int32_t endereco) {
    return "fk_empresa = " + std::to_string(empresa) + " AND fk_endereco_estoque = " + std::to_string(endereco) +
           " AND fk_produto = " + Literal(produto);
}

}  // namespace

cMapEnderecoEstoque::cMapEnderecoEstoque() : cMapeador("cMapEnderecoEstoque", Nivel::Proprio) {}

// --- Registration ---

std::shared_ptr<cDPRetorno> cMapEnderecoEstoque::GravaRegistro(cDPEnderecoEstoque& endereco, bool alterar) {
    // The company comes from the address object, not from the logged store, so the caller must
    // have filled DPEmpresa before saving.
    const int32_t empresa = endereco.DPEmpresa()->Codigo;
    // The three flags are SQL keywords without quotes, so they are joined to the column lists by
    // hand below instead of passing through ColunasSql. The order here is exit, entry, others, and
    // both the update and the insert pick them by that order.
    const std::string permissoes[] = {Booleano(endereco.PermitirSaida), Booleano(endereco.PermitirEntrada),
                                      Booleano(endereco.PermitirOutras)};
    // Every return before Confirma leaves the transaction unconfirmed, and the row change is
    // undone together with the audit entry.
    TransacaoPersistencia transacao(Gerente());
    int32_t codigo = endereco.Codigo;
    std::string historico;
    if (alterar) {
        ColunasSql c;
        c.Texto("descricao", endereco.Descricao);
        const std::string atribuicoes = c.Atribuicoes() + ", permitir_saida = " + permissoes[0] +
                                        ", permitir_entrada = " + permissoes[1] + ", permitir_outras = " +
                                        permissoes[2] + ", fk_empresa = " + std::to_string(empresa);
        // Only the address's own store's row: another store's address of
        // that code is neither changed nor taken over.
        if (!Gerente().AlterarRecordset("tb_endereco_estoque", atribuicoes,
                                        "pk_endereco_estoque = " + std::to_string(endereco.Codigo) +
                                            " AND fk_empresa = " + std::to_string(empresa),
                                        empresa, ReplicaCadastro()))
            return Resposta(false, "Falha ao salvar o registro!");
        historico = "Alteração - Cadastro endereço de estoque: ";
    } else {
        ColunasSql c;
        c.Numero("fk_empresa", empresa).Texto("descricao", endereco.Descricao);
        // The key this very insert got, never the highest of the table
        // (another workstation's address).
        const auto chave = Gerente().InserirRetornandoChave(
            "tb_endereco_estoque", c.Colunas() + ", permitir_saida, permitir_entrada, permitir_outras",
            c.Valores() + ", " + permissoes[0] + ", " + permissoes[1] + ", " + permissoes[2], "pk_endereco_estoque",
            empresa, ReplicaCadastro());
        // An empty key means the insert did not go through. It has to be tested before it is read,
        // since codigo and the answer take their value from it.
        if (!chave) return Resposta(false, "Falha ao salvar o registro!");
        codigo = static_cast<int32_t>(*chave);
        historico = "Inclusão - Cadastro endereço de estoque: ";
    }
    if (!Audita(historico + endereco.Descricao, "Cadastro Endereço de estoque", empresa))
        return Resposta(false, kFalhaLog);
    transacao.Confirma();
    // For a new address this returns the key just generated; for an edit it is the code that came
    // in.
    return Resposta(true, "Registro salvo com sucesso!", codigo);
}

std::shared_ptr<cDPRetorno> cMapEnderecoEstoque::Criar(std::shared_ptr<cDPEnderecoEstoque>& DPEnderecoEstoque) {
    return Protege("cIMapEnderecoEstoque_Criar", std::shared_ptr<cDPRetorno>(),
                   [&] { return GravaRegistro(prop::Definido(DPEnderecoEstoque), false); });
}

std::shared_ptr<cDPRetorno> cMapEnderecoEstoque::Editar(std::shared_ptr<cDPEnderecoEstoque>& DPEnderecoEstoque) {
    return Protege("cIMapEnderecoEstoque_Editar", std::shared_ptr<cDPRetorno>(),
                   [&] { return GravaRegistro(prop::Definido(DPEnderecoEstoque), true); });
}

std::shared_ptr<cDPRetorno> cMapEnderecoEstoque::Excluir(std::shared_ptr<cDPEnderecoEstoque>& DPEnderecoEstoque) {
    return Protege("cIMapEnderecoEstoque_Excluir", std::shared_ptr<cDPRetorno>(), [&] {
        // The row is found by code and company, but the audit text takes Descricao from the object
        // passed in. The caller should hand over a loaded address, or the log names a blank one.
        auto& endereco = prop::Definido(DPEnderecoEstoque);
        const int32_t empresa = endereco.DPEmpresa()->Codigo;
        TransacaoPersistencia transacao(Gerente());
        if (!Gerente().DeleteSintetico("tb_endereco_estoque",
                                       "pk_endereco_estoque = " + std::to_string(endereco.Codigo) +
                                           " AND fk_empresa = " + std::to_string(empresa),
                                       empresa, false, ReplicaCadastro()))
            return Resposta(false, "Falha na exclusão do registro!");
        if (!Audita("Exclusão Endereço estoque:  " + std::to_string(endereco.Codigo) + " - " + endereco.Descricao,
                    "Cadastro Endereço estoque", empresa))
            return Resposta(false, kFalhaLog);
        transacao.Confirma();
        return Resposta(true, "Registro excluído com sucesso!");
    });
}

std::shared_ptr<cDPEnderecoEstoque> cMapEnderecoEstoque::ObterRegistro(int32_t& lngCodigo) {
    return Protege("cIMapEnderecoEstoque_ObterRegistro", std::shared_ptr<cDPEnderecoEstoque>(),
                   [&]() -> std::shared_ptr<cDPEnderecoEstoque> {
                       // The logged store's address: another store's code is
                       // not found here.
                       auto rs = Consulta("SELECT * FROM tb_endereco_estoque WHERE pk_endereco_estoque = " +
                                          std::to_string(lngCodigo) + " AND fk_empresa = " +
                                          std::to_string(EmpresaLogada()));
                       if (!rs) return nullptr;
                       // Stays null when no row matches, so callers must test the result; a read
                       // that gives no recordset returns null as well.
                       std::shared_ptr<cDPEnderecoEstoque> endereco;
                       if (!rs->Eof()) {
                           endereco = std::make_shared<cDPEnderecoEstoque>();
                           endereco->Codigo = campo::Longo(*rs, "pk_endereco_estoque");
                           endereco->Descricao = campo::Texto(*rs, "descricao");
                           endereco->DPEmpresa()->Codigo = campo::Longo(*rs, "fk_empresa");
                           endereco->PermitirEntrada = campo::Logico(*rs, "permitir_entrada");
                           endereco->PermitirSaida = campo::Logico(*rs, "permitir_saida");
                           endereco->PermitirOutras = campo::Logico(*rs, "permitir_outras");
                       }
                       rs->Close();
                       return endereco;
                   });
}

std::shared_ptr<rt::Collection> cMapEnderecoEstoque::ObterRegistrosPorTipoMovimento(bool& bolEntrada, bool& bolSaida,
                                                                                    bool& bolOutras) {
    return Protege("cIMapEnderecoEstoque_ObterRegistrosPorTipoMovimento", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       // The logged store's addresses: the other stores' are
                       // theirs to move goods through.
                       std::string sql = "SELECT pk_endereco_estoque AS codigo, descricao FROM tb_endereco_estoque "
                                         "WHERE pk_endereco_estoque > 0 AND fk_empresa = " +
                                         std::to_string(EmpresaLogada());
                       // The flags add up with AND: entry and exit both true list just the
                       // addresses that allow both, and with all three false every address of the
                       // store is listed. A false flag means no filter, not that the permission
                       // must be missing.
                       if (bolEntrada) sql += " AND permitir_entrada = true";
                       if (bolSaida) sql += " AND permitir_saida = true";
                       if (bolOutras) sql += " AND permitir_outras = true";
                       auto rs = Consulta(sql + " ORDER BY pk_endereco_estoque");
                       if (!rs) return nullptr;
                       // The query reads code and description alone, so the permission fields of
                       // these objects hold their defaults and say nothing about the address.
                       // ObterRegistro loads them.
                       return ColecaoPorPosicao(*rs, [](ado::Recordset& r) {
                           auto endereco = std::make_shared<cDPEnderecoEstoque>();
                           endereco->Codigo = campo::Longo(r, "codigo");
                           endereco->Descricao = campo::Texto(r, "descricao");
                           return rt::ObjectPtr(endereco);
                       });
                   });
}

// --- Balance reads ---

std::shared_ptr<rt::Collection> cMapEnderecoEstoque::ObterSaldosEnderecoEstoque(std::string& strCodigoProduto) {
    return Protege("cIMapEnderecoEstoque_ObterSaldosEnderecoEstoque", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       // Starts from the balance rows, so an address where the product has no
                       // balance row is absent, while one with a balance of zero is listed. The
                       // store filter is on the balance.
                       auto rs = Consulta(
                           "SELECT EE.pk_endereco_estoque, EE.descricao, EES.fk_produto, EES.quantidade FROM "
                           "tb_endereco_estoque_saldo EES INNER JOIN tb_endereco_estoque EE ON "
                           "EE.pk_endereco_estoque = EES.fk_endereco_estoque WHERE EES.fk_empresa = " +
                           std::to_string(EmpresaLogada()) + " AND EES.fk_produto = " + Literal(strCodigoProduto) +
                           " ORDER BY EE.pk_endereco_estoque");
                       if (!rs) return nullptr;
                       return ColecaoPorPosicao(*rs, [](ado::Recordset& r) {
                           auto saldo = std::make_shared<cDPSaldoEnderecoEstoque>();
                           saldo->CodigoEnderecoEstoque = campo::Longo(r, "pk_endereco_estoque");
                           saldo->DescricaoEnderecoEstoque = campo::Texto(r, "descricao");
                           saldo->CodigoProduto = campo::Texto(r, "fk_produto");
                           saldo->Saldo = campo::Duplo(r, "quantidade");
                           return rt::ObjectPtr(saldo);
                       });
                   });
}

std::shared_ptr<cDPSaldoEnderecoEstoque> cMapEnderecoEstoque::ObterSaldoEnderecoEstoque(
    std::string& strCodigoProduto, rt::Variant& lngCodigoEndereco) {
    return Protege("cIMapEnderecoEstoque_ObterSaldoEnderecoEstoque", std::shared_ptr<cDPSaldoEnderecoEstoque>(),
                   [&]() -> std::shared_ptr<cDPSaldoEnderecoEstoque> {
                       const int32_t endereco = rt::CLng(lngCodigoEndereco);
                       // The subquery adds up the product's balances at all addresses of the same
                       // store. With 5 at the asked address and 7 at another, Saldo is 5 and
                       // SaldoTotal is 12.
                       auto rs = Consulta(
                           "SELECT EE.pk_endereco_estoque, EE.descricao, EES.fk_produto, EES.quantidade, (SELECT "
                           "SUM(T.quantidade) FROM tb_endereco_estoque_saldo T WHERE T.fk_empresa = EES.fk_empresa "
                           "AND T.fk_produto = EES.fk_produto) AS saldo_total FROM tb_endereco_estoque EE INNER "
                           "JOIN tb_endereco_estoque_saldo EES ON EES.fk_endereco_estoque = "
                           "EE.pk_endereco_estoque WHERE EES.fk_empresa = " + std::to_string(EmpresaLogada()) +
                               " AND EES.fk_produto = " + Literal(strCodigoProduto) +
                               " AND EES.fk_endereco_estoque = " + std::to_string(endereco),
                           1);
                       if (!rs) return nullptr;
                       // Unlike ObterRegistro, this returns an object even when no row matches,
                       // with its fields at their defaults; null means that the read gave no
                       // recordset. SaldoTotal comes from the same row, so it is filled just when
                       // the asked address has a balance row.
                       auto saldo = std::make_shared<cDPSaldoEnderecoEstoque>();
                       if (!rs->Eof()) {
                           saldo->CodigoEnderecoEstoque = campo::Longo(*rs, "pk_endereco_estoque");
                           saldo->DescricaoEnderecoEstoque = campo::Texto(*rs, "descricao");
                           saldo->CodigoProduto = campo::Texto(*rs, "fk_produto");
                           saldo->Saldo = campo::Duplo(*rs, "quantidade");
                           saldo->SaldoTotal = campo::Duplo(*rs, "saldo_total");
                       }
                       rs->Close();
                       return saldo;
                   });
}

double cMapEnderecoEstoque::ObterSaldoTotalDosEnderecosEstoque(std::string& strCodigoProduto) {
    return Protege("cIMapEnderecoEstoque_ObterSaldoTotalDosEnderecosEstoque", 0.0, [&] {
        // SUM over no rows is null in SQL, and coalesce turns that into 0. A read that gives no
        // recordset also answers 0, so the caller cannot tell it from a product without balances.
        auto rs = Consulta("SELECT coalesce(SUM(quantidade), 0) AS total FROM tb_endereco_estoque_saldo WHERE "
                           "fk_produto = " + Literal(strCodigoProduto) + " AND fk_empresa = " +
                           std::to_string(Utl().RetornaCodigoEmpresaLogada()));
        if (!rs) return 0.0;
        const double total = rs->Eof() ? 0.0 : campo::Duplo(*rs, "total");
        rs->Close();
        return total;
    });
}

std::shared_ptr<rt::Collection> cMapEnderecoEstoque::ObterProdutos(
    std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) {
    return Protege("cIMapEnderecoEstoque_ObterProdutos", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       auto& filtros = prop::Definido(DPFiltros);
                       // The screen's filters are patterns of what was typed;
                       // the stock and the balances are the logged store's.
                       const std::string empresa = std::to_string(EmpresaLogada());
                       // The left join keeps products that have no address balance, and the GROUP
                       // BY below brings a product stored at three addresses back to one line. The
                       // quantity shown is the store's general stock from estoque, not the sum of
                       // the addresses.
                       std::string sql =
                           "SELECT PD.codigo, PD.descricao, PD.unidade, ES.quantidade FROM produto PD INNER JOIN "
                           "estoque ES ON ES.codigo_do_produto = PD.codigo AND ES.empresa = " + empresa +
                           " LEFT JOIN tb_endereco_estoque_saldo EES ON EES.fk_produto = PD.codigo AND "
                           "EES.fk_empresa = ES.empresa WHERE PD.codigo <> ''";
                       if (!filtros.CodigoGrupoProduto.empty())
                           sql += " AND PD.codigo_grupo LIKE " + Literal(filtros.CodigoGrupoProduto);
                       // This condition on the joined balance drops the rows the left join had
                       // filled with nulls, so with an address chosen just the products that have
                       // a balance row there remain.
                       if (filtros.CodigoEnderecoEstoque > 0)
                           sql += " AND EES.fk_endereco_estoque = " + std::to_string(filtros.CodigoEnderecoEstoque);
                       // LIKE takes the text as a pattern: P1% finds every code beginning with P1,
                       // while P1 without a wildcard finds that one code. The comparison further
                       // down matches its product filter by equality instead.
                       if (!filtros.CodigoProduto.empty())
                           sql += " AND PD.codigo LIKE " + Literal(filtros.CodigoProduto);
                       sql += " GROUP BY PD.codigo, PD.descricao, PD.unidade, ES.quantidade ORDER BY ";
                       // Any value other than Código, an empty one included, sorts by description.
                       sql += filtros.TipoOrdenacao == "Código" ? "PD.codigo" : "PD.descricao";
                       auto rs = Consulta(sql);
                       if (!rs) return nullptr;
                       return ColecaoPorPosicao(*rs, [](ado::Recordset& r) {
                           auto produto = std::make_shared<cDPProduto>();
                           produto->Codigo = campo::Texto(r, "codigo");
                           produto->Descricao = campo::Texto(r, "descricao");
                           produto->DPUnidade()->Unidade = campo::Texto(r, "unidade");
                           produto->DPEstoque()->Quantidade = campo::Moeda(r, "quantidade");
                           return rt::ObjectPtr(produto);
                       });
                   });
}

bool cMapEnderecoEstoque::VerificaMovimentacao(int32_t fk_endereco_estoque) {
    return Protege("VerificaMovimentacao", false, [&] {
        // The address is matched by its key alone, so a movement of any company counts. One row is
        // enough for the answer, hence the limit of 1. False is also the answer when the read
        // gives no recordset.
        auto rs = Consulta("SELECT 1 FROM tb_movimento_endereco_estoque WHERE fk_endereco_estoque = " +
                               std::to_string(fk_endereco_estoque),
                           1);
        if (!rs) return false;
        const bool ha = !rs->Eof();
        rs->Close();
        return ha;
    });
}

// --- Balance changes ---

bool cMapEnderecoEstoque::ExisteSaldo(const std::string& produto, int32_t endereco) {
    // Raises when the balance cannot be read instead of answering false, because
    // InserirSaldoEnderecoEstoque takes false as leave to create a row. The methods that call this
    // run inside RespondeFalha, which turns the error into a failed result.
    auto rs = Consulta("SELECT 1 FROM tb_endereco_estoque_saldo WHERE " + DoSaldo(EmpresaLogada(), produto, endereco),
                       1);
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler o saldo do endereço de estoque.");
    const bool existe = !rs->Eof();
    rs->Close();
    return existe;
}

// Adds a signed amount to one balance: 10 with -4 becomes 6. False means that no row was changed,
// which TransferirEnderecoEstoque uses as its sign that the destination has no balance yet.
bool cMapEnderecoEstoque::SomaAoSaldo(const std::string& produto, int32_t endereco, double quantidade) {
    // Added inside the statement: a change of another workstation to the
    // same balance is never overwritten.
    return Gerente().ExecutaNaoQuery("UPDATE tb_endereco_estoque_saldo SET quantidade = quantidade + " +
                                     Quantidade(quantidade) + " WHERE " + DoSaldo(EmpresaLogada(), produto, endereco)) >=
           1;
}

std::shared_ptr<cDPRetorno> cMapEnderecoEstoque::InserirMovimentoEnderecoEstoque(
    const cDPMovimentacaoEndEstoque& movimento) {
    constexpr const char* kFalha = "Ocorreu um problema ao tentar inserir a movimentação do Endereço de Estoque";
    return RespondeFalha(std::string(kFalha) + ": ", [&] {
        // The movement type decides which column links to the source record, and just that one is
        // written: type T with AcertoEndereco 42 stores 42 in fk_acerto_endereco_estoque and
        // leaves the other links out. S and DC both point to a sale item. A type outside this list
        // is refused before anything is written, so a new type needs a branch here and a matching
        // case in the comparison query.
        const std::string& tipo = movimento.TipoMovimentacao;
        std::string coluna;
        int64_t origem = 0;
        if (tipo == "T") coluna = "fk_acerto_endereco_estoque", origem = movimento.AcertoEndereco;
        else if (tipo == "E") coluna = "fk_item_entrada", origem = movimento.ItemEntrada;
        else if (tipo == "S" || tipo == "DC") coluna = "fk_item_saida", origem = movimento.ItemSaida;
        else if (tipo == "DV") coluna = "fk_item_devolvida", origem = movimento.ItemDevolvida;
        else if (tipo == "O") coluna = "fk_item_orcamento", origem = movimento.ItemOrcamento;
        else if (tipo == "C") coluna = "fk_item_cancelada", origem = movimento.ItemCancelada;
        else return Resposta(false, std::string(kFalha) + "!");
        const std::string sql = "INSERT INTO tb_movimento_endereco_estoque (fk_empresa, fk_produto, "
                                "fk_endereco_estoque, tipo_movimentacao, " + coluna + ") VALUES (" +
                                std::to_string(movimento.Empresa) + ", " + Literal(movimento.Produto) + ", " +
                                std::to_string(movimento.EnderecoEstoque) + ", " + Literal(tipo) + ", " +
                                std::to_string(origem) + ")";
        // Runs in whatever transaction the caller holds. The caller has to return without
        // confirming when this answers false, or the adjustment would stay without its movement.
        if (Gerente().ExecutaNaoQuery(sql) < 1) return Resposta(false, std::string(kFalha) + "!");
        return Resposta(true);
    });
}

std::shared_ptr<cDPRetorno> cMapEnderecoEstoque::InserirAcertoEnderecoEstoque(const std::string& produto,
                                                                              int32_t endereco, double quantidade) {
    constexpr const char* kFalha = "Ocorreu um problema ao tentar acertar o Endereço de Estoque";
    return RespondeFalha(std::string(kFalha) + ": ", [&] {
        // Writes adjustment, movement and audit in that order, because the movement needs the
        // adjustment's key. It opens no transaction of its own: the three rows stand or fall with
        // the balance change of the caller. The quantity is stored with its sign, so the
        // comparison can later add the adjustments up and arrive at the balance.
        const int32_t empresa = Utl().RetornaCodigoEmpresaLogada();
        // The movement names the adjustment this insert gave, never the
        // highest of the table (another workstation's). Company 0: these
        // rows are the store's own and get no replication row.
        const auto acerto = Gerente().InserirRetornandoChave(
            "tb_acerto_endereco_estoque", "data_hora, fk_empresa, fk_produto, fk_endereco_estoque, quantidade",
            "LOCALTIMESTAMP(0), " + std::to_string(empresa) + ", " + Literal(produto) + ", " +
                std::to_string(endereco) + ", " + Quantidade(quantidade),
            "pk_acerto_endereco_estoque", 0, false);
        if (!acerto) return Resposta(false, std::string(kFalha) + "!");
        // Type T together with AcertoEndereco makes InserirMovimentoEnderecoEstoque link the
        // movement to the adjustment just inserted.
        cDPMovimentacaoEndEstoque movimento;
        movimento.Empresa = empresa;
        movimento.Produto = produto;
        movimento.EnderecoEstoque = endereco;
        movimento.TipoMovimentacao = "T";
        movimento.AcertoEndereco = static_cast<int32_t>(*acerto);
        auto resultado = InserirMovimentoEnderecoEstoque(movimento);
        // The audit is written just after a successful movement; otherwise the movement's own
        // result, with its message, goes back to the caller.
        if (resultado->Resultado &&
            !Audita("Acerto de Endereço de Estoque: " + std::to_string(endereco) + ",Produto: " + produto +
                        ", Quantidade: " + rt::CStr(rt::Variant(quantidade)),
                    "Consulta de Endereço de Estoque", empresa))
            return Resposta(false, kFalhaLog);
        return resultado;
    });
}

std::shared_ptr<cDPRetorno> cMapEnderecoEstoque::InserirSaldoEnderecoEstoque(std::string& strCodigoProduto,
                                                                             int32_t& lngCodigoEstoque,
                                                                             double& dblQuantidade,
                                                                             RefOpcional<bool> bolTransferencia) {
    return RespondeFalha("Ocorreu um erro na inserção: ", [&] {
        // Inside a transfer the caller's transaction holds it all (and
        // rolls it back).
        std::optional<TransacaoPersistencia> transacao;
        // The optional keeps the transaction alive to the end of the body when this call stands
        // alone. When it is called from a transfer it stays empty, so a confirmation here cannot
        // keep half of that transfer.
        if (!bolTransferencia()) transacao.emplace(Gerente());
        // The first entry of a product at an address creates its balance with the given quantity;
        // later ones add to it. Entering 10 and then 5 leaves one row with 15 and two adjustments,
        // 10 and 5.
        if (!ExisteSaldo(strCodigoProduto, lngCodigoEstoque)) {
            const std::string sql =
                "INSERT INTO tb_endereco_estoque_saldo (fk_empresa, fk_endereco_estoque, fk_produto, quantidade) "
                "VALUES (" + std::to_string(Utl().RetornaCodigoEmpresaLogada()) + ", " +
                std::to_string(lngCodigoEstoque) + ", " + Literal(strCodigoProduto) + ", " +
                Quantidade(dblQuantidade) + ")";
            if (Gerente().ExecutaNaoQuery(sql) < 1)
                return Resposta(false, "Ocorreu um erro na inserção: Não foi possível criar o saldo!");
        } else if (!SomaAoSaldo(strCodigoProduto, lngCodigoEstoque, dblQuantidade)) {
            return Resposta(false, "Ocorreu um erro na inserção: Saldo de endereço de estoque destino não encontrado!");
        }
        auto acerto = InserirAcertoEnderecoEstoque(strCodigoProduto, lngCodigoEstoque, dblQuantidade);
        // Leaves before the confirmation, so the balance change is undone with the failed
        // adjustment. Without that, the balance would differ from its movements.
        if (!acerto->Resultado) return acerto;
        if (transacao) transacao->Confirma();
        return Resposta(true, "Inserção realizada com sucesso!");
    });
}

std::shared_ptr<cDPRetorno> cMapEnderecoEstoque::RetirarQuantidade(std::string& strCodigoProduto,
                                                                   int32_t& lngCodigoEstoque, double& dblQuantidade) {
    // The quantity is added as it comes and nothing here changes its sign, so taking 4 out of 10
    // needs -4, which leaves 6 and an adjustment of -4. A product without a balance row at the
    // address is refused, where InserirSaldoEnderecoEstoque would create the row.
    return RespondeFalha("Ocorreu um erro na retirada: ", [&] {
        constexpr const char* kSemSaldo =
            "Ocorreu um erro na retirada: Saldo de endereço de estoque destino não encontrado!";
        TransacaoPersistencia transacao(Gerente());
        if (!ExisteSaldo(strCodigoProduto, lngCodigoEstoque)) return Resposta(false, kSemSaldo);
        if (!SomaAoSaldo(strCodigoProduto, lngCodigoEstoque, dblQuantidade)) return Resposta(false, kSemSaldo);
        auto acerto = InserirAcertoEnderecoEstoque(strCodigoProduto, lngCodigoEstoque, dblQuantidade);
        if (!acerto->Resultado) return acerto;
        transacao.Confirma();
        return Resposta(true, "Retirada realizada com sucesso!");
    });
}

std::shared_ptr<cDPRetorno> cMapEnderecoEstoque::TransferirEnderecoEstoque(
    std::shared_ptr<cDPTransferenciaEndEstoque>& DPTransferencia) {
    return RespondeFalha("Ocorreu um erro na transferência: ", [&] {
        // Both quantities are signed and are added as given: moving 5 needs -5 for the origin and
        // 5 for the destination. They have to cancel out for the product's total over the
        // addresses to stay the same, and this is not checked here.
        auto& t = prop::Definido(DPTransferencia);
        TransacaoPersistencia transacao(Gerente());
        // The origin goes first and must already have a balance row. If it has none, the transfer
        // ends before anything is written.
        if (!SomaAoSaldo(t.CodigoProduto, t.CodigoOrigem, t.QtdAlteradaOrigem))
            return Resposta(false,
                            "Ocorreu um erro na transferência: Saldo de endereço de estoque origem não encontrado!");
        auto acerto = InserirAcertoEnderecoEstoque(t.CodigoProduto, t.CodigoOrigem, t.QtdAlteradaOrigem);
        if (!acerto->Resultado) return acerto;
        // The update doubles as the existence test. When it changes a row, the adjustment for the
        // destination still has to be written here; when it changes none,
        // InserirSaldoEnderecoEstoque creates the balance and writes that adjustment itself, so
        // calling InserirAcertoEnderecoEstoque after it would count the quantity twice.
        if (SomaAoSaldo(t.CodigoProduto, t.CodigoDestino, t.QtdAlteradaDestino)) {
            acerto = InserirAcertoEnderecoEstoque(t.CodigoProduto, t.CodigoDestino, t.QtdAlteradaDestino);
            if (!acerto->Resultado) return acerto;
        } else {
            // True tells InserirSaldoEnderecoEstoque that a transaction is already open. A failure
            // there returns from here without confirming, which undoes the origin's change too.
            bool dentro = true;
            if (!InserirSaldoEnderecoEstoque(t.CodigoProduto, t.CodigoDestino, t.QtdAlteradaDestino, dentro)
                     ->Resultado)
                return Resposta(
                    false, "Ocorreu um erro na transferência: Saldo de endereço de estoque destino não encontrado!");
        }
        transacao.Confirma();
        return Resposta(true, "Transferência realizada com sucesso!");
    });
}

// --- Comparison and rebalance ---

std::shared_ptr<rt::Collection> cMapEnderecoEstoque::ObterComparacaoSaldoMovimento(
    std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) {
    return Protege("cIMapEnderecoEstoque_ObterComparacaoSaldoMovimento", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       auto& filtros = prop::Definido(DPFiltros);
                       // Sums the movements by product and address, each with the sign of its
                       // effect: adjustments as stored, entries and returns added, sales taken
                       // off. An adjustment of 10, an entry of 5 and a sale of 3 give 12.
                       // Movements of types O and C are left out of the sum. The source items are
                       // left joined because a movement points to one of them; a source that is
                       // gone gives null, which SUM skips. The inner join on the balance means
                       // that a pair without a balance row is not listed.
                       std::string sql =
                           "SELECT PRO.codigo, PRO.descricao, EE.pk_endereco_estoque, EE.descricao AS nome_endereco, "
                           "EES.quantidade AS saldo, SUM(CASE MOV.tipo_movimentacao "
                           "WHEN 'T' THEN AEE.quantidade "
                           "WHEN 'E' THEN MNFE.quantidade "
                           "WHEN 'S' THEN -MNFS.quantidade "
                           "WHEN 'DC' THEN -MNFS.quantidade "
                           "WHEN 'DV' THEN MNFD.quantidade "
                           "ELSE -(MO.quantidade * MO.fator_conversao) END::double precision) AS qtde_movimento "
                           "FROM tb_movimento_endereco_estoque MOV "
                           "INNER JOIN produto PRO ON MOV.fk_produto = PRO.codigo "
                           "INNER JOIN tb_endereco_estoque EE ON EE.pk_endereco_estoque = MOV.fk_endereco_estoque "
                           "INNER JOIN tb_endereco_estoque_saldo EES ON EES.fk_empresa = MOV.fk_empresa AND "
                           "EES.fk_endereco_estoque = EE.pk_endereco_estoque AND EES.fk_produto = PRO.codigo "
                           "LEFT JOIN movimento_nota_fiscal_entrada MNFE ON MNFE.pk_codigo = MOV.fk_item_entrada "
                           "LEFT JOIN movimento_nota_fiscal_saida MNFS ON MNFS.pk_codigo = MOV.fk_item_saida "
                           "LEFT JOIN movimento_nota_fiscal_devolvida MNFD ON MNFD.pk_codigo = MOV.fk_item_devolvida "
                           "LEFT JOIN movimento_orcamento MO ON MO.pk_codigo = MOV.fk_item_orcamento "
                           "LEFT JOIN tb_acerto_endereco_estoque AEE ON AEE.pk_acerto_endereco_estoque = "
                           "MOV.fk_acerto_endereco_estoque "
                           "WHERE MOV.fk_empresa = " + std::to_string(EmpresaLogada()) +
                           " AND MOV.tipo_movimentacao NOT IN ('O', 'C')";
                       if (!filtros.CodigoProduto.empty()) sql += " AND PRO.codigo = " + Literal(filtros.CodigoProduto);
                       if (!filtros.CodigoGrupoProduto.empty())
                           sql += " AND PRO.codigo_grupo = " + Literal(filtros.CodigoGrupoProduto);
                       // Filters on the movement's address. Like the other filters, it is left out
                       // when empty or zero, and the whole store is compared.
                       if (filtros.CodigoEnderecoEstoque > 0)
                           sql += " AND MOV.fk_endereco_estoque = " + std::to_string(filtros.CodigoEnderecoEstoque);
                       // Numeric codes by their number, the others after them as text.
                       sql += " GROUP BY PRO.codigo, PRO.descricao, EE.pk_endereco_estoque, EE.descricao, "
                              "EES.quantidade ORDER BY CASE WHEN PRO.codigo ~ '^[0-9]+$' THEN PRO.codigo::numeric "
                              "END, PRO.codigo, EE.pk_endereco_estoque";
                       auto rs = Consulta(sql);
                       if (!rs) return nullptr;
                       return PreencheColDtoEnderecoEstoqueProc(*rs);
                   });
}

// Turns the comparison into the lines the update works from, and closes the recordset it was
// given. The query groups by product and address, so the key built from those two differs from
// line to line.
std::shared_ptr<rt::Collection> cMapEnderecoEstoque::PreencheColDtoEnderecoEstoqueProc(ado::Recordset& rs) {
    auto colecao = std::make_shared<rt::Collection>();
    for (; !rs.Eof(); rs.MoveNext()) {
        auto linha = std::make_shared<dtoEnderecoEstoqueProc>();
        linha->CodigoProduto = campo::Texto(rs, "codigo");
        linha->DescricaoProduto = campo::Texto(rs, "descricao");
        linha->CodigoEnderecoEstoque = campo::Longo(rs, "pk_endereco_estoque");
        linha->NomeEnderecoEstoque = campo::Texto(rs, "nome_endereco");
        linha->QtdeSaldoEndereco = campo::Duplo(rs, "saldo");
        linha->QtdeMovimentoEndereco = campo::Duplo(rs, "qtde_movimento");
        // Movement minus balance, so that adding the difference to the balance gives the movement
        // sum: movements of 12 against a balance of 10 give 2, and 10 + 2 = 12.
        // AtualizaApenasSaldoEnderecoEstoque relies on this sign.
        linha->QtdeDiferencaSaldoMovimento = linha->QtdeMovimentoEndereco - linha->QtdeSaldoEndereco;
        linha->ChaveColecao = linha->MontaChaveColecao(linha->CodigoProduto, linha->CodigoEnderecoEstoque);
        colecao->Add(rt::Variant(rt::ObjectPtr(linha)), rt::Variant(linha->ChaveColecao));
    }
    rs.Close();
    return colecao;
}

std::shared_ptr<cDPRetorno> cMapEnderecoEstoque::AtualizaApenasSaldoEnderecoEstoque(
    std::shared_ptr<rt::Collection>& colDtoEnderecoEstoqueProc) {
    return RespondeFalha("Ocorreu um erro na Atualização: ", [&] {
        // A missing or empty collection is answered as a failure before a transaction is opened.
        if (!colDtoEnderecoEstoqueProc || colDtoEnderecoEstoqueProc->Count() == 0)
            return Resposta(false, "Não há itens a serem atualizados!");
        TransacaoPersistencia transacao(Gerente());
        // All lines share one transaction, so a single line that fails undoes those before it.
        // Just the balances change: an adjustment written here would add a T movement, raise the
        // movement sum as well and bring the difference back.
        for (const auto& elemento : *colDtoEnderecoEstoqueProc) {
            auto linha = elemento.AsObject<dtoEnderecoEstoqueProc>();
            // Only a balance still as the comparison read it: one changed
            // meanwhile is not overwritten, and the whole update is undone.
            const std::string sql = "UPDATE tb_endereco_estoque_saldo SET quantidade = quantidade + " +
                                    Quantidade(linha->QtdeDiferencaSaldoMovimento) + " WHERE " +
                                    DoSaldo(EmpresaLogada(), linha->CodigoProduto, linha->CodigoEnderecoEstoque) +
                                    " AND quantidade = " + Literal(Exato(linha->QtdeSaldoEndereco));
            if (Gerente().ExecutaNaoQuery(sql) >= 1) continue;
            // No row changed has two causes, and this second read tells them apart: the balance is
            // gone, or its quantity is no longer the one compared. The second case asks the user
            // to search again, since the differences on the screen are out of date.
            if (!ExisteSaldo(linha->CodigoProduto, linha->CodigoEnderecoEstoque))
                return Resposta(false,
                                "Ocorreu um erro na Atualização: Saldo do endereço de estoque não encontrado!");
            return Resposta(false, "Ocorreu um erro na Atualização: O saldo do produto " + linha->CodigoProduto +
                                       " no endereço " + std::to_string(linha->CodigoEnderecoEstoque) +
                                       " foi alterado depois da pesquisa. Pesquise novamente!");
        }
        transacao.Confirma();
        return Resposta(true, "Atualização realizada com sucesso!");
    });
}
