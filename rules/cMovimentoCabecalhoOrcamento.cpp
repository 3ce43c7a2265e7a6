/*
 * Saves the header of a quotation or order and gives its reserved goods back to stock. Incluir and
 * Alterar share one column list, differing in the hour. For the return, RetornaEstoque loads the
 * order's items into itens_ and calls RetornaReserva, which walks them, adds each quantity to
 * estoque and then sets the new status on the header and the items. itens_ is the state the two
 * share: it must be open, on its first row, when RetornaReserva starts, and RetornaEstoque empties
 * it at the end.
 */
#include <rules/cMovimentoCabecalhoOrcamento.h>

#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/mFuncoesDiversas.h>
#include <rules/mdl_Controle.h>

#include <core/ProtegeChamada.h>
#include <core/UnidadeConexao.h>
#include <core/cMapLogSenhas.h>
#include <core/cUtlGeral.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Format.h>

COM_REGISTER_CLASS(cMovimentoCabecalhoOrcamento, "Lorvan.cMovimentoCabecalhoOrcamento");

using namespace entidade;

namespace {

// Used by Incluir and Alterar; RetornaReserva writes the table name out in its own SQL.
constexpr std::string_view kTabelaMovimentoCabecalhoOrcamento = "movimento_cabecalho_orcamento";

// Reads the clock at each call, so a method that needs one moment in several places must keep the
// result.
std::string Agora() { return rt::Format(rt::Variant(rt::Now()), "yyyy-mm-dd hh:mm:ss"); }

} // namespace

// hora may be null and data may not: both callers pass the address of a local that outlives the
// SQL building.
entidade::Colunas cMovimentoCabecalhoOrcamento::Colunas(std::string* hora, std::string* data) {
    // The list includes the columns Alterar searches by, such as numero_pedido and status, so an
    // update can change them too.
    entidade::Colunas c{
        {"empresa", &Empresa},
        {"data_de_emissao", &DataEmissao},
        {"data_de_entrega", &DataEntrega},
        {"numero_pedido", &NumeroPedido},
        {"tipo_do_documento", &TipoDocumento},
        {"nome_documento", &NomeDocumento},
        {"codigo_do_cliente", &CodigoCliente},
        {"nome_do_cliente", &NomeCliente},
        {"pessoa", &Pessoa},
        {"cgc", &Cgc},
        {"inscricao_estadual", &InscricaoEstadual},
        {"endereco", &Endereco},
        {"bairro", &Bairro},
        {"cidade", &Cidade},
        {"uf", &Uf},
        {"cep", &Cep},
        {"telefone", &Telefone},
        {"codigo_do_vendedor", &CodigoVendedor},
        {"nome_do_vendedor", &NomeVendedor},
        {"codigo_servico", &CodigoServico},
        {"nome_servico", &NomeServico},
        {"tipo_frete", &TipoFrete},
        {"frete", &Frete},
        {"outras_despesas", &OutrasDespesas},
        {"total_da_nota", &TotalNota},
        {"numero_orcamento", &NumeroOrcamento},
        {"codigo_transportadora", &CodigoTransportadora},
        {"placa", &Placa},
        {"uf_placa", &UfPlaca},
        {"liberacao_venda", &LiberacaoVenda},
        {"numero_nota_referente", &NumeroNotaReferente},
        {"serie_nota_referente", &SerieNotaReferente},
        {"libera_negativo_spc", &LiberaNegativoSpc},
        {"libera_debito_carteira", &LiberaDebitoCarteira},
        {"indice", &Indice},
        {"codigo_prazo_medio", &CodigoPrazoMedio},
        {"libera_forma_venda", &LiberaFormaVenda},
        {"restricao", &Restricao},
        {"desconto_gerente", &DescontoGerente},
        {"observacoes", &Observacoes},
        {"endereco_entrega", &EnderecoEntrega},
        {"libera_unitario", &LiberaUnitario},
        {"entrega", &Entrega},
        {"pacoteiro", &Pacoteiro},
        {"status", &Status},
        {"influencia_estoque", &InfluenciaEstoque},
        {"codigo_cidade", &CodigoCidade},
        {"codigo_regiao", &CodigoRegiao},
        {"nome_regiao", &NomeRegiao},
        {"codigo_grupo_cliente", &CodigoGrupoCliente},
        {"nome_grupo_cliente", &NomeGrupoCliente},
        {"codigo_rota", &CodigoRota},
        {"nome_rota", &NomeRota},
        {"codigo_conveniado", &CodigoConveniado},
        {"nome_conveniado", &NomeConveniado},
        {"libera_estoque_negativo", &LiberaEstoqueNegativo},
        {"TMK", &TMK},
        {"outras_taxas", &OutrasTaxas},
        {"cod_tabela_preco", &CodTabelaPreco},
        {"cod_venda_pocket", &CodVendaPocket},
        {"cod_cad_pocket", &CodCadPocket},
        {"desconto_pocket", &DescontoPocket},
        {"cod_id_venda_pocket", &CodIdVendaPocket},
        {"nome_arquivo_word", &NomeArquivoWord},
        {"sequencia", &Sequencia},
        {"fk_usuario", &FkUsuario},
        {"total_icmssubstituicao", &TotalSubstituicao},
        {"fk_formafaturamento", &FormaFaturamento},
    };
    // Left out by Alterar, so the row keeps the hour of its insert.
    if (hora) c.push_back({"hora", hora});
    // Added without a test, so an update stamps the row with the moment of the change.
    c.push_back({"data", data});
    // Each value goes with its column name, so coming after the time stamps makes no difference to
    // what is stored.
    c.insert(c.end(), {{"quantidade", &Volume},
                       {"especie", &Especie},
                       {"peso_bruto", &PesoBruto},
                       {"peso_liquido", &PesoLiquido},
                       {"ponto_referencia", &PontoReferencia}});
    return c;
}

