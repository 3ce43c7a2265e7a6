#include <rules/cDuplicataReceber.h>

#include <rules/Amarracao.h>
#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/mFuncoesDiversas.h>
#include <rules/mdl_Controle.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cDuplicataReceber, "Lorvan.cDuplicataReceber");

using namespace entidade;

namespace {

constexpr std::string_view kTabelaDuplicataReceber = "duplicata_receber";
constexpr std::string_view kSequenciaDuplicataReceber = "duplicata_receber_numero_do_documento_seq";

std::string ChaveDuplicataReceber(int32_t empresa, int32_t numero) {
    return "empresa = " + std::to_string(empresa) + " AND numero_do_documento = " + std::to_string(numero);
}

} // namespace

entidade::Colunas cDuplicataReceber::Colunas() {
    return {
        {"empresa", &Empresa},
        {"numero_do_documento", &NumeroDocumento},
        {"tipo_de_documento", &TipoDocumento},
        {"nome_do_documento", &NomeDocumento},
        {"codigo_do_cliente", &CodigoCliente},
        {"nome_do_cliente", &NomeCliente},
        {"codigo_emitido", &CodigoEmitido},
        {"nome_emitido", &NomeEmitido},
        {"codigo_portador", &CodigoPortador},
        {"nome_portador", &NomePortador},
        {"data_de_entrada", &DataEntrada},
        {"data_de_emissao", &DataEmissao},
        {"numero_da_duplicata", &NumeroDuplicata},
        {"agencia", &Agencia},
        {"banco", &Banco},
        {"data_do_vencimento", &DataVencimento},
        {"data_prorrogado", &DataProrrogado},
        {"data_previsao", &DataPrevisao},
        {"valor_do_vencimento", &ValorVencimento},
        {"saldo", &Saldo},
        {"valor_juros", &ValorJuros},
        {"numero_da_nf", &NumeroNf},
        {"serie_nf", &SerieNf},
        {"vendedor", &Vendedor},
        {"perdidos", &Perdidos},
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
        {"codigo_conveniado", &CodigoConveniado},
        {"nome_conveniado", &NomeConveniado},
        {"comissao", &Comissao},
        {"data_pgto_comissao", &DataPgtoComissao},
        {"impresso", &Impresso},
        {"numero_pedido", &NumeroPedido},
        {"nosso_numero", &NossoNumero},
        {"sequencia_nf", &SequenciaNF},
        {"conta_corrente", &ContaCorrente},
    };
}

bool cDuplicataReceber::Localizar(int32_t pEmpresa, std::string_view pCondicao, std::string& pOrderBY) {
    const std::string condicao = " WHERE empresa = " + std::to_string(pEmpresa) + " AND " + std::string(pCondicao) +
                                 " " + pOrderBY;
    return LeLinhaComCaixa(lorvan::Conexao, SqlSelect(Colunas(), kTabelaDuplicataReceber, condicao), Colunas(),
                           Copia::Estrita);
}

bool cDuplicataReceber::LocalizarCodigo(int32_t pEmpresa, int32_t pNumeroDocumento) {
    return LeLinhaComCaixa(
        lorvan::Conexao,
        SqlSelect(Colunas(), kTabelaDuplicataReceber, " WHERE " + ChaveDuplicataReceber(pEmpresa, pNumeroDocumento)),
        Colunas(), Copia::Estrita);
}

int32_t cDuplicataReceber::ProximaSequencia(int32_t) {
    return lorvan::ProximaSequenciaPrefixada(kSequenciaDuplicataReceber);
}

bool cDuplicataReceber::Incluir(int32_t fNumeroDocumento, std::string_view strTela) {
    // Only a number drawn from the sequence makes a duplicate key worth a
    // new attempt: the next one draws a fresh number.
    retentativa_.numeroDaSequencia = fNumeroDocumento == 0;
    bool primeira = true;
    return ComRetentativa(
        retentativa_,
        [&] {
            const int32_t numero = primeira || fNumeroDocumento > 0 ? fNumeroDocumento : 0;
            primeira = false;
            return IncluirUmaVez(numero, strTela);
        },
        lorvan::EmTransacao);
}

bool cDuplicataReceber::IncluirUmaVez(int32_t fNumeroDocumento, std::string_view strTela) {
    auto& conexao = lorvan::Conexao();
    NumeroDocumento = fNumeroDocumento != 0 ? fNumeroDocumento : lorvan::NumeroDaSequencia(kSequenciaDuplicataReceber);
    const std::string sql = SqlInsert(kTabelaDuplicataReceber, Colunas(),
                                      {{"numero_da_nf", std::to_string(rt::CLng(rt::Variant(NumeroNf)))}});

    const std::string historico = "Inclusão do título a Receber: " + NumeroDuplicata + ", Valor R$: " +
                                  ValorHistorico(Saldo) + " - " + NomeCliente + ", Doc." +
                                  std::to_string(NumeroDocumento);
    return EscritaAuditada(conexao, {std::to_string(CodigoUsuario), NomeUsuario, historico, std::string(strTela)},
                           [&](Aviso& aviso) {
                               if (lorvan::Executa(conexao, sql) < 1) return false;
                               if (!mFuncoesDiversas::GravaReplicacao(sql, Empresa)) return false;
                               if (amarracao::Persistir(amarracao::Titulo::Receber, Empresa, NumeroDocumento, TipoDocumento,
                                                        "cDuplicataReceber  - PersistirRelacaoAmarracao")) return true;
                               aviso.Define("Erro na inclusão do registro");
                               return false;
                           });
}

