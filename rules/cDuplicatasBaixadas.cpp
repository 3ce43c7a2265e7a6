#include <rules/cDuplicatasBaixadas.h>

#include <rules/Amarracao.h>
#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/mFuncoesDiversas.h>
#include <rules/mdl_Controle.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cDuplicatasBaixadas, "Lorvan.cDuplicatasBaixadas");

using namespace entidade;

namespace {

constexpr std::string_view kTabelaDuplicatasBaixadas = "duplicatas_baixadas";
constexpr std::string_view kSequenciaDuplicatasBaixadas = "duplicatas_baixadas_numero_do_documento_seq";

std::string ChaveDuplicatasBaixadas(int32_t empresa, int32_t numero) {
    return "empresa = " + std::to_string(empresa) + " AND numero_do_documento = " + std::to_string(numero);
}

} // namespace

entidade::Colunas cDuplicatasBaixadas::Colunas() {
    return {
        {"empresa", &Empresa},
        {"numero_do_documento", &NumeroDocumento},
        {"codigo_do_cliente", &CodigoCliente},
        {"nome_do_cliente", &NomeCliente},
        {"codigo_emitido", &CodigoEmitido},
        {"nome_emitido", &NomeEmitido},
        {"codigo_portador", &CodigoPortador},
        {"nome_portador", &NomePortador},
        {"data_de_entrada", &DataEntrada},
        {"data_de_emissao", &DataEmissao},
        {"numero_da_duplicata", &NumeroDuplicata},
        {"banco", &Banco},
        {"agencia", &Agencia},
        {"data_do_vencimento", &DataVencimento},
        {"valor_do_vencimento", &ValorVencimento},
        {"saldo", &Saldo},
        {"data_do_pagamento", &DataPagamento},
        {"valor_pago", &ValorPago},
        {"valor_dos_juros", &ValorDosJuros},
        {"numero_nf", &NumeroNf},
        {"serie_nf", &SerieNf},
        {"tipo_de_documento", &TipoDocumento},
        {"nome_documento", &NomeDocumento},
        {"vendedor", &Vendedor},
        {"perdidos", &Perdidos},
        {"numero_movimento_caixa", &NumeroMovimentoCaixa},
        {"observacoes", &Observacoes},
        {"codigo_fornecedor", &CodigoFornecedor},
        {"nome_fornecedor", &NomeFornecedor},
        {"data_remessa", &DataRemessa},
        {"descontados", &Descontados},
        {"codigo_usuario", &CodigoUsuario},
        {"nome_usuario", &NomeUsuario},
        {"data", &Data},
        {"time", &Time},
        {"liquidacao_titulos", &LiquidacaoTitulos},
        {"cgc_terceiro", &CgcTerceiro},
        {"desconto", &Desconto},
        {"seq_duplicata_receber", &SeqDuplicataReceber},
        {"codigo_conveniado", &CodigoConveniado},
        {"nome_conveniado", &NomeConveniado},
        {"numero_pedido", &NumeroPedido},
        {"nosso_numero", &NossoNumero},
        {"comissao", &Comissao},
        {"data_pgto_comissao", &DataPgtoComissao},
        {"sequencia_nf", &SequenciaNF},
        {"sequencia_dev", &SequenciaDev},
        {"conta_corrente", &ContaCorrente},
    };
}

bool cDuplicatasBaixadas::LocalizarCodigo(int32_t pEmpresa, int32_t pNumeroDocumento) {
    return LeLinhaComCaixa(lorvan::Conexao,
                           SqlSelect(Colunas(), kTabelaDuplicatasBaixadas,
                                     " WHERE " + ChaveDuplicatasBaixadas(pEmpresa, pNumeroDocumento)),
                           Colunas(), Copia::Estrita);
}

int32_t cDuplicatasBaixadas::ProximaSequencia(int32_t) {
    return lorvan::ProximaSequenciaPrefixada(kSequenciaDuplicatasBaixadas);
}

bool cDuplicatasBaixadas::Incluir(std::string_view strTela, int32_t& lngSequenciaContasPagas) {
    // A repeated attempt keeps the caller's paid title: dropping it would
    // lose the offset between the two titles.
    const int32_t pago = lngSequenciaContasPagas;
    return ComRetentativa(
        retentativa_, [&] { return IncluirUmaVez(strTela, pago); }, lorvan::EmTransacao);
}