bool cMovimentoCabecalhoOrcamento::Incluir() {
    return ProtegeComCaixa("Erro na Gravação do Cabeçalho - Verifique Seus Dados e Tente Novamente", "\r", "Atenção!",
                           [&] {
                               // This and data come from two readings of the clock and can differ
                               // by a second, so they should not be compared for equality.
                               std::string hora = rt::Format(rt::Variant(rt::Now()), "Long Time");
                               std::string data = Agora();
                               return lorvan::AlteraComReplicacao(
                                   SqlInsert(kTabelaMovimentoCabecalhoOrcamento, Colunas(&hora, &data)), Empresa,
                                   false);
                           });
}

// The arguments describe the row as it is stored and the fields hold what it becomes. With pStatus
// "A" and the field Status "B", a row in status A moves to B; if the row has already left A,
// nothing matches and nothing is changed.
bool cMovimentoCabecalhoOrcamento::Alterar(int32_t pEmpresa, const rt::Date& pDataEmissao, int32_t pNumeroPedido,
                                           const std::string& pStatus) {
    return ProtegeComCaixa("Erro na Gravação do Cabeçalho - Verifique Seus Dados ", "\r", "Atenção!", [&] {
        std::string data = Agora();
        // The volume keeps its decimals, as the insert writes it.
        const std::string onde = "empresa = " + std::to_string(pEmpresa) + " AND data_de_emissao = " +
                                 mFuncoesDiversas::FormataDataSql(pDataEmissao) + " AND numero_pedido = " + std::to_string(pNumeroPedido) +
                                 " AND status = " + cUtlGeral::TextoCitado(pStatus);
        return lorvan::AlteraComReplicacao(SqlUpdate(kTabelaMovimentoCabecalhoOrcamento, Colunas(nullptr, &data), onde),
                                           Empresa, false);
    });
}

// Call it once per hold: each call adds the quantities to stock again, because the current status
// is not part of the search. The order is found by its sequencia and store, not by its order
// number.
bool cMovimentoCabecalhoOrcamento::RetornaEstoque(int32_t& lngIDMovCabOrcamento, std::string& strTipoStatus,
                                                  int32_t& lngEmpresa) {
    return mdl_Controle::ProtegeEntidade("cMovimentoCabecalhoOrcamento - RetornaEstoque", false, [&] {
        // Stored in the member, not in a local, because RetornaReserva reads the items from there.
        itens_ = lorvan::Abre(lorvan::Conexao(),
                              "SELECT codigo_do_produto, quantidade, outros, data_de_emissao, numero_pedido, pk_codigo "
                              "FROM movimento_orcamento WHERE sequencia = " +
                                  std::to_string(lngIDMovCabOrcamento) + " AND empresa = " + std::to_string(lngEmpresa));
        // Holds a reference to the member, so every way out, a raise included, closes the rows and
        // leaves itens_ null. A later RetornaReserva on its own then raises instead of reading
        // closed rows.
        struct Fecha {
            std::shared_ptr<ado::Recordset>& rs;
            ~Fecha() {
                if (rs) rs->Close();
                rs.reset();
            }
        } fecha{itens_};
        // An order without items stops here, before stock or status is touched.
        if (itens_->Eof()) {
            SemFalhaDeCaixa([] { dlg::MsgBox("Pedido não localizado ", dlg::vbInformation, ""); });
            return false;
        }
        // Has to be called inside this scope, while fecha has not yet closed the items.
        return RetornaReserva(lngIDMovCabOrcamento, strTipoStatus, lngEmpresa);
    });
}