bool cDuplicataReceber::Alterar(int32_t pEmpresa, int32_t pNumeroDocumento, std::string_view strTela) {
    return ProtegeComCaixa("Erro na alteração do Registro", "\n", "Altera Contas Receber", [&] {
        auto& conexao = lorvan::Conexao();
        const std::string sql =
            SqlUpdate(kTabelaDuplicataReceber, Colunas(), ChaveDuplicataReceber(pEmpresa, pNumeroDocumento));
        const std::string historico = "Alteração do título: " + NumeroDuplicata + ", Valor R$: " +
                                      ValorHistorico(Saldo) + " - " + NomeCliente + ", Doc." +
                                      std::to_string(NumeroDocumento);
        return EscritaAuditada(
            conexao, {std::to_string(CodigoUsuario), NomeUsuario, historico, std::string(strTela)}, [&](Aviso& aviso) {
                const int64_t linhas = lorvan::Executa(conexao, sql);
                if (linhas > 0 && !mFuncoesDiversas::GravaReplicacao(sql, Empresa)) return false;
                // A title that was not found, or has no link row, changes
                // nothing and says so.
                if (linhas > 0 && amarracao::Atualizar(amarracao::Titulo::Receber, pEmpresa, pNumeroDocumento,
                                                       TipoDocumento, "cDuplicataReceber  - AtualizarRelacaoAmarracao")) return true;
                aviso.Define("Não foi possível atualizar o registro!");
                return false;
            });
    });
}

bool cDuplicataReceber::Excluir(int32_t lngNumeroDocumento, int32_t pEmpresa, int32_t lngCodUsuario,
                                const rt::Variant& strNomeUsuario, std::string_view strTela,
                                std::string_view strNumeroDuplicata, std::string_view strNomeCliente,
                                std::string_view strValor, int32_t lngCodigoTipoDeDocumento) {
    return ProtegeComCaixa("Erro na Exclusão do Registro!", "\r", "Exclusão Registro!", [&] {
        auto& conexao = lorvan::Conexao();
        const std::string historico = "Exclusão do título a Receber: " + std::string(strNumeroDuplicata) +
                                      ", Valor R$: " + ValorHistorico(strValor) + " - " +
                                      std::string(strNomeCliente) + " Doc." + std::to_string(lngNumeroDocumento);
        return EscritaAuditada(
            conexao, {std::to_string(lngCodUsuario), rt::CStr(strNomeUsuario), historico, std::string(strTela)},
            [&](Aviso& aviso) {
                if (!amarracao::Excluir(amarracao::Titulo::Receber, pEmpresa, lngNumeroDocumento,
                                        lngCodigoTipoDeDocumento, amarracao::Exclusao::SemTipo,
                                        "cDuplicataReceber  - ExcluirRelacaoAmarracao")) {
                    aviso.Define("Não foi possível desbloquear o registro!", "Atenção", dlg::vbCritical);
                    return false;
                }
                const std::string sql =
                    "DELETE FROM duplicata_receber WHERE " + ChaveDuplicataReceber(pEmpresa, lngNumeroDocumento);
                if (lorvan::Executa(conexao, sql) < 1) return false;
                return mFuncoesDiversas::GravaReplicacao(sql, pEmpresa);
            });
    });
}

bool cDuplicataReceber::InsertExclusão(std::string_view pCondicao, int32_t pEmpresa) {
    return ProtegeComCaixa("Erro na Exclusão do Registro!", "\r", "Exclusão Registro!", [&] {
        return lorvan::AlteraComReplicacao(
            // Document numbers repeat per store: only the given store's titles are archived.
            "INSERT INTO duplicata_receber_exclusao SELECT * FROM duplicata_receber  WHERE empresa = " +
                std::to_string(pEmpresa) + " AND (" + std::string(pCondicao) + ")",
            pEmpresa, false);
    });
}

bool cDuplicataReceber::AlterarSintetico(std::string_view pCamposAlterar, std::string_view pEmpresa,
                                         int32_t pSequencia) {
    const int32_t empresa = rt::CLng(rt::Variant(std::string(pEmpresa)));
    return lorvan::AlteraComReplicacao("UPDATE duplicata_receber SET " + std::string(pCamposAlterar) + " WHERE " +
                                           ChaveDuplicataReceber(empresa, pSequencia),
                                       empresa, false);
}

bool cDuplicataReceber::PersisteDadosFinanceiroPontoLocacao(int32_t lngEmpresa, int32_t lngIDFinanceiro,
                                                            int32_t& lngIDPontoLocacao, int16_t& intTipoMovimento,
                                                            std::string& strCodigoControle) {
    return mdl_Controle::ProtegeEntidade("cMapFinanceiroPontoLoc  - PersisteDadosFinanceiroPontoLocacao", false, [&] {
        if (strCodigoControle.empty()) strCodigoControle = "0";
        std::string sql =
            "INSERT INTO tb_financeiro_pontolocacao (pk_empresa,fk_financeiro,fk_pontolocacao, tipo_movimento, "
            "codigo_controle) VALUES (";
        sql += std::to_string(lngEmpresa) + "," + std::to_string(lngIDFinanceiro) + "," +
               std::to_string(lngIDPontoLocacao) + "," + std::to_string(intTipoMovimento) + " , " +
               mFuncoesDiversas::preparaTexto(strCodigoControle) + ")";
        return lorvan::AlteraComReplicacao(sql, lngEmpresa, false);
    });
}