bool cDuplicatasBaixadas::IncluirUmaVez(std::string_view strTela, int32_t lngSequenciaContasPagas) {
    auto& conexao = lorvan::Conexao();
    NumeroDocumento = lorvan::NumeroDaSequencia(kSequenciaDuplicatasBaixadas);
    const std::string sql = SqlInsert(kTabelaDuplicatasBaixadas, Colunas());
    if (ValorPago == rt::Currency()) {
        CaixaErro("Não foi possível inserir o título baixado pois o valor da baixa não pode ser 0!", "Atenção");
        return false;
    }
    const std::string historico = "Inclusão do título recebido: " + NumeroDuplicata + ", Valor R$: " +
                                  ValorHistorico(ValorPago) + " - " + NomeCliente + ", Doc." +
                                  std::to_string(NumeroDocumento);
    return EscritaAuditada(conexao, {std::to_string(CodigoUsuario), NomeUsuario, historico, std::string(strTela)},
                           [&](Aviso& aviso) {
                               if (lorvan::Executa(conexao, sql) < 1) return false;
                               if (!mFuncoesDiversas::GravaReplicacao(sql, Empresa)) return false;
                               if (!amarracao::Persistir(amarracao::Titulo::Recebido, Empresa, NumeroDocumento,
                                                         TipoDocumento,
                                                         "cDuplicatasBaixadas  - PersistirRelacaoAmarracao")) {
                                   aviso.Define("Erro na inclusão do registro - Amarração com a carteira!");
                                   return false;
                               }
                               if (lngSequenciaContasPagas > 0 &&
                                   !PersistirRelacaoPagarComReceber(Empresa, NumeroDocumento, lngSequenciaContasPagas)) {
                                   aviso.Define("Erro na inclusão do registro - Relação apgar com o Receber");
                                   return false;
                               }
                               return true;
                           });
}

bool cDuplicatasBaixadas::Alterar(int32_t pEmpresa, int32_t pNumeroDocumento, std::string_view strTela) {
    return ProtegeComCaixa("Erro na alteração do registro!", "\n", "Alteração Contas Recebidas", [&] {
        auto& conexao = lorvan::Conexao();
        const std::string sql =
            SqlUpdate(kTabelaDuplicatasBaixadas, Colunas(), ChaveDuplicatasBaixadas(pEmpresa, pNumeroDocumento));
        const std::string historico = "Alteração do título: " + NumeroDuplicata + ", Valor R$: " +
                                      ValorHistorico(ValorPago) + " - " + NomeCliente + ", Doc." +
                                      std::to_string(NumeroDocumento);
        return EscritaAuditada(
            conexao, {std::to_string(CodigoUsuario), NomeUsuario, historico, std::string(strTela)}, [&](Aviso& aviso) {
                const int64_t linhas = lorvan::Executa(conexao, sql);
                if (linhas > 0 && !mFuncoesDiversas::GravaReplicacao(sql, Empresa)) return false;
                if (linhas > 0 && amarracao::Atualizar(amarracao::Titulo::Recebido, pEmpresa, pNumeroDocumento,
                                                       TipoDocumento,
                                                       "cDuplicatasBaixadas  - AtualizarRelacaoAmarracao"))
                    return true;
                aviso.Define("Não foi possível atualizar o registro!");
                return false;
            });
    });
}

bool cDuplicatasBaixadas::Excluir(int32_t pEmpresa, int32_t pNumeroDocumento, int32_t lngCodUsuario,
                                  const rt::Variant& strNomeUsuario, std::string_view strTela,
                                  std::string_view strNumeroDuplicata, std::string_view strNomeCliente,
                                  std::string_view strValor, int32_t lngCodigoTipoDeDocumento) {
    return ProtegeComCaixa("Erro na Exclusão do Registro!", "\r", "Exclusão Registro!", [&] {
        auto& conexao = lorvan::Conexao();
        const std::string historico = "Exclusão do título recebido: " + std::string(strNumeroDuplicata) +
                                      ", Valor R$: " + ValorHistorico(strValor) + " - " +
                                      std::string(strNomeCliente) + ", Doc." + std::to_string(pNumeroDocumento);
        return EscritaAuditada(
            conexao, {std::to_string(lngCodUsuario), rt::CStr(strNomeUsuario), historico, std::string(strTela)},
            [&](Aviso& aviso) {
                if (!amarracao::Excluir(amarracao::Titulo::Recebido, pEmpresa, pNumeroDocumento,
                                        lngCodigoTipoDeDocumento, amarracao::Exclusao::ComTipo,
                                        "cDuplicatasBaixadas  - ExcluirRelacaoAmarracao")) {
                    aviso.Define("Não foi possível desbloquear o registro!", "Atenção", dlg::vbCritical);
                    return false;
                }
                if (!ExcluirRelacaoPagarComReceber(pEmpresa, pNumeroDocumento)) {
                    aviso.Define("Não foi possível excluir relação do a pagar com receber!", "Atenção",
                                 dlg::vbCritical);
                    return false;
                }
                const std::string sql =
                    "DELETE FROM duplicatas_baixadas WHERE " + ChaveDuplicatasBaixadas(pEmpresa, pNumeroDocumento);
                if (lorvan::Executa(conexao, sql) < 1) {
                    aviso.Define("Título Não Localizado para Exclusão!", "Atenção", dlg::vbCritical);
                    return false;
                }
                return mFuncoesDiversas::GravaReplicacao(sql, pEmpresa);
            });
    });
}