// Starts at the current row of itens_ and leaves it at the end. A second call on the same rows
// would add no stock and would only set the status again.
bool cMovimentoCabecalhoOrcamento::RetornaReserva(int32_t& lngIDMovCabOrcamento, std::string& strTipoStatus,
                                                  int32_t& lngEmpresa) {
    return mdl_Controle::ProtegeEntidade("cMovimentoCabecalhoOrcamento - RetornaReserva", false, [&] {
        // Raises before the first write when no items were loaded, rather than dereferencing a
        // null pointer in the loop.
        if (!itens_) rt::Raise(rt::errnum::ObjectNotSet);
        auto& conexao = lorvan::Conexao();
        const std::string reserva = std::to_string(lngIDMovCabOrcamento);
        const std::string status = cUtlGeral::TextoCitado(strTipoStatus);
        // Lives outside the unit so that the lambda can leave its text here and the box can wait
        // until the unit has ended.
        std::string aviso;
        // Stock, status and their replication rows as one unit: a product
        // without a stock row leaves no other product given back twice.
        // The audit rows go on the core's connection and stay.
        const bool feito = ExecutaEmUnidade(conexao, [&] {
            // MoveNext runs only after an item is completely done; a failure returns from the
            // lambda with the cursor still on that item.
            for (auto& rs = *itens_; !rs.Eof(); rs.MoveNext()) {
                const std::string produto = rt::CStr(rs("codigo_do_produto"));
                const rt::Variant quantidade = rs("quantidade");
                // The database does the addition, so a sale made meanwhile is not overwritten: 10
                // in stock and 2.5 returned give 12.5. CCur keeps four decimals, so 1.23456 is
                // added as 1.2346. A product on two item rows is added twice, once per row.
                const std::string sql = "UPDATE estoque SET quantidade = quantidade + " +
                                        cUtlGeral::LiteralDecimal(rt::Variant(rt::CCur(quantidade))) +
                                        " WHERE codigo_do_produto = " + cUtlGeral::TextoCitado(produto) +
                                        " AND empresa = " + std::to_string(lngEmpresa);
                // No row changed means this store has no stock row for the product. The false ends
                // the unit, and the text names the product for the box.
                if (lorvan::Executa(conexao, sql) < 1) {
                    aviso = "Não foi possível efetuar o retorno da reserva do produto " + produto + "\n";
                    return false;
                }
                // The replicated text is relative, quantity plus an amount, so it adds to the
                // stock where it is applied and does not copy this store's figure.
                if (!mFuncoesDiversas::GravaReplicacao(sql, lngEmpresa)) return false;
                // One audit line per item, with the quantity as read and not rounded as in the
                // UPDATE. If the line can't be written, the whole return is given up. As these
                // lines stay, a return that fails at a later item can leave lines for goods that
                // were not given back.
                if (!cMapLogSenhas().PersistiDadosLogSenha("Reserva N. " + reserva + " Retorno Produto: " + produto +
                                                               " Qtde.: " + rt::CStr(quantidade),
                                                           "Reserva de Mercadorias", lngEmpresa,
                                                           cUtlGeral().RetornaCodigoUsuarioLogado(), ""))
                    return false;
            }
            // Every store numbers its orders from the same sequence: the
            // order's own store, or another store's order N loses its hold.
            const std::string daLoja = " AND empresa = " + std::to_string(lngEmpresa);
            // Besides the new status, the reference to an invoice goes back to number 0 and series
            // NF, so the order no longer points to one.
            const std::string cabecalho = "UPDATE movimento_cabecalho_orcamento SET status = " + status +
                                          ", numero_nota_referente = 0, serie_nota_referente = 'NF' WHERE sequencia = " +
                                          reserva + daLoja;
            // Items can exist without their header row; the return then fails as a whole, and the
            // stock added in the loop is not kept.
            if (lorvan::Executa(conexao, cabecalho) < 1) {
                aviso = "Não foi possível efetuar o retorno da reserva \n";
                return false;
            }
            if (!mFuncoesDiversas::GravaReplicacao(cabecalho, lngEmpresa)) return false;
            // Uses the same store and sequencia as the SELECT in RetornaEstoque, so the items that
            // get the status are the ones whose quantities were returned.
            const std::string itens =
                "UPDATE movimento_orcamento SET status = " + status + " WHERE sequencia = " + reserva + daLoja;
            if (lorvan::Executa(conexao, itens) < 1) {
                aviso = "Não foi possível efetuar o retorno da reserva \n";
                return false;
            }
            // The last step decides the answer: without its replication row the unit fails like
            // any earlier step.
            return mFuncoesDiversas::GravaReplicacao(itens, lngEmpresa);
        });
        // Shown after the unit has ended, so no rows stay locked while the user reads the box. A
        // failed replication or audit line sets no text, and the caller then gets false without a
        // box from here.
        if (!aviso.empty()) CaixaErro(aviso, "Atualiza Estoque!");
        return feito;
    });
}