bool cDuplicatasBaixadas::PersistirRelacaoPagarComReceber(int32_t empresa, int32_t numero, int32_t pago) {
    return mdl_Controle::ProtegeEntidade("cDuplicatasBaixadas  - PersistirRelacaoPagarComReceber", false, [&] {
        return lorvan::AlteraComReplicacao(
            " INSERT INTO tb_relacao_pagar_com_receber(fk_empresa, fk_titulo_recebido, fk_titulo_pago) VALUES (" +
                std::to_string(empresa) + "," + std::to_string(numero) + "," + std::to_string(pago) + "); ",
            empresa, false);
    });
}

bool cDuplicatasBaixadas::ExcluirRelacaoPagarComReceber(int32_t empresa, int32_t numero) {
    return mdl_Controle::ProtegeEntidade("cDuplicatasBaixadas  - ExcluirRelacaoPagarComReceber", false, [&] {
        const std::string sql = " DELETE FROM tb_relacao_pagar_com_receber WHERE fk_empresa = " +
                                std::to_string(empresa) + " AND fk_titulo_recebido = " + std::to_string(numero) +
                                "; ";
        if (lorvan::Executa(lorvan::Conexao(), sql) < 1) return true;
        return mFuncoesDiversas::GravaReplicacao(sql, empresa);
    });
}

rt::Variant cDuplicatasBaixadas::PreparaSqlTransferenciaPortadores(std::string& condicao, std::string& ordem) {
    return mdl_Controle::ProtegeEntidade("cDuplicatasBaixadas - PreparaSqlTransferenciaPortadores", rt::Variant(), [&] {
        std::string s;
        s += " SELECT db.empresa, db.numero_do_documento, db.codigo_do_cliente, db.nome_do_cliente, db.codigo_emitido, db.nome_emitido, ";
        s += " db.codigo_portador, db.nome_portador, db.data_de_entrada, db.data_de_emissao, db.numero_da_duplicata, db.banco, db.agencia,";
        s += " db.data_do_vencimento, db.valor_do_vencimento, db.saldo, db.data_do_pagamento, db.valor_pago, db.valor_dos_juros, db.numero_nf,";
        s += " db.serie_nf, db.tipo_de_documento, db.nome_documento, db.vendedor, db.perdidos, db.numero_movimento_caixa, db.observacoes,";
        s += " db.codigo_fornecedor, db.nome_fornecedor, db.data_remessa, db.descontados, db.codigo_usuario, db.nome_usuario, db.data, db.time,";
        s += " db.liquidacao_titulos, db.cgc_terceiro, db.desconto,db.seq_duplicata_receber,db.codigo_conveniado,db.nome_conveniado,db.numero_pedido,";
        s += " db.nosso_numero , db.Comissao, db.data_pgto_comissao, db.sequencia_nf, db.sequencia_dev, db.conta_corrente";
        s += " FROM  movimento_caixa_geral mc";
        s += " inner join tb_transferencia_portadores tp on tp.fk_movimento_destino = mc.numero_identificador";
        s += " inner join tb_transferencia_portadores_titulos tpt on tpt.fk_transferencia_portadores = tp.pk_transferencia_portadores";
        // Cash entries repeat their numbers per store: the title's store's entry.
        s += " inner join duplicatas_baixadas db on db.seq_duplicata_receber = tpt.fk_titulo and db.empresa = mc.codigo_empresa";
        s += condicao;
        s += ordem;
        return rt::Variant(std::move(s));
    });
}

std::shared_ptr<rt::Collection> cDuplicatasBaixadas::LocalizarTitulosTransferenciaPortadores(
    int32_t& lngEmpresa, int32_t& lngMovimentoDestino) {
    return mdl_Controle::ProtegeEntidade(
        "cDuplicatasBaixadas - LocalizarTitulosTransferenciaPortadores", std::shared_ptr<rt::Collection>(),
        [&]() -> std::shared_ptr<rt::Collection> {
            std::string condicao = " WHERE db.empresa = " + std::to_string(lngEmpresa) +
                                   " AND tp.fk_movimento_destino = " + std::to_string(lngMovimentoDestino);
            std::string ordem;
            const rt::Variant sql = PreparaSqlTransferenciaPortadores(condicao, ordem);
            if (sql.IsEmpty()) return nullptr;
            auto rs = lorvan::Abre(lorvan::Conexao(), rt::CStr(sql));
            struct Fecha {
                ado::Recordset& rs;
                ~Fecha() { rs.Close(); }
            } fecha{*rs};
            if (rs->Eof()) return nullptr;
            return PreencherColecaoTitulos(*rs);
        });
}

std::shared_ptr<rt::Collection> cDuplicatasBaixadas::PreencherColecaoTitulos(ado::Recordset& rs) {
    return mdl_Controle::ProtegeEntidade(
        " - PreencherColecaoTitulos", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
            auto colecao = std::make_shared<rt::Collection>();
            int32_t i = 0;
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
                auto titulo = std::make_shared<cDuplicatasBaixadas>();
                CopiaLinha(rs, titulo->Colunas(), Copia::Estrita);
                colecao->Add(rt::Variant(rt::ObjectPtr(titulo)), rt::Variant(std::to_string(++i)));
            }
            return colecao;
        });
}
